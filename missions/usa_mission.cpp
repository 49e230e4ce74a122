#include "missions/usa_mission.h"

#include "missions/battle_round.h"
#include "missions/page_wait.h"
#include "missions/story_page.h"
#include "missions/usa_crash.h"
#include "missions/usa_palace.h"
#include "missions/usa_texts.h"
#include "platform/graphics.h"
#include "platform/program_end.h"
#include "platform/sound.h"
#include "sprites/battlefield.h"
#include "sprites/game_state.h"
#include "sprites/picture.h"
#include "support/edition.h"
#include "support/text_boxes.h"
#include "toolkit/dialogs.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

constexpr std::uint16_t kVictoryBonus = 10;
// The reconnaissance units can cope with this many tanks through, not one more.

void Briefing() {
  FillSky(0, 100, 639, 300);
  ShowPicture("usaintro.ouu");
  DrawPage(gfx::kGreen, BriefingFirstPage());
  PageWait();
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kBlack);
  gfx::Bar(0, 374, 639, 479);
  DrawPage(gfx::kGreen, BriefingSecondPage());
  PageWait();
  // The key that turns the last page is not one pressed in the battle, which it would end at
  // its first tick.
  WaitForRelease();
}

void CallToArms() {
  FillSky(0, 0, 639, 400);
  FillGround(0, 260, 639, 479);
  ShowPicture("apaczs.ouu");
  gfx::SetColor(gfx::kRed);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  gfx::OutTextXY(30, 40, CallToAction());
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  snd::Delay(1000);
}

// The battlefield seen from the cockpit, with the instrument in the panel's gap.
void DrawCockpit() {
  FillSky(0, 0, 639, 400);
  FillGround(0, 260, 639, 479);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kLightCyan);
  gfx::Bar(266, 345, 333, 380);
  gfx::SetColor(gfx::kGreen);
  gfx::Circle(299, 371, 18);
  gfx::Line(299, 347, 299, 366);
  ShowPicture("USA1.oud");
}

void Celebrate() {
  if (game.progress == kIraqWon) game.progress = kUsaWon;
  game.score = static_cast<std::uint16_t>(game.score + kVictoryBonus);
  MessageDialog(HomecomingMessage());
  MouseHide();
  FillGround(0, 260, 639, 479);
  ShowPicture("Bagdad3.oud");
  DrawPage(gfx::kLightCyan, HappyEndStory());
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 3);
  gfx::SetColor(gfx::kLightRed);
  ShadowText(165, 245, 5, HappyEnd());
  PageWait();
  WriteProgressFile();
}

void TooManyTanks() {
  MouseShow();
  MessageDialog(TooManyTanksMessage());
}

}  // namespace

bool PalaceVictoryCounts() {
  if (game.machineGun) {
    MessageDialog(MachineGunVerdict());
    if (CurrentEdition() != Edition::KelvoBhc) platform::Halt(0);
    return false;
  }
  if (game.progress == kAllOpened) {
    InfoPopup(320, 240, CheaterVerdict());
    platform::Halt(0);
  }
  return true;
}

void PlayUsaMission() {
  Briefing();
  CallToArms();
  DrawCockpit();
  FightBattle(kUsaBattle);

  if (ReachedBossPhase()) {
    if (AttackPalace()) {
      if (PalaceVictoryCounts()) Celebrate();
      return;
    }
    Crash();
  } else if (game.tanksPassed > kTanksAllowed) {
    TooManyTanks();
  } else if (game.playerDown) {
    Crash();
  }
  // Otherwise a key ended the battle in its first three waves: no result screen.
}
