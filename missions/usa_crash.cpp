#include "missions/usa_crash.h"

#include "missions/page_wait.h"
#include "missions/story_page.h"
#include "missions/usa_texts.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "sprites/battlefield.h"
#include "sprites/game_state.h"
#include "sprites/picture.h"
#include "sprites/sprite_loader.h"
#include "support/text_boxes.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/mouse.h"

namespace {

// Passes of the lever's loop, at least 4 ms each: a little under two seconds to find it.
constexpr std::uint16_t kLeverPasses = 450;
constexpr int kSeatFrames = 22;
constexpr std::uint16_t kTooLatePenalty = 10;

// The instrument is gone, the lever's cover blown open; the driver's pointer is the pointer.
void ShowDamagedCockpit() {
  FillGround(266, 345, 333, 380);
  ShowPicture("usa2.oud");
  MouseSetLimits(0, 0, gfx::kMaxX, gfx::kMaxY);
  MouseShow();
}

// True when the lever was pulled in time. A right click on it explains it; the count stands
// still while the explanation is shown.
bool PullLeverInTime() {
  HotAreaInit(42, 437, 66, 460, game.ejectLever);
  game.counter = 0;
  WaitForRelease();
  do {
    ++game.counter;
    snd::Delay(4);
    MouseRead();
    const std::uint8_t code = HotAreaPoll(game.ejectLever);
    if (code == kLeftButton) break;
    if (code == kRightButton) MessageDialog(LeverHelp());
  } while (game.counter <= kLeverPasses);
  MouseHide();
  gfx::ClearDevice();
  return game.counter <= kLeverPasses;
}

void BurnInTheWreck() {
  FillSky(0, 0, 639, 260);
  FillGround(0, 260, 639, 479);
  ShowPicture("vrak.ouu");
  DrawPage(gfx::kLightCyan, TooLateStory());
  DrawPage(gfx::kLightBlue, LeverHint());
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 4);
  gfx::SetColor(gfx::kLightRed);
  ShadowText(200, 400, 4, TheEnd());
  game.score = game.score > kTooLatePenalty ? game.score - kTooLatePenalty : 0;
  PageWait();
}

// The canopies blow off and the two seats rise on their flames, out over the top of the screen.
void Eject() {
  FillGround(0, 260, 639, 479);
  FillSky(0, 0, 639, 260);
  ShowPicture("apaczs.ouu");
  // The battle released the tank's block, so the seat gets a new one.
  LoadSprite(game.groundSprite, "sedacka.omo");
  LoadSprite(game.smallFlashSprite, "mvybv.omo");
  snd::Delay(400);
  PutSprite(223, 233, game.bigFlashSprite);
  PutSprite(291, 221, game.bigFlashSprite);
  snd::Delay(100);
  FillSky(223, 233, 282, 292);
  FillSky(291, 221, 350, 280);
  for (game.counter = 0; game.counter < kSeatFrames; ++game.counter) {
    const int rise = 20 * game.counter;
    PutSprite(230, 270 - rise, game.smallFlashSprite);
    PutSprite(305, 250 - rise, game.smallFlashSprite);
    PutSprite(230, 240 - rise, game.groundSprite);
    PutSprite(305, 220 - rise, game.groundSprite);
    snd::Delay(60 - 2 * game.counter);
  }
  snd::Delay(400);
  gfx::ClearDevice();
  DrawPage(gfx::kLightMagenta, RescueStory());
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  gfx::OutTextXY(260, 320, TheEnd());
  PageWait();
}

}  // namespace

void Crash() {
  ShowDamagedCockpit();
  if (PullLeverInTime()) {
    Eject();
  } else {
    BurnInTheWreck();
  }
}
