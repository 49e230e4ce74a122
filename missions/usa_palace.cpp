#include "missions/usa_palace.h"

#include <cstdint>

#include "missions/battle_round.h"
#include "missions/page_wait.h"
#include "missions/story_page.h"
#include "missions/usa_texts.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "sprites/battlefield.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/picture.h"
#include "sprites/sprite_loader.h"
#include "support/beep.h"
#include "toolkit/mouse.h"

namespace {

// The palace picture's place, and the rectangle it covers (350 × 60).
constexpr int kPalaceX = 120, kPalaceY = 208;
constexpr int kPalaceRight = kPalaceX + 349, kPalaceBottom = kPalaceY + 59;

// The top-left corners of the snipers' hit squares in their windows.
constexpr gfx::Point kSnipers[kWeakPoints] = {{176, 228}, {207, 239}, {241, 221}, {277, 233},
                                              {279, 256}, {333, 238}, {401, 245}, {428, 252}};

// The missile hangs under the Apache of "apaczs.ouu" here.
constexpr int kMissileLeft = 387, kMissileTop = 344, kMissileRight = 456, kMissileBottom = 353;
constexpr int kLaunchFrames = 61;

void HearOrders() {
  RemoveCrosshair();
  DrawPage(gfx::kLightCyan, PalaceOrders());
  PageWait();
  // A key that turns the orders page is not one pressed against the snipers, where it would
  // end the program at once.
  WaitForRelease();
}

// The palace grows on the horizon as the helicopter flies in.
void FlyToPalace() {
  FillSky(10, 100, 639, 190);
  snd::Delay(500);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kDarkGrey);
  gfx::Bar(270, 254, 320, 260);
  snd::Delay(700);
  LoadSprite(game.wideSprite, "bagdad1.ods");
  PutSprite(kPalaceX, kPalaceY, game.wideSprite);
  snd::Delay(700);
  LoadSprite(game.wideSprite, "bagdad2.ods");
  PutSprite(kPalaceX, kPalaceY, game.wideSprite);
  PlaceCrosshair();
}

// True when all eight snipers fell in time.
bool ShootSnipers() {
  for (int i = 0; i < kWeakPoints; ++i) {
    PlaceWeakPoint(static_cast<std::int16_t>(kSnipers[i].x),
                   static_cast<std::int16_t>(kSnipers[i].y), game.weakPoints[i]);
  }
  // A hit sniper shows this mark.
  LoadSprite(game.smallFlashSprite, "ck.omo");
  game.buttonReleased = true;
  game.counter = 0;
  return RunWeakPointPhase(kUsaBattle);
}

// The palace with its marks is kept for the hit; the missile is taken from under the Apache.
void TakeAim() {
  RemoveCrosshair();
  gfx::GetImage(kPalaceX, kPalaceY, kPalaceRight, kPalaceBottom, game.wideSprite);
  snd::Delay(300);
  FillGround(0, 340, 639, 479);
  ShowPicture("apaczs.ouu");
  snd::Delay(400);
  // Without the room for these few bytes the program stops with the heap's out-of-memory end.
  game.missileImage = static_cast<SpriteBuffer>(
      heap::GetMem(gfx::ImageSize(kMissileLeft, kMissileTop, kMissileRight, kMissileBottom)));
  gfx::GetImage(kMissileLeft, kMissileTop, kMissileRight, kMissileBottom, game.missileImage);
}

// The missile flies off to the left on its flame and smoke, its tone falling; from frame 39 on
// it has crossed the screen's edge and only the bars still show.
void LaunchMissile() {
  for (game.counter = 0; game.counter < kLaunchFrames; ++game.counter) {
    const int d = 10 * game.counter;
    Tone(static_cast<std::uint16_t>(70 - game.counter));
    FillGround(kMissileLeft - d, kMissileTop, kMissileRight - d, kMissileBottom);
    const int smokeTop = 336 + static_cast<int>(rnd::Random(6));
    const int smokeBottom = 361 - static_cast<int>(rnd::Random(6));
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kLightGrey);
    gfx::Bar(535 - d, smokeTop, 640 - d, smokeBottom);
    const int flameTop = 340 + static_cast<int>(rnd::Random(2));
    const int flameBottom = 357 - static_cast<int>(rnd::Random(2));
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kLightRed);
    gfx::Bar(480 - d, flameTop, 570 - d, flameBottom);
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kYellow);
    gfx::Bar(456 - d, 345, 500 - d, 352);
    PutSprite(kMissileLeft - d, kMissileTop, game.missileImage);
    snd::Delay(22 - game.counter / 3);
  }
  snd::NoSound();
  snd::Delay(400);
}

// The missile strikes: flashes spread from the palace's middle outwards.
void StrikePalace() {
  FillSky(0, 0, 639, 300);
  FillGround(0, 260, 639, 479);
  PutSprite(kPalaceX, kPalaceY, game.wideSprite);
  snd::Delay(500);
  PutSprite(285, kPalaceY, game.bigFlashSprite);
  Tone(20);
  snd::Delay(90);
  PutSprite(225, kPalaceY, game.bigFlashSprite);
  PutSprite(345, kPalaceY, game.bigFlashSprite);
  Tone(50);
  snd::Delay(90);
  PutSprite(165, kPalaceY, game.bigFlashSprite);
  PutSprite(405, kPalaceY, game.bigFlashSprite);
  Tone(30);
  snd::Delay(90);
  PutSprite(105, kPalaceY, game.bigFlashSprite);
  PutSprite(465, kPalaceY, game.bigFlashSprite);
  if (game.soundOn) Beep(20, 100);
  snd::Delay(400);
}

// The palace sinks out of sight, row by row of sky from its foot upwards.
void PalaceVanishes() {
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kCyan);
  for (game.counter = 5;; --game.counter) {
    gfx::Bar(105, kPalaceY + 10 * game.counter, 524, kPalaceY + 10 + 10 * game.counter);
    snd::Delay(200);
    if (game.counter == 0) break;
  }
  snd::Delay(500);
}

}  // namespace

bool AttackPalace() {
  HearOrders();
  FlyToPalace();
  if (!ShootSnipers()) {
    if (kbd::KeyPressed()) platform::Halt(0);
    PlayerHit();
    return false;
  }
  TakeAim();
  LaunchMissile();
  StrikePalace();
  PalaceVanishes();
  return true;
}
