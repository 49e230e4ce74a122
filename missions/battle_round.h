// The two timed loops both combat missions are built on: the battle of tanks and helicopters
// in four waves, and the boss phase against eight weak points. The missions draw the screens
// and decide what each outcome means; what differs between them is one BattleProfile.
#pragma once

#include <cstdint>

#include "sprites/targets.h"

// Where and how the score is shown.
struct ScorePlace {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t TextColour = 0;
  std::uint8_t BoxColour = 0;
};

// What a mission's battle is made of.
struct BattleProfile {
  ScorePlace Score;
  // The crosshair's centre is confined to these limits during the battle.
  std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  const char* TankSprite = "";
  const char* FlyerSprite = "";
  const char* NearFlyerSprite = "";
  // Drawn on a weak point just shot; ends with PlaceCrosshair.
  void (*HitMark)(const WeakPoint& point) = nullptr;
};

extern const BattleProfile kIraqBattle;
extern const BattleProfile kUsaBattle;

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
void PlayBattleRound(const ScorePlace& place);

// Whether the player lasted into wave 4: the boss phase follows, whatever else happened.
bool ReachedBossPhase();

// The boss phase: until the clock's second has advanced by 8, all eight weak points are down,
// or a key waits (left in the buffer). Precondition: boss picture drawn, crosshair placed, the
// eight weakPoints placed. True when all eight were destroyed; the crosshair is on the screen.
bool RunWeakPointPhase(const ScorePlace& place, void (*hitMark)(const WeakPoint& point));
