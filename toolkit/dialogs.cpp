/*
 * Runs the question and the message as blocking loops over keyboard and mouse. Both have
 * OpenLinesWindow open the window and write the lines, then add their buttons and show the
 * pointer. Each pass waits for released buttons, then for input, and takes at most one key. The
 * window needs its explicit WindowClose after the loop, while the dialog marker goes back by
 * itself.
 */
#include "toolkit/dialogs.h"

#include <algorithm>
#include <array>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "support/edition.h"
#include "support/yes_key.h"
#include "toolkit/controls.h"
#include "toolkit/dialog_shown.h"
#include "toolkit/mouse.h"
#include "toolkit/window.h"

namespace {

constexpr std::size_t kLineLength = 77;

// The question and the message share their window: sized from the longest of all five lines,
// centred on it, one row of 10 pixels per line and room for the buttons below. There are only
// five lines to show, so a larger count shows five.
void OpenLinesWindow(const DialogLines& dialog, const std::string& title, Window& window) {
  std::array<std::string, 5> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = dialog.Lines[i].substr(0, kLineLength);
  const int n = std::min<int>(dialog.Count, static_cast<int>(lines.size()));
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  std::size_t longest = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].size() > lines[longest].size()) longest = i;
  }
  const int tw = gfx::TextWidth(lines[longest]);
  // The centre stays near (320, 250): with tw = 160 and n = 2 the window starts at (235, 215) and
  // is 170 wide and 70 high.
  WindowOpen(static_cast<std::int16_t>(315 - tw / 2), static_cast<std::int16_t>(225 - 5 * n),
             static_cast<std::uint16_t>(tw + 10), static_cast<std::uint16_t>(10 * n + 50), title,
             window);
  gfx::SetColor(0);
  for (int i = 1; i <= n; ++i) gfx::OutTextXY(window.X + 5, window.Y + 10 + 10 * i, lines[i - 1]);
}

}  // namespace

bool AskDialog(const DialogLines& question) {
  const DialogShownScope shown(DialogShown::Question);
  Window window;
  OpenLinesWindow(question, Text("Dotaz:            ", "Question:         "), window);
  PushButton yes;
  PushButton no;
  const int buttonY = window.Y + window.Height - 25;
  ButtonInit(static_cast<std::int16_t>(window.X + window.Width / 5),
             static_cast<std::int16_t>(buttonY), Text(" Ano ", " Yes "), 2, yes);
  // Mirrors the yes button: five 8-pixel characters make a button 46 wide, so in a window 170 wide
  // they start at X + 34 and X + 91.
  ButtonInit(static_cast<std::int16_t>(window.X + window.Width - window.Width / 5 - 45),
             static_cast<std::int16_t>(buttonY), Text(" Ne  ", " No  "), 2, no);
  MouseShow();

  // The key read last counts in every pass until another one is read.
  std::uint8_t key = ' ';
  bool answer = false;
  for (;;) {
    // A mouse button still held from before the dialog must come up first, or it could press a
    // button here.
    WaitForRelease();
    WaitForInput();
    if (kbd::KeyPressed()) key = kbd::ReadKey();
    // Yes is tested first, so it wins when one pass brings both answers.
    if (ButtonPoll(yes) == kLeftButton || key == kbd::kEnter || YesKey(key)) {
      answer = true;
      break;
    }
    if (ButtonPoll(no) == kLeftButton || key == kbd::kEsc || key == 'N' || key == 'n') {
      answer = false;
      break;
    }
  }
  WindowClose(window);
  return answer;
}

void MessageDialog(const DialogLines& message) {
  const DialogShownScope shown(DialogShown::Message);
  Window window;
  OpenLinesWindow(message, Text("Zprava:  ", "Message: "), window);
  PushButton ok;
  // Half the button's width: four of the caption's eight characters plus half of the 6 extra
  // pixels.
  ButtonInit(static_cast<std::int16_t>(window.X + window.Width / 2 - gfx::TextWidth("    ") - 3),
             static_cast<std::int16_t>(window.Y + window.Height - 25), "   OK   ", 2, ok);
  MouseShow();

  // Must be a key that does not close the message, which the blank would.
  std::uint8_t key = 'x';
  for (;;) {
    WaitForRelease();
    WaitForInput();
    if (kbd::KeyPressed()) key = kbd::ReadKey();
    if (key == kbd::kEnter || key == kbd::kSpace || key == 'O' || key == 'o') break;
    if (ButtonPoll(ok) == kLeftButton) break;
  }
  WindowClose(window);
  // A key may have closed the window with a mouse button down; that press must not reach the
  // caller's controls.
  WaitForRelease();
}
