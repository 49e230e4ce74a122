/*
 * Draws the set-up page and polls it until Space or a left click on the start button ends the
 * loop. Each pass waits for input, then tries the keyboard, the button and both side boxes in
 * turn. The boxes change game.usHuman and game.iraqHuman directly, so the choice is already in
 * place when the loop ends.
 */
#include "missions/duel_setup.h"

#include <cstdint>
#include <string>

#include "missions/duel_dialogs.h"
#include "missions/duel_texts.h"
#include "missions/story_page.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "sprites/game_state.h"
#include "sprites/picture.h"
#include "toolkit/controls.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

void DrawSetupScreen() {
  MouseHide();
  gfx::ClearDevice();
  DrawPage(gfx::kGreen, DuelStory());
  ShowPicture("dmintro.ouu");

  gfx::SetFillStyle(gfx::kSolidFill, gfx::kGreen);
  gfx::Bar(0, 375, gfx::kMaxX, 460);
  CheckBoxInit(140, 380, HumanLabel(), game.usHuman, game.usHumanBox);
  CheckBoxInit(440, 380, HumanLabel(), game.iraqHuman, game.iraqHumanBox);
  ButtonInit(290, 380, " START ", 3, game.startButton);
  DrawPage(gfx::kBlack, SetupPanelLines());
  MouseShow();
}

// Space starts, F1 helps; every other key ends the program.
bool StartKey() {
  game.lastKey = kbd::ReadKey();
  if (game.lastKey == kbd::kSpace) return true;
  // Zero announces an extended key, whose own code comes with a second read; F1 arrives this way.
  if (game.lastKey == 0) {
    game.lastKey = kbd::ReadKey();
    if (game.lastKey == kbd::kF1) {
      ShowDuelHelp();
      // The help hides the pointer when it closes, and this screen still needs it.
      MouseShow();
      return false;
    }
  }
  // Reached by every key but Space and F1; no return follows, so Halt must not come back.
  platform::Halt(0);
}

// A left click flips who plays the side, a right click says what the box means.
void PollSideBox(CheckBox& box, bool& human, const std::string& explanation) {
  const std::uint8_t code = CheckBoxPoll(box);
  if (code == kLeftButton) {
    human = !human;
  } else if (code == kRightButton) {
    InfoPopup(mouseX, mouseY, explanation);
  }
}

}  // namespace

void RunDuelSetup() {
  DrawSetupScreen();
  bool start = false;
  while (!start) {
    WaitForRelease();
    WaitForInput();
    if (kbd::KeyPressed()) start = StartKey();
    const std::uint8_t code = ButtonPoll(game.startButton);
    if (code == kLeftButton) {
      start = true;
    } else if (code == kRightButton) {
      InfoPopup(mouseX, mouseY, StartButtonHelp());
    }
    // Both boxes are still polled in the pass that sets start.
    PollSideBox(game.usHumanBox, game.usHuman, UsSideHelp());
    PollSideBox(game.iraqHumanBox, game.iraqHuman, IraqSideHelp());
  }
  MouseHide();
}
