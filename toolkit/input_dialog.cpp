/*
 * Runs a one-line text entry in a window of its own and hands back either the edited text or the
 * text it started with. A set of allowed character codes, built once per call, decides what may be
 * typed; other codes are tried as editing or closing keys. Each pass of the loop waits, polls both
 * buttons, takes at most one key and repaints the field. The cursor is an index that stays between
 * 0 and the text's length.
 */
#include <bitset>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "support/beep.h"
#include "support/edition.h"
#include "support/sound_switch.h"
#include "toolkit/controls.h"
#include "toolkit/dialog_shown.h"
#include "toolkit/dialogs.h"
#include "toolkit/frame.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"
#include "toolkit/window.h"

namespace {

using CharacterSet = std::bitset<256>;

// Digits, letters and the underscore: what a name may hold.
CharacterSet NameCharacters() {
  CharacterSet set;
  for (int c = '0'; c <= '9'; ++c) set.set(c);
  for (int c = 'A'; c <= 'Z'; ++c) set.set(c);
  for (int c = 'a'; c <= 'z'; ++c) set.set(c);
  set.set('_');
  return set;
}

// The blank and the signs, without the angle brackets, circumflex, grave accent and tilde.
CharacterSet Signs() {
  CharacterSet set;
  for (int c = 0x20; c <= 0x2F; ++c) set.set(c);
  for (int c : {0x3A, 0x3B, 0x3D, 0x3F, 0x40, 0x5B, 0x5C, 0x5D, 0x5F, 0x7B, 0x7C, 0x7D}) set.set(c);
  return set;
}

// The Czech letters of code page 852 (there is no capital Ó among them).
CharacterSet CzechLetters() {
  CharacterSet set;
  for (int c :
       {0x82, 0x85, 0x90, 0x9B, 0x9C, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3, 0xA6, 0xA7, 0xAC, 0xB5, 0xB7,
        0xD2, 0xD4, 0xD5, 0xD6, 0xD8, 0xDE, 0xE5, 0xE6, 0xE7, 0xE9, 0xEC, 0xED, 0xFC, 0xFD}) {
    set.set(c);
  }
  return set;
}

struct Field {
  int x, y;  // the window's top-left corner
  int maxLength;
};

// White interior, the text in black and the cursor as a black line at the left edge of the
// character it precedes; every character cell is 8 pixels wide.
void DrawField(const Field& field, const std::string& text, int cursor) {
  gfx::SetFillStyle(gfx::kSolidFill, 15);
  // The bar reaches as far as the last cursor position, so a repaint also wipes a cursor standing
  // at the end: with maxLength 20 it covers x + 4 to x + 165, and cursor 20 is drawn at 5 + 160 =
  // 165.
  gfx::Bar(field.x + 4, field.y + 17, field.x + 5 + 8 * field.maxLength, field.y + 29);
  gfx::SetColor(0);
  gfx::OutTextXY(field.x + 5, field.y + 18, text);
  gfx::Line(field.x + 5 + 8 * cursor, field.y + 17, field.x + 5 + 8 * cursor, field.y + 29);
}

}  // namespace

std::string InputDialog(const std::string& title, std::uint8_t maxLength,
                        const std::string& initial, bool namesOnly) {
  const DialogShownScope shown(DialogShown::TextInput);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  std::string paddedTitle = title;
  // Eleven cells of 8 pixels plus WindowOpen's margin of 10 keep the window at least 98 pixels
  // wide, so the OK button, 88 from the right edge, starts inside it even when the field is very
  // short.
  if (paddedTitle.size() < 11) paddedTitle.resize(11, ' ');
  Window window;
  WindowOpen(static_cast<std::int16_t>(310 - 8 * maxLength / 2), 210,
             static_cast<std::uint16_t>(8 * maxLength + 10), 57, paddedTitle, window);
  const Field field{window.X, window.Y, maxLength};

  bool confirmed = false;
  bool cancelled = false;
  std::string text = initial;
  int cursor = static_cast<int>(text.size());

  CharacterSet allowed = NameCharacters();
  if (!namesOnly) allowed |= Signs() | CzechLetters();

  DrawFrame(field.x + 3, field.y + 16, field.x + 6 + 8 * maxLength, field.y + 30, kSunkenField);

  PushButton confirm;
  PushButton cancel;
  // Placed from window.Width, not from the width asked for, because WindowOpen may have enlarged
  // it.
  ButtonInit(static_cast<std::int16_t>(window.X + window.Width - 88),
             static_cast<std::int16_t>(window.Y + 35), " OK ", 1, confirm);
  ButtonInit(static_cast<std::int16_t>(window.X + window.Width - 42),
             static_cast<std::int16_t>(window.Y + 35), Text("Zrus", "Back"), 1, cancel);
  DrawField(field, text, cursor);
  MouseShow();

  while (!confirmed && !cancelled) {
    // Drops keys typed ahead and waits out a held button, so one press counts once.
    WaitForRelease();
    WaitForInput();
    switch (ButtonPoll(confirm)) {
      case kLeftButton:
        confirmed = true;
        break;
      case kRightButton:
        InfoPopup(mouseX, mouseY, Text("potvrzeni zadaneho textu", "confirms the text typed"));
        break;
      default:
        break;
    }
    switch (ButtonPoll(cancel)) {
      case kLeftButton:
        cancelled = true;
        break;
      case kRightButton:
        InfoPopup(mouseX, mouseY, Text("zruseni zadavani textu", "cancels the typing"));
        break;
      default:
        break;
    }
    if (!kbd::KeyPressed()) continue;
    const std::uint8_t key = kbd::ReadKey();
    // Tested before the editing keys; the sets hold no code below 0x20, so Enter, Esc, Backspace
    // and the 0 prefix fall through to the branches below.
    if (allowed.test(key)) {
      if (static_cast<int>(text.size()) < maxLength) {
        text.insert(text.begin() + cursor, static_cast<char>(key));
        ++cursor;
      } else if (SoundOn()) {
        Beep(1000, 10);
      }
    } else if (key == kbd::kEnter) {
      confirmed = true;
    } else if (key == kbd::kEsc) {
      cancelled = true;
    } else if (key == kbd::kBackspace) {
      if (cursor > 0) {
        text.erase(static_cast<std::size_t>(cursor - 1), 1);
        --cursor;
      }
    } else if (key == 0) {
      // An extended key arrives as 0 and then a second code, which tells the arrows and the other
      // editing keys apart.
      switch (kbd::ReadKey()) {
        case kbd::kLeft:
          if (cursor > 0) --cursor;
          break;
        case kbd::kRight:
          if (cursor < static_cast<int>(text.size())) ++cursor;
          break;
        case kbd::kDelete:
          if (cursor < static_cast<int>(text.size()))
            text.erase(static_cast<std::size_t>(cursor), 1);
          break;
        case kbd::kEnd:
          cursor = static_cast<int>(text.size());
          break;
        case kbd::kHome:
          cursor = 0;
          break;
        default:
          break;
      }
    }
    // The pointer is off while the field is painted; otherwise the driver could put back stale
    // pixels when it moves.
    MouseHide();
    DrawField(field, text, cursor);
    MouseShow();
  }

  // Confirmed wins when both were set in the same pass.
  const std::string result = confirmed ? text : initial;
  // Waits until a closing click is over and drops waiting keys, so neither reaches the caller.
  WaitForRelease();
  WindowClose(window);
  return result;
}
