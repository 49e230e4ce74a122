#include "shell/settings_window.h"

#include <array>
#include <cstdint>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "support/edition.h"
#include "toolkit/controls.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"
#include "toolkit/window.h"

namespace {

constexpr std::int16_t kLeft = 100;
constexpr std::int16_t kTop = 200;
constexpr int kColours = 16;

// True once a left click took a colour. The squares are asked from colour 0 upwards, so the
// column two squares share belongs to the left one, and a click ends the asking at once.
bool PollSquares(const std::array<HotArea, kColours>& squares) {
  for (int i = 0; i < kColours; ++i) {
    const std::uint8_t code = HotAreaPoll(squares[i]);
    if (code == kLeftButton) {
      game.crosshairColour = static_cast<std::uint8_t>(i);
      return true;
    }
    if (code == kRightButton) {
      InfoPopup(mouseX, mouseY,
                Text("Kliknutím na jedno z těchto políček vyberete barvu zaměřovače.",
                     "Click one of these squares to choose the crosshair colour."));
    }
  }
  return false;
}

}  // namespace

void RunSettings() {
  RemoveCrosshair();
  Window window;
  WindowOpen(kLeft, kTop, 331, 63, Text("Vyber barvu zaměřovače:", "Pick the crosshair colour:"),
             window);
  const int x = window.X;
  const int y = window.Y;

  // Each square is 21 pixels wide and the next one repaints its right column, so 20 show.
  // The clickable rectangles lie 4 pixels higher than the painted squares.
  std::array<HotArea, kColours> squares;
  for (int i = 0; i < kColours; ++i) {
    const int left = x + 20 * i + 5;
    gfx::SetFillStyle(gfx::kSolidFill, i);
    gfx::Bar(left, y + 16, left + 20, y + 36);
    HotAreaInit(static_cast<std::int16_t>(left), static_cast<std::int16_t>(y + 12),
                static_cast<std::int16_t>(left + 20), static_cast<std::int16_t>(y + 32),
                squares[i]);
  }
  gfx::SetColor(0);
  gfx::OutTextXY(x + 5, y + 53,
                 Text("(okno se zavře libovolnou klávesou)", "(any key closes the window)"));
  CheckBox sound;
  CheckBoxInit(static_cast<std::int16_t>(x + 5), static_cast<std::int16_t>(y + 40),
               Text("zvuky", "sound"), game.soundOn, sound);
  MouseShow();

  for (;;) {
    WaitForInput();
    if (PollSquares(squares)) break;
    const std::uint8_t code = CheckBoxPoll(sound);
    if (code == kLeftButton) {
      game.soundOn = !game.soundOn;
    } else if (code == kRightButton) {
      InfoPopup(mouseX, mouseY,
                Text("Tím se zapíná a vypíná zvuk. Jak nečekané.",
                     "This turns the sound on and off. How unexpected."));
      WaitForRelease();
    }
    if (kbd::KeyPressed()) break;
  }

  WaitForRelease();
  WindowClose(window);
  MouseHide();
  PlaceCrosshair();
}
