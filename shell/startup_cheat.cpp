#include "shell/startup_cheat.h"

#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "toolkit/mouse.h"

void OfferStartupCheat() {
  if (!kbd::KeyPressed()) return;
  game.lastKey = kbd::ReadKey();
  if (game.lastKey == 0) game.lastKey = kbd::ReadKey();
  MouseHide();
}
