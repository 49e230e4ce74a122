#include "shell/main_menu.h"

#include <cstdint>
#include <string>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/sound.h"
#include "shell/manual.h"
#include "shell/settings_window.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "support/beep.h"
#include "support/edition.h"
#include "support/text_boxes.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

constexpr std::uint8_t kCheatKey = 'Q';

// One point inside each letter of the bold "Kelvo" at size 7 from (5, 33), all in the sky
// above the flashes; the counters of the e and the o are left open.
constexpr gfx::Point kTitleSeeds[] = {{22, 80}, {94, 85}, {143, 60}, {203, 87}, {251, 86}};
// One point inside the body of each digit of "2003" at size 7 from (180, 276).
constexpr gfx::Point kYearSeeds[] = {{196, 366}, {282, 331}, {348, 330}, {405, 327}};

// A key waiting skips every pause of the title; it is read only at the end.
void Pause(std::uint32_t ms) {
  if (!kbd::KeyPressed()) snd::Delay(ms);
}

void PlayTitle() {
  gfx::SetFillStyle(gfx::kSolidFill, 3);
  gfx::Bar(0, 0, 639, 400);
  gfx::SetFillStyle(gfx::kInterleaveFill, 14);
  gfx::Bar(0, 260, 639, 479);
  LoadSprite(game.blastSprite, "svyb.oso");
  LoadSprite(game.bigFlashSprite, "svybv.oso");
  Pause(800);

  // The upper row of flashes, quicker and quicker from the left. The rows count with the game's
  // shared counter, as every animation of the game does, so a look at the state shows where
  // the title has got to.
  for (game.counter = 0; game.counter <= 10; ++game.counter) {
    PutSprite(60 * game.counter + 10, 94, game.bigFlashSprite);
    Pause(60 - 5u * game.counter);
  }
  gfx::SetColor(11);
  gfx::SetTextStyle(gfx::kBoldFont, gfx::kHorizontalDir, 7);
  Pause(300);
  gfx::OutTextXY(5, 33, "Kelvo");
  // The empty fill paints colour 0: black letters in light cyan outlines.
  gfx::SetFillStyle(gfx::kEmptyFill, 8);
  for (const gfx::Point& seed : kTitleSeeds) gfx::FloodFill(seed.x, seed.y, 11);
  Pause(700);

  // The lower row of explosions, from right to left; the counter ends at 0.
  for (game.counter = 4;; --game.counter) {
    PutSprite(60 * game.counter + 152, 326, game.blastSprite);
    Pause(50 - 3u * game.counter);
    if (game.counter == 0) break;
  }
  gfx::SetColor(1);
  gfx::SetFillStyle(gfx::kSolidFill, 4);
  Pause(300);
  gfx::OutTextXY(180, 276, "2003");
  for (const gfx::Point& seed : kYearSeeds) gfx::FloodFill(seed.x, seed.y, 1);
  Pause(400);

  gfx::SetTextStyle(gfx::kSansFont, gfx::kHorizontalDir, 3);
  gfx::SetColor(8);
  gfx::OutTextXY(70, 240,
                 Text("(nevhodne pro deti, ktere jeste neudrzi mys)",
                      "(not for children who cannot hold a mouse yet)"));
  Pause(800);
}

// A capital Q typed during the title offers to open every mission, at the price of the
// tamper warning at the next start.
void OfferUnlockCheat() {
  if (!kbd::KeyPressed()) return;
  game.lastKey = kbd::ReadKey();
  if (game.lastKey != kCheatKey) return;
  const bool withdrawn =
      AskDialog({5,
                 {Text("Jen beznadějně neschopní se", "Only the hopelessly inept"),
                  Text("nedokážou dostat až na konec", "cannot make it to the end"),
                  Text("poctivě. Máš jedinečnou a", "honestly. You have a unique and"),
                  Text("poslední možnost svůj podfuk", "last chance to take your swindle"),
                  Text("odvolat. Dokážeš to?", "back. Can you do it?")}});
  if (withdrawn) {
    InfoPopup(320, 240, Text("Hodnej kluk.", "Good lad."));
  } else {
    game.progress = kAllOpened;
    WriteProgressFile();
    Beep(60, 500);
  }
  MouseHide();
}

