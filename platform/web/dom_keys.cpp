#include "platform/web/dom_keys.h"

#include <string>

#include "platform/codepage.h"
#include "platform/keyboard.h"

namespace platform::web {

namespace {

// Scan codes of the letter keys a..z on the PC keyboard.
constexpr std::uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
// Scan codes of Alt+1 .. Alt+9 and Alt+0 on the top row.
constexpr std::uint8_t kAltDigitFirst = 120;
constexpr std::uint8_t kShiftTabScan = 15;

// F1..F12 alone, with Shift, with Ctrl and with Alt, as the BIOS reports them.
constexpr std::uint8_t kFunctionScan[4][12] = {
    {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134},
    {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136},
    {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138},
    {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140},
};

struct Named {
  std::string_view key;
  std::uint8_t scan;
};
// Navigation keys by meaning: the keypad's keys mean these while Num Lock is off, digits while
// it is on, and the browser tells which.
constexpr Named kNavigation[] = {
    {"Home", kbd::kHome},      {"ArrowUp", kbd::kUp},        {"PageUp", kbd::kPageUp},
    {"ArrowLeft", kbd::kLeft}, {"ArrowRight", kbd::kRight},  {"End", kbd::kEnd},
    {"ArrowDown", kbd::kDown}, {"PageDown", kbd::kPageDown}, {"Insert", kbd::kInsert},
    {"Delete", kbd::kDelete},
};

KeyMapping Char(std::uint8_t code) { return {KeyEffect::kKeystroke, kbd::CharKey(code)}; }
KeyMapping Extended(std::uint8_t scan) { return {KeyEffect::kKeystroke, kbd::ExtendedKey(scan)}; }

// The number after `prefix` in `text` ("F5" gives 5), or -1.
int NumberAfter(std::string_view text, std::string_view prefix) {
  if (text.size() <= prefix.size() || text.substr(0, prefix.size()) != prefix) return -1;
  int value = 0;
  for (const char c : text.substr(prefix.size())) {
    if (c < '0' || c > '9' || value > 99) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The letter a key stands for: the layout's letter when it is one of a..z, else the letter at
// that place on a US keyboard.
int LetterIndex(std::string_view code, std::string_view key) {
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
  }
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return code[3] - 'A';
  }
  return -1;
}

// `key` when it is one character, in code page 852; -1 for names ("Shift", "Dead"), for
// characters the code page lacks and for control characters.
int TypedChar(std::string_view key) {
  if (key.empty()) return -1;
  std::size_t length = 1;
  while (length < key.size() && (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80) {
    ++length;
  }
  if (length != key.size()) return -1;
  const std::string code = Utf8ToCp852(key);
  if (code.size() != 1 || (code == "?" && key != "?")) return -1;
  const auto ch = static_cast<unsigned char>(code[0]);
  return ch >= 32 && ch != 127 ? ch : -1;
}

}  // namespace

KeyMapping MapDomKey(std::string_view code, std::string_view key, KeyModifiers mods) {
  const bool altGr = mods.altGraph || (mods.ctrl && mods.alt);
  const bool alt = mods.alt && !altGr;
  const bool ctrl = mods.ctrl && !altGr;

  if (const int f = NumberAfter(code, "F"); f >= 1 && f <= 12) {
    const int row = mods.alt ? 3 : mods.ctrl ? 2 : mods.shift ? 1 : 0;
    return Extended(kFunctionScan[row][f - 1]);
  }
  for (const Named& n : kNavigation) {
    if (key == n.key) return Extended(n.scan);
  }
  if (key == "Enter") {
    if (mods.alt) return {KeyEffect::kToggleFullscreen, {}};
    return Char(kbd::kEnter);
  }
  if (key == "Escape") return Char(kbd::kEsc);
  if (key == "Backspace") return Char(kbd::kBackspace);
  if (key == "Tab") return mods.shift ? Extended(kShiftTabScan) : Char(kbd::kTab);

  if (!altGr) {
    if (const int letter = LetterIndex(code, key); letter >= 0 && (ctrl || alt)) {
      if (ctrl) return Char(static_cast<std::uint8_t>(letter + 1));
      return Extended(kLetterScan[letter]);
    }
    if (const int digit = NumberAfter(code, "Digit"); alt && digit >= 0 && digit <= 9) {
      return Extended(static_cast<std::uint8_t>(kAltDigitFirst + (digit + 9) % 10));
    }
    if (ctrl || alt) return {};
  }
  if (const int ch = TypedChar(key); ch >= 0) return Char(static_cast<std::uint8_t>(ch));
  return {};
}

}  // namespace platform::web
