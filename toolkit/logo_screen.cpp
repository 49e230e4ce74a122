#include "toolkit/logo_screen.h"

#include <cstdint>
#include <string_view>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "support/beep.h"
#include "support/edition.h"
#include "support/sound_switch.h"
#include "support/type_text.h"
#include "toolkit/mouse.h"

namespace {

constexpr int kGrey = gfx::kLightGrey;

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
// Centred on the screen's middle column in each edition.
constexpr std::string_view kClosingLine =
    "                  Pripravte si mys, nepritel uz je na ceste...";
constexpr std::string_view kClosingLineEnglish =
    "                Get your mouse ready, the enemy is on the way...";

// A tone when sound is on; the same time in silence otherwise.
void ToneOrPause(std::uint16_t hz, std::uint16_t ms) {
  if (SoundOn()) {
    Beep(hz, ms);
  } else {
    snd::Delay(ms);
  }
}

}  // namespace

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
  TypeText(Text(kClosingLine, kClosingLineEnglish), false, 20);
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