struct MenuButtons {
  PushButton info;
  PushButton settings;
  PushButton iraq;
  PushButton usa;
  PushButton duel;
};

// The strip across the picture; a mission that is not open has no button at all.
void DrawMenu(MenuButtons& buttons) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  gfx::SetFillStyle(gfx::kLightBackslashFill, 2);
  gfx::Bar(0, 226, 639, 273);
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(10, 235, 629, 265);
  TextBox(187, 465, 0, 7, Text("(konec libovolnou klávesou)", "(press any key to quit)"));
  gfx::SetColor(0);
  gfx::OutTextXY(278, 242, Text("Nová", "New"));
  gfx::OutTextXY(278, 252, Text("hra:", "game:"));
  // Each edition's captions are as long as the Czech ones, so the buttons keep their sizes.
  ButtonInit(15, 239, Text("informace", " manual  "), 4, buttons.info);
  ButtonInit(105, 239, Text("nastavení", "settings "), 4, buttons.settings);
  ButtonInit(321, 239, Text(" za Irák  ", " for Iraq "), 4, buttons.iraq);
  if (game.progress >= kIraqWon) {
    ButtonInit(421, 239, Text("za Ameriku", " for USA  "), 4, buttons.usa);
  }
  if (game.progress >= kUsaWon) {
    ButtonInit(521, 239, Text("souboj vůdců", "chiefs' duel"), 4, buttons.duel);
  }
}

// A mission button: a left click chooses it, a right click explains it.
void PollMission(const PushButton& button, Mission mission, const std::string& explanation) {
  const std::uint8_t code = ButtonPoll(button);
  if (code == kLeftButton) {
    game.mission = mission;
  } else if (code == kRightButton) {
    InfoPopup(mouseX, mouseY, explanation);
  }
}

void PollButtons(const MenuButtons& buttons) {
  std::uint8_t code = ButtonPoll(buttons.info);
  if (code == kLeftButton) {
    ShowManual();
  } else if (code == kRightButton) {
    InfoPopup(mouseX, mouseY,
              Text("informace, bez kterých se neobejdete", "information you cannot do without"));
  }
  code = ButtonPoll(buttons.settings);
  if (code == kLeftButton) {
    RunSettings();
    WriteProgressFile();
  } else if (code == kRightButton) {
    InfoPopup(mouseX, mouseY, Text("Zkus to a uvidíš.", "Try it and see."));
  }
  PollMission(buttons.iraq, Mission::Iraq,
              Text("zahájí hru za Iráčany", "starts the game for the Iraqis"));
  if (game.progress >= kIraqWon) {
    PollMission(buttons.usa, Mission::Usa,
                Text("zahájí hru za Američany", "starts the game for the Americans"));
  }
  if (game.progress >= kUsaWon) {
    PollMission(buttons.duel, Mission::Duel,
                Text("Deathmatch, v hlavních rolích Gorwan Tarnok a Velkor Bralov.",
                     "Deathmatch, starring Gorwan Tarnok and Velkor Bralov."));
  }
}

}  // namespace

void RunMainMenu() {
  PlayTitle();
  OfferUnlockCheat();

  // The buttons are made after the cheat, so a progress of 3 opens them all at once.
  MenuButtons buttons;
  DrawMenu(buttons);
  MouseSetLimits(16, 16, 624, 464);
  PlaceCrosshair();
  WaitForRelease();

  do {
    MoveCrosshair();
    if (!kbd::KeyPressed() && !MouseButtonDown()) continue;
    PollButtons(buttons);
    // Any key ends the game here, also the one that closed an explanation.
    if (kbd::KeyPressed()) platform::Halt(0);
  } while (game.mission == Mission::None);
  WaitForRelease();
}
