// The grenade throw of the leaders' duel: the aim line, the flight over the painted landscape
// under gravity and wind, the explosion with its crater, and the hit on a leader. The side that
// throws is the one whose turn it is (`usTurn`); its angle and power are the record's. Sky is
// colour 3, the only colour a grenade flies through: anything else on the screen stops it.
#pragma once

#include <cstdint>

// Both leaders' 60×60 pictures stand with their top edge on this row.
constexpr int kLeaderTop = 345;
// Each leader's lives are shown at these places, in the default font at size 2.
constexpr std::int16_t kUsLivesX = 30, kIraqLivesX = 600, kLivesY = 4;

// v rounded to the nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
int Nearest(double v);

// The line from the thrower's hand in the direction of the throw, as long as the power, in
// `colour`. Drawn with the crosshair colour to show it and with the sky colour to erase it.
void DrawAimLine(int colour);

// Throws for the side to move and animates the flight, one step each 50 ms, until the grenade
// leaves the field (left of 0, right of 610, below 470) or its probe row meets something other
// than sky. A grenade that met something explodes and digs a 61×61 crater; an explosion in a
// leader's zone (the US president's tested first, whoever threw) takes a life, puts the leader
// back, or at the last life shows "0" and the corpse. Leaves grenadeX, grenadeY (where it ended),
// grenadeBurst (it exploded) and leaderHit (it took a life). Reads no input.
void ThrowGrenade();
