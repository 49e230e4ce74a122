#include "uninstall/uninstall_main.h"

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {

using enum gfx::Colour;

// The progress file, in the place that stands for the root of drive C.
std::string ProgressFilePath() { return platform::ConfigDir() + "/kelvo.cfg"; }

}  // namespace

void UninstallMain() {
  con::ClrScr();
  con::WriteLn();
  con::TextColor(kYellow);
  con::WriteLn(" Opravdu chcete odinstalovat hru \"Kelvo\"? (A/N) ");
  std::uint8_t answer = kbd::ReadKey();
  if (answer >= 'a' && answer <= 'z') answer = static_cast<std::uint8_t>(answer - 'a' + 'A');
  if (answer == 'A') {
    dos::Erase(ProgressFilePath());
    const int erased = dos::IOResult();
    // What a game killed while saving the file left beside it goes too.
    dos::RemoveLeftoverSaves(platform::ConfigDir());
    if (erased != dos::kOk) {
      con::TextColor(kLightRed);
      con::WriteLn(" Hra je jiz odinstalovana nebo jeste neni nainstalovana.");
    }
    con::TextColor(kWhite);
    con::WriteLn();
    con::WriteLn();
    con::WriteLn(" Hotovo. Adresar se zbytkem hry je treba odstranit rucne.");
  } else {
    con::WriteLn();
    con::WriteLn();
    con::TextColor(kCyan);
    con::WriteLn(" Odinstalace byla zrusena.");
  }
  // The key that ends the program is left in the buffer.
  while (!kbd::KeyPressed()) {
  }
}
