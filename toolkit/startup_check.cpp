#include "toolkit/startup_check.h"

#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/sound.h"
#include "support/adapter_name.h"
#include "support/beep.h"
#include "support/file_exists.h"
#include "support/int_to_text.h"
#include "support/sound_switch.h"
#include "support/type_text.h"
#include "toolkit/mouse.h"

namespace {

constexpr int kGrey = gfx::kLightGrey;
constexpr int kWarning = gfx::kLightRed;

// The word Kelvo in block letters, one line per colour of the rising tones.
constexpr std::string_view kLogo[] = {
    "           ██      ██              ████",
    "           ██    ██                  ██",
    "           ██  ██        ██████      ██        ██      ██    ██████",
    "           ████        ██      ██    ██        ██      ██  ██      ██",
    "           ██  ██      ██████████    ██        ██      ██  ██      ██",
    "           ██    ██    ██            ██          ██  ██    ██      ██",
    "           ██      ██    ████████  ██████          ██        ██████",
};
constexpr int kLogoColours[] = {4, 12, 14, 10, 2, 1, 9};
constexpr std::string_view kClosingLine =
    "                  Pripravte si mys, nepritel uz je na ceste...";

void WriteBad(std::string_view text) {
  con::TextColor(kWarning);
  con::WriteLn(text);
  con::TextColor(kGrey);
}

// A tone when sound is on; the same time in silence otherwise.
void ToneOrPause(std::uint16_t hz, std::uint16_t ms) {
  if (SoundOn()) {
    Beep(hz, ms);
  } else {
    snd::Delay(ms);
  }
}

// The logo rises line by line with the tones; a waiting key runs the rest through at once
// and stays waiting.
void ShowLogoScreen() {
  con::ClrScr();
  WaitForRelease();
  snd::Delay(400);
  con::GotoXY(1, 8);
  con::TextColor(kLogoColours[0]);
  con::WriteLn(platform::Utf8ToCp852(kLogo[0]));
  for (int k = 1; k <= 6; ++k) {
    if (!kbd::KeyPressed()) {
      ToneOrPause(static_cast<std::uint16_t>(100 * k), 100);
      snd::Delay(60);
    }
    con::TextColor(kLogoColours[k]);
    con::WriteLn(platform::Utf8ToCp852(kLogo[k]));
  }
  if (!kbd::KeyPressed()) {
    ToneOrPause(700, 100);
    snd::Delay(60);
    ToneOrPause(800, 400);
    snd::Delay(500);
  }
  con::WriteLn();
  con::WriteLn();
  con::TextColor(kGrey);
  TypeText(kClosingLine, false, 20);
  int steps = 0;
  do {
    snd::Delay(100);
    ++steps;
  } while (steps < 8 && !kbd::KeyPressed());
  // Black empty lines scroll everything up and off the screen.
  con::TextColor(0);
  for (int line = 0; line < 25 && !kbd::KeyPressed(); ++line) {
    con::WriteLn();
    snd::Delay(60);
  }
}

// Drawing into a screen that never opened would show nothing at all: say why, let the player
// read it, and end.
[[noreturn]] void GraphicsStartFailed(int result) {
  if (con::WhereX() != 1) con::WriteLn();
  con::TextColor(kWarning);
  con::WriteLn(" Graficky rezim se nepodarilo spustit (chyba " + IntToText(result) + ").");
  con::TextColor(kGrey);
  con::WriteLn(" Stisknete klavesu.");
  WaitForRelease();
  WaitForInput();
  platform::Halt(0);
}

}  // namespace

void StartupCheck(bool checkGraphics, bool checkMouse, bool showLogo, std::uint8_t& lastKey) {
  bool problem = false;
  con::ClrScr();
  con::TextColor(kGrey);
  con::WriteLn();
  con::WriteLn("Detekce hardwaru:");

  con::Write(" graficka karta .........");
  const std::string adapter = AdapterName();
  if (adapter == "VGA") {
    con::Write(adapter);
    con::WriteLn(" - OK");
  } else {
    problem = true;
    con::TextColor(kWarning);
    con::Write(adapter);
    WriteBad(" - nekompatibilni");
  }

  if (checkMouse) {
    con::Write(" mys ....................");
    if (MouseReset()) {
      con::WriteLn("OK");
    } else {
      WriteBad(" - NEFUNGUJE");
      problem = true;
    }
  }

  int driver = gfx::kDetect;
  int mode = 0;
  if (checkGraphics) {
    con::Write(" soubor EGAVGA.BGI.......");
    if (FileExists("egavga.bgi")) {
      con::WriteLn("OK");
    } else {
      WriteBad("NENALEZEN");
      problem = true;
    }
    con::Write(" graphdevice,graphmode...");
    gfx::DetectGraph(driver, mode);
    if (driver == gfx::kDriverVga) {
      con::Write(IntToText(driver));
      con::Write(" - OK, ");
    } else {
      con::TextColor(kWarning);
      con::Write(IntToText(driver));
      WriteBad(" - NEZNAM,");
      problem = true;
    }
    if (mode == gfx::kModeVgaHi) {
      con::Write(IntToText(mode));
      con::WriteLn(" - OK");
    } else {
      con::TextColor(kWarning);
      con::Write(IntToText(mode));
      WriteBad(" - NEZNAM");
      problem = true;
    }
    con::WriteLn();
  }

  if (problem) {
    con::Write(" Porad jeste chcete tento program spustit? (A/N) ");
    lastKey = kbd::ReadKey();
    con::WriteLn();
    if (lastKey != 'A' && lastKey != 'a') {
      con::WriteLn(" Program byl prerusen.");
      platform::Halt(0);
    }
  }

  if (showLogo) ShowLogoScreen();
  con::TextColor(kGrey);

  if (checkGraphics) {
    gfx::InitGraph(driver, mode, "");
    if (gfx::GraphResult() != gfx::kGrOk) GraphicsStartFailed(gfx::GraphResult());
  }
}
