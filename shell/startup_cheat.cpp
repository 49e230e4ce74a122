#include "shell/startup_cheat.h"

#include "platform/keyboard.h"
#include "sprites/game_state.h"
#include "support/beep.h"
#include "support/edition.h"
#include "toolkit/dialogs.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

// Ctrl+K typed before the graphics start turns on automatic fire, unless the player takes it
// back. Keeping it costs the hall of fame, and the low tone says so even with sound off.
void OfferMachineGun() {
  const bool withdrawn =
      AskDialog({4,
                 {Text("Jen zbabělci používají kulomet", "Only cowards use a machine gun"),
                  Text("tam, kde si jiní vystačí s tím,", "where others make do with what"),
                  Text("co mají. Máš ale možnost tento", "they have. But you can still take"),
                  Text("podvod odvolat. Uděláš to?", "this cheat back. Will you?")}});
  if (withdrawn) {
    InfoPopup(320, 240, Text("Hodnej kluk,tak se mi líbíš.", "Good lad, that's how I like you."));
  } else {
    game.machineGun = true;
    Beep(40, 500);
  }
}

}  // namespace

void OfferStartupCheat() {
  if (!kbd::KeyPressed()) return;
  game.lastKey = kbd::ReadKey();
  if (game.lastKey == kbd::kCtrlK) {
    OfferMachineGun();
  } else if (game.lastKey == 0) {
    game.lastKey = kbd::ReadKey();
  }
  MouseHide();
}
