/*
 * Checks the hardware on the text screen, reporting as it goes, and then brings the program into
 * graphics mode. A bad finding only sets a flag, so the player sees the whole list before a single
 * question decides whether to go on. The logo comes before the graphics start because it is
 * written to the text console. The driver and mode found by the detection are handed on to the
 * graphics start, and a failed start ends the program.
 */
#include "toolkit/startup_check.h"

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "support/adapter_name.h"
#include "support/edition.h"
#include "support/file_exists.h"
#include "support/int_to_text.h"
#include "support/yes_key.h"
#include "toolkit/logo_screen.h"
#include "toolkit/mouse.h"

namespace {

constexpr int kGrey = gfx::kLightGrey;
constexpr int kWarning = gfx::kLightRed;

// Ends a report line in the warning colour and goes back to grey, so the next line starts in the
// normal colour.
void WriteBad(std::string_view text) {
  con::TextColor(kWarning);
  con::WriteLn(text);
  con::TextColor(kGrey);
}

// Drawing into a screen that never opened would show nothing at all: say why, let the player
// read it, and end.
[[noreturn]] void GraphicsStartFailed(int result) {
  // A line already begun is finished first, so the message starts in column 1.
  if (con::WhereX() != 1) con::WriteLn();
  con::TextColor(kWarning);
  con::WriteLn(Text(" Graficky rezim se nepodarilo spustit (chyba ",
                    " The graphics mode could not be started (error ") +
               IntToText(result) + ").");
  con::TextColor(kGrey);
  con::WriteLn(Text(" Stisknete klavesu.", " Press a key."));
  // Older keys are dropped first; otherwise one of them would end the wait before the message
  // could be read.
  WaitForRelease();
  WaitForInput();
  platform::Halt(0);
}

}  // namespace

void StartupCheck(const StartupChecks& checks, std::uint8_t& lastKey) {
  bool problem = false;
  con::ClrScr();
  con::TextColor(kGrey);
  con::WriteLn();
  con::WriteLn(Text("Detekce hardwaru:", "Hardware detection:"));

  // Each finding starts at the 26th column in both languages.
  con::Write(Text(" graficka karta .........", " graphics card .........."));
  const std::string adapter = AdapterName();
  if (adapter == "VGA") {
    con::Write(adapter);
    con::WriteLn(" - OK");
  } else {
    problem = true;
    con::TextColor(kWarning);
    con::Write(adapter);
    WriteBad(Text(" - nekompatibilni", " - incompatible"));
  }

  if (checks.mouse) {
    con::Write(Text(" mys ....................", " mouse .................."));
    if (MouseReset()) {
      con::WriteLn("OK");
    } else {
      WriteBad(Text(" - NEFUNGUJE", " - NOT WORKING"));
      problem = true;
    }
  }

  int driver = gfx::kDetect;
  int mode = 0;
  if (checks.graphics) {
    con::Write(Text(" soubor EGAVGA.BGI.......", " file EGAVGA.BGI........."));
    if (FileExists("egavga.bgi")) {
      con::WriteLn("OK");
    } else {
      WriteBad(Text("NENALEZEN", "NOT FOUND"));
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
      WriteBad(Text(" - NEZNAM,", " - UNKNOWN,"));
      problem = true;
    }
    if (mode == gfx::kModeVgaHi) {
      con::Write(IntToText(mode));
      con::WriteLn(" - OK");
    } else {
      con::TextColor(kWarning);
      con::Write(IntToText(mode));
      WriteBad(Text(" - NEZNAM", " - UNKNOWN"));
      problem = true;
    }
    con::WriteLn();
  }

  if (problem) {
    con::Write(Text(" Porad jeste chcete tento program spustit? (A/N) ",
                    " Do you still want to start this program? (Y/N) "));
    // Written only when the question is asked; without a bad finding the caller's value stays.
    lastKey = kbd::ReadKey();
    con::WriteLn();
    if (!YesKey(lastKey)) {
      con::WriteLn(Text(" Program byl prerusen.", " The program was stopped."));
      platform::Halt(0);
    }
  }

  if (checks.logo) ShowLogoScreen();
  con::TextColor(kGrey);

  if (checks.graphics) {
    // Also reached after a bad finding the player chose to ignore, with whatever driver and mode
    // were detected.
    gfx::InitGraph(driver, mode, "");
    if (gfx::GraphResult() != gfx::kGrOk) GraphicsStartFailed(gfx::GraphResult());
  }
}
