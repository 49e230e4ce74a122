// The duel's battlefield: sky, a sandy hill of random height, the two leaders and the wind.
#pragma once

#include <cstdint>
#include <string>

// A fresh duel on a fresh battlefield: draws the sky, the hill and the ground, stands the
// leaders at their places with 3 lives, angle 0 and π, strength 30, draws the wind (-4 .. 3),
// gives the computer's sides their opening aims, draws the status and draws who starts.
void StartDuel();

// Puts both leaders' pictures again and draws the wind indicator under "vítr".
void DrawDuelStatus();

// The wind as the indicator writes it: "2->" towards the right (also "0->"), "<-3" to the left.
std::string WindIndicator(std::int8_t wind);
