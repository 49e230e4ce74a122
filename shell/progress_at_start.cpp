#include "shell/progress_at_start.h"

#include "platform/console.h"
#include "platform/sound.h"
#include "sprites/game_state.h"
#include "support/edition.h"
#include "support/type_text.h"
#include "toolkit/mouse.h"

namespace {

// The tamper warning: typed lines, then three "HO." shouts (KELVOEN: "HA.") on a low buzz.
void PlayTamperWarning() {
  con::GotoXY(20, 11);
  TypeText(Text("Ja vám dám podvádět, chátro mizerná!", "I'll teach you to cheat, you rabble!"),
           true, 100);
  snd::Delay(250);
  con::GotoXY(31, 13);
  TypeText(Text("Dohráno = NIC", "Won = NOTHING"), true, 100);
  snd::Delay(250);
  con::GotoXY(31, 20);
  constexpr std::uint32_t kShoutMs[] = {50, 50, 200};
  for (int i = 0; i < 3; ++i) {
    snd::Sound(20);
    con::Write(Text("HO.  ", "HA.  "));
    snd::Delay(kShoutMs[i]);
    snd::NoSound();
    if (i < 2) snd::Delay(200);
  }
  WaitForRelease();
  WaitForInput();
}

}  // namespace

void ReadProgressFile() {
  StoredProgress stored = StoredProgressOf(game);
  if (!ReadProgressFile(stored)) {
    // The defaults are no change: the save creates the file with them, or keeps the one
    // another game has made meanwhile.
    game.crosshairColour = 15;
    game.progress = 0;
    game.savedProgress = StoredProgressOf(game);
    WriteProgressFile();
    return;
  }
  game.crosshairColour = stored.crosshairColour;
  game.soundOn = stored.soundOn;
  game.progress = stored.progress;
  game.savedProgress = stored;

  if (game.progress == kAllOpened) {
    game.progress = 0;
    WriteProgressFile();
    PlayTamperWarning();
  }
}
