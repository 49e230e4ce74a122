/*
 * Lays out a fresh battlefield and resets the duel's values in the shared game state, from which
 * the computer's aim also works. The landscape has to come first, because its sky fills everything
 * down to the ground and would cover the leaders and the wind boxes.
 */
#include "missions/duel_battlefield.h"

#include <array>
#include <numbers>

#include "missions/duel_computer.h"
#include "missions/duel_texts.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "sprites/game_state.h"
#include "sprites/grenade_throw.h"
#include "sprites/sprite_loader.h"
#include "support/int_to_text.h"
#include "support/text_boxes.h"

namespace {

constexpr std::int16_t kUsLeaderX = 6;
constexpr std::int16_t kIraqLeaderX = 578;
constexpr int kGroundY = 400;
constexpr std::uint8_t kStartLives = 3;
constexpr std::int16_t kStartPower = 30;

// The hill rises from the ground between the leaders to a ridge of three random heights.
void DrawLandscape() {
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kCyan);
  gfx::Bar(0, 0, gfx::kMaxX, kGroundY);
  game.hillPoints[0] = {70, kGroundY};
  // The ridge's corners stand at x 220, 330 and 440, with y from 300 to 399. Since y grows
  // downwards, each lies above the ground line at 400.
  for (int i = 1; i <= 3; ++i) {
    game.hillPoints[i] = {static_cast<std::int16_t>(110 * i + 110),
                          static_cast<std::int16_t>(300 + rnd::Random(100))};
  }
  game.hillPoints[4] = {570, kGroundY};
  std::array<gfx::Point, kHillPoints> outline;
  for (int i = 0; i < kHillPoints; ++i) outline[i] = {game.hillPoints[i].X, game.hillPoints[i].Y};
  gfx::SetColor(gfx::kCyan);
  gfx::SetFillStyle(gfx::kInterleaveFill, gfx::kYellow);
  gfx::FillPoly(kHillPoints, outline.data());
  gfx::Bar(0, kGroundY, gfx::kMaxX, gfx::kMaxY);
}

}  // namespace

void StartDuel() {
  DrawLandscape();
  game.usLeaderX = kUsLeaderX;
  game.iraqLeaderX = kIraqLeaderX;
  game.iraqLives = kStartLives;
  game.usLives = kStartLives;
  game.iraqAngle = std::numbers::pi;
  game.usAngle = 0;
  game.usPower = kStartPower;
  game.iraqPower = kStartPower;
  // A draw of 0 to 7 becomes -4 to 3; the cast to int comes first so that the subtraction is
  // signed.
  game.wind = static_cast<std::int8_t>(static_cast<int>(rnd::Random(8)) - 4);
  // Must follow both the wind, which selects the aim, and the defaults above, which it overwrites
  // for the computer's sides: at wind 3 a computer US side gets π/3 and 25.
  PresetComputerAims();
  DrawDuelStatus();
  game.usTurn = rnd::Random(2) == 1;
}

void DrawDuelStatus() {
  PutSprite(game.usLeaderX, kLeaderTop, game.usLeaderSprite);
  PutSprite(game.iraqLeaderX, kLeaderTop, game.iraqLeaderSprite);
  TextBox(290, 1, gfx::kLightCyan, gfx::kCyan, WindLabel());
  TextBox(290, 11, gfx::kLightCyan, gfx::kCyan, WindIndicator(game.wind));
}

std::string WindIndicator(std::int8_t wind) {
  if (wind >= 0) return IntToText(wind) + "->";
  return "<" + IntToText(wind);
}
