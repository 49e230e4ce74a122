/*
 * Plays the duel one turn at a time on the shared game state. PlayDuelTurn shows both lives, lets
 * a person or the computer play the side named by game.usTurn, and flips that flag only
 * afterwards, so the aiming keys change the angle and power of the side to move. It does not check
 * the lives before playing; DuelGoesOn answers that question between turns.
 */
#include "missions/duel_turns.h"

#include <cstdint>
#include <numbers>

#include "missions/duel_battlefield.h"
#include "missions/duel_computer.h"
#include "missions/duel_dialogs.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "sprites/game_state.h"
#include "sprites/grenade_throw.h"
#include "support/int_to_text.h"
#include "support/text_boxes.h"
#include "toolkit/mouse.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAngleStep = 0.05;
constexpr std::int16_t kMaxPower = 150;

void ShowLives(std::int16_t x, std::uint8_t lives, bool toMove) {
  if (toMove) {
    TextBox(x, kLivesY, gfx::kYellow, gfx::kLightRed, IntToText(lives));
  } else {
    TextBox(x, kLivesY, gfx::kBlack, gfx::kCyan, IntToText(lives));
  }
}

void ShowBothLives() {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  ShowLives(kUsLivesX, game.usLives, game.usTurn);
  ShowLives(kIraqLivesX, game.iraqLives, !game.usTurn);
  // The text style stays in force for later drawing, so the size goes back to 1.
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
}

// A step is allowed while the angle is still inside the quarter, so the last one may pass the
// quarter's edge by up to one step.
void TurnAim(bool anticlockwise) {
  double& angle = game.usTurn ? game.usAngle : game.iraqAngle;
  const double low = game.usTurn ? 0 : kPi / 2;
  const double high = game.usTurn ? kPi / 2 : kPi;
  // At 1.55 the US angle is still below pi / 2, about 1.571, so one more step takes it to 1.60;
  // there only a clockwise step is accepted.
  if (anticlockwise && angle < high) angle += kAngleStep;
  if (!anticlockwise && angle > low) angle -= kAngleStep;
}

void ChangePower(int change) {
  // A reference, so the step lands in the field of the side to move and the other side's power
  // stays as it is.
  std::int16_t& power = game.usTurn ? game.usPower : game.iraqPower;
  if (change > 0 && power < kMaxPower) ++power;
  if (change < 0 && power > 0) --power;
}

void ActOnExtendedKey(std::uint8_t code) {
  switch (code) {
    case kbd::kLeft:
      TurnAim(true);
      break;
    case kbd::kRight:
      TurnAim(false);
      break;
    case kbd::kUp:
      ChangePower(1);
      break;
    case kbd::kDown:
      ChangePower(-1);
      break;
    case kbd::kF1:
      ShowDuelHelp();
      break;
    case kbd::kF5:
      DrawDuelStatus();
      break;
    case kbd::kAltF4:
      // No break follows, so this relies on Halt not returning; otherwise control would run on
      // into the doping offer.
      platform::Halt(0);
    case kbd::kAltJ:
      OfferDoping();
      break;
    default:
      break;
  }
}

}  // namespace

void PlayDuelTurn() {
  ShowBothLives();
  const bool human = game.usTurn ? game.usHuman : game.iraqHuman;
  if (human) {
    PlayPersonTurn();
  } else {
    PlayComputerTurn();
  }
  game.usTurn = !game.usTurn;
}

bool DuelGoesOn() { return game.usLives > 0 && game.iraqLives > 0; }

void PlayPersonTurn() {
  WaitForRelease();
  DrawAimLine(game.crosshairColour);
  for (;;) {
    game.lastKey = kbd::ReadKey();
    if (game.lastKey == kbd::kSpace) break;
    // A zero announces an extended key, whose code is the next value read. Ordinary characters
    // other than Space are dropped here, with the aim line left as it is.
    if (game.lastKey != 0) continue;
    // An extended key, whatever its code (also 32), never throws.
    game.lastKey = kbd::ReadKey();
    // The line is painted over in cyan before the key is acted on, because the angle and power may
    // change there; it is drawn again afterwards.
    DrawAimLine(gfx::kCyan);
    ActOnExtendedKey(game.lastKey);
    DrawAimLine(game.crosshairColour);
  }
  DrawAimLine(gfx::kCyan);
  ThrowGrenade();
}
