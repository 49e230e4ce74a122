#include "missions/iraq_mission.h"

#include <cstddef>
#include <cstdint>

#include "missions/battle_round.h"
#include "missions/iraq_texts.h"
#include "missions/page_wait.h"
#include "missions/story_page.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "sprites/battlefield.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/picture.h"
#include "sprites/sprite_loader.h"
#include "sprites/targets.h"
#include "support/edition.h"
#include "toolkit/dialogs.h"
#include "toolkit/mouse.h"

namespace {

// The close bomber's picture, and the hit squares of its eight engines on it.
constexpr int kBomberX = 120;
constexpr int kBomberY = 190;
constexpr gfx::Point kEngines[kWeakPoints] = {{184, 222}, {192, 222}, {227, 222}, {235, 222},
                                              {332, 222}, {340, 222}, {373, 222}, {381, 222}};

// The eleventh tank through is one too many.

// A row of the falling bomber and how long it stays there.
struct FallStep {
  int Y;
  std::uint32_t PauseMs;
};
constexpr FallStep kFallWhole[] = {{195, 200}, {200, 160}, {210, 150}};
constexpr FallStep kFallBroken[] = {{220, 150}, {230, 100}, {245, 100}, {255, 100}};
constexpr int kLandedY = 266;

// The explosions where it comes down, each followed by its pause (none between a pair).
struct Explosion {
  bool BigFlash;  // else the blast
  int X, Y;
  std::uint32_t PauseMs;
};
constexpr Explosion kExplosions[] = {
    {false, 150, 266, 0},  {false, 190, 276, 50}, {false, 230, 250, 0},  {false, 260, 280, 50},
    {false, 300, 266, 50}, {false, 330, 250, 50}, {false, 350, 290, 50}, {true, 200, 180, 50},
    {false, 250, 220, 50}, {false, 180, 276, 50},
};
constexpr int kLastFlashes = 30;

void Brief() {
  FillSky(0, 100, 639, 250);
  ShowPicture("irintro.ouu");
  DrawPage(gfx::kGreen, IraqBriefingFirstPage());
  PageWait();
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kBlack);
  gfx::Bar(0, 378, 639, 479);
  DrawPage(gfx::kGreen, IraqBriefingSecondPage());
  PageWait();
  // The key that turns the last page is not one pressed in the battle, which it would end at
  // its first tick.
  WaitForRelease();
}

void DrawBattlefield() {
  FillSky(0, 0, 639, 400);
  FillGround(0, 260, 639, 479);
  ShowPicture("Irak1.oud");
  gfx::SetColor(gfx::kLightGrey);
  gfx::Line(287, 369, 291, 369);
}

// The warning, the bomber coming closer, and the seven to eight seconds against its engines.
bool FightBomber() {
  RemoveCrosshair();
  MessageDialog(BomberWarning());
  MouseHide();

  // First a dark speck on the horizon, then the far picture, then the close one.
  snd::Delay(300);
  gfx::SetColor(gfx::kDarkGrey);
  gfx::Line(254, 217, 324, 217);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kDarkGrey);
  gfx::Bar(286, 216, 292, 223);
  snd::Delay(650);
  LoadSprite(game.wideSprite, "B521.ods");
  PutSprite(kBomberX, kBomberY, game.wideSprite);
  snd::Delay(700);
  LoadSprite(game.wideSprite, "B522.ods");
  PutSprite(kBomberX, kBomberY, game.wideSprite);
  PlaceCrosshair();

  for (int i = 0; i < kWeakPoints; ++i) {
    PlaceWeakPoint(static_cast<std::int16_t>(kEngines[i].x),
                   static_cast<std::int16_t>(kEngines[i].y), game.weakPoints[i]);
  }
  return RunWeakPointPhase(kIraqBattle);
}

// Engines were left: the chin gun flashes, and the player is hit.
void BomberFires() {
  PutSprite(281, 220, game.smallFlashSprite);
  snd::Delay(100);
  PutSprite(kBomberX, kBomberY, game.wideSprite);
  snd::Delay(100);
  PlayerHit();
  ShowPicture("Irak2.oud");
  snd::Delay(500);
  MessageDialog(BomberAimedFirst());
}

// The middle of the bomber is wiped with the sky as it sinks past each row.
void Fall(const FallStep& step) {
  PutSprite(kBomberX, step.Y, game.wideSprite);
  snd::Delay(step.PauseMs);
  FillSky(270, step.Y, 319, step.Y + 59);
}

// All eight engines are out: the bomber, with its hit marks, sinks, breaks and burns.
void BomberFalls() {
  RemoveCrosshair();
  gfx::GetImage(kBomberX, kBomberY, kBomberX + 349, kBomberY + 59, game.wideSprite);
  for (const FallStep& step : kFallWhole) Fall(step);
  LoadSprite(game.wideSprite, "b523.ods");
  for (const FallStep& step : kFallBroken) Fall(step);
  PutSprite(kBomberX, kLandedY, game.wideSprite);
  snd::Delay(100);

  for (const Explosion& explosion : kExplosions) {
    PutSprite(explosion.X, explosion.Y,
              explosion.BigFlash ? game.bigFlashSprite : game.blastSprite);
    if (explosion.PauseMs > 0) snd::Delay(explosion.PauseMs);
  }
  for (game.counter = 1; game.counter <= kLastFlashes; ++game.counter) {
    const int x = 120 + static_cast<int>(rnd::Random(290));
    const int y = 130 + static_cast<int>(rnd::Random(220));
    PutSprite(x, y, game.bigFlashSprite);
    snd::Delay(40);
  }

  snd::Delay(400);
  FillSky(121, 120, 460, 366);
  ShowPicture("irak1.oud");
}

// A victory bought with the machine gun opens nothing and scores nothing; a fair one opens the
// USA mission and earns ten points. Either way the progress file is written.
void Celebrate() {
  if (game.machineGun) {
    MessageDialog(MachineGunVictory());
  } else {
    if (game.progress == 0) game.progress = kIraqWon;
    game.score = static_cast<std::uint16_t>(game.score + 10);
    DrawPage(gfx::kLightCyan, LeaderLetter());
    PageWait();
  }
  WriteProgressFile();
}

void ShotDown() {
  ShowPicture("irak2.oud");
  snd::Delay(500);
  MessageDialog(ShotDownByHelicopter());
}

void ShowTooManyTanks() {
  gfx::ClearDevice();
  FillSky(0, 100, 639, 250);
  ShowPicture("ir10tank.ouu");
  DrawPage(gfx::kLightRed, TooManyTanks());
  // The large size stays in force for whatever is drawn next.
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 3);
  gfx::OutTextXY(490, 430, Text("KONEC", "END"));
  PageWait();
}

}  // namespace

void PlayIraqMission() {
  Brief();
  DrawBattlefield();
  FightBattle(kIraqBattle);

  // Lasting into the fourth wave brings the bomber, whatever else happened; a key in the first
  // three waves ends the mission with no result screen.
  if (ReachedBossPhase()) {
    if (FightBomber()) {
      BomberFalls();
      Celebrate();
    } else {
      BomberFires();
    }
  } else if (game.playerDown) {
    ShotDown();
  } else if (game.tanksPassed > kTanksAllowed) {
    ShowTooManyTanks();
  }
}
