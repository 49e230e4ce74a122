// The two timed loops both combat missions are built on: the battle of tanks and helicopters
// in four waves, and the boss phase against eight weak points. The missions draw the screens
// and decide what each outcome means; what differs between them is their BattleProfile.
#pragma once

#include <cstdint>

#include "missions/battle_profiles.h"

// More tanks through than this lose the battle.
constexpr std::uint8_t kTanksAllowed = 10;

// The score in decimal in a text box at the place.
void ShowScore(const ScorePlace& place);

// The battle from the drawn battlefield on: confines the mouse, places the crosshair, loads the
// three vehicle sprites and plays PlayBattleRound.
void FightBattle(const BattleProfile& profile);

// Ticks of at least 41 hundredths until wave 5 would begin, the player is shot, the 11th tank is
// through or a key waits (left in the buffer). Precondition: battlefield drawn, mouse confined,
// crosshair placed, the three vehicle sprites loaded, the slots empty. On return the crosshair
// is removed, the three vehicle sprite buffers are released and empty, and activeSlots,
// tanksPassed and playerDown tell the outcome.
void PlayBattleRound(const BattleProfile& profile);

// Whether the player lasted into wave 4: the boss phase follows, whatever else happened.
bool ReachedBossPhase();

// The boss phase: until the clock's second has advanced by 8, all eight weak points are down,
// or a key waits (left in the buffer). Precondition: boss picture drawn, crosshair placed, the
// eight weakPoints placed. A weak point shot gets the profile's hit mark. True when all eight
// were destroyed; the crosshair is on the screen.
bool RunWeakPointPhase(const BattleProfile& profile);
