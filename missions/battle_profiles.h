// What a mission's battle is made of: where its score stands, how far the crosshair goes, its
// vehicles' pictures and what its weak points show when shot. The battle's loops are the same
// for every mission; a mission is its profile.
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

struct BattleProfile {
  ScorePlace Score;
  // The crosshair's centre is confined to these limits during the battle.
  std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  const char* TankSprite = "";
  const char* FlyerSprite = "";
  const char* NearFlyerSprite = "";
  // A firing helicopter's picture, loaded when the first one fires.
  const char* FiringFlyerSprite = "";
  // A weak point shot flashes where it stood (the small flash sprite), then the sky covers it.
  bool WeakPointsFlash = false;
  // Drawn on a weak point just shot; ends with PlaceCrosshair.
  void (*HitMark)(const WeakPoint& point) = nullptr;
};

extern const BattleProfile kIraqBattle;
extern const BattleProfile kUsaBattle;
