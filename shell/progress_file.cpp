/*
 * Carries colour, sound and progress between runs, moving them between the shared `game` record
 * and a small text file. Reader and writer rely on the same line order, so a change to one needs
 * the other. The reader calls the writer itself, to create the file or to clear the cheat mark.
 */
#include "shell/progress_file.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/sound.h"
#include "shell/edition.h"
#include "sprites/game_state.h"
#include "support/type_text.h"
#include "toolkit/mouse.h"

namespace {

constexpr std::uint8_t kCheatedProgress = 3;

// The tamper warning: typed lines, then three "HO." shouts on a low buzz.
void PlayTamperWarning() {
  con::GotoXY(20, 11);
  TypeText(Text("Ja vám dám podvádět, chátro mizerná!"), true, 100);
  snd::Delay(250);
  con::GotoXY(31, 13);
  TypeText(Text("Dohráno = NIC"), true, 100);
  snd::Delay(250);
  con::GotoXY(31, 20);
  constexpr std::uint32_t kShoutMs[] = {50, 50, 200};
  for (int i = 0; i < 3; ++i) {
    snd::Sound(20);
    con::Write("HO.  ");
    snd::Delay(kShoutMs[i]);
    snd::NoSound();
    if (i < 2) snd::Delay(200);
  }
  WaitForRelease();
  WaitForInput();
}

}  // namespace

std::string ProgressFilePath() { return platform::ConfigDir() + "/kelvo.cfg"; }

void WriteProgressFile() {
  dos::TextFile file;
  dos::Rewrite(file, ProgressFilePath());
  if (dos::IOResult() != dos::kOk) return;
  dos::WriteIntLine(file, game.crosshairColour);
  dos::WriteIntLine(file, game.soundOn ? 1 : 0);
  dos::WriteIntLine(file, game.progress);
  dos::Close(file);
  dos::IOResult();
}

void ReadProgressFile() {
  dos::TextFile file;
  dos::Reset(file, ProgressFilePath());
  if (dos::IOResult() != dos::kOk) {
    game.crosshairColour = 15;
    game.progress = 0;
    WriteProgressFile();
    return;
  }
  // Only the low 8 bits of each value count; only a sound value of 0 switches sound off.
  game.crosshairColour = static_cast<std::uint8_t>(dos::ReadIntLine(file));
  // Sound is never switched on here: a nonzero value leaves the record as it was. A stored 256 has
  // low bits 0 and so switches it off.
  if (static_cast<std::uint8_t>(dos::ReadIntLine(file)) == 0) game.soundOn = false;
  game.progress = static_cast<std::uint8_t>(dos::ReadIntLine(file));
  dos::Close(file);
  dos::IOResult();

  if (game.progress == kCheatedProgress) {
    game.progress = 0;
    // Saved before the warning, which waits for input, so quitting there does not bring the mark
    // back.
    WriteProgressFile();
    PlayTamperWarning();
  }
}
