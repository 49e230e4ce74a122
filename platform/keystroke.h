// The keyboard's vocabulary, in one place: one keystroke as the BIOS keyboard buffer holds it,
// the scan codes of the keys the programs read, the keys' names as replay scripts write them,
// and the rule that turns a typed character into a keystroke. The window's, the page's and the
// terminal's key mappings and the script's key names are all built from it; a new key is one
// line here (and, where a host's events name it, one line in that host's mapping).
//
// A keystroke has the character code, which the program reads first, and the scan code of the
// key. An extended key (an arrow, a function key, an Alt combination) has no character: its
// character code is 0 and the scan code says which.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kbd {

struct Keystroke {
  std::uint8_t Char = 0;  // code page 852 character code; 0 for an extended key
  std::uint8_t Scan = 0;  // scan code; may be 0 beside a character: nothing reads it then
  bool operator==(const Keystroke&) const = default;
};

// The keystroke of a character typed as text. Its scan code is left 0: nothing reads the scan
// code of a key that has a character code.
constexpr Keystroke CharKey(std::uint8_t ch) { return {ch, 0}; }
// The keystroke of an extended key.
constexpr Keystroke ExtendedKey(std::uint8_t scan) { return {0, scan}; }

// Scan codes of the extended keys the programs know.
constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                       kF8 = 66, kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
constexpr std::uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                       kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
constexpr std::uint8_t kAltF4 = 107, kAltJ = 36;
// Shift+Tab is an extended key: the BIOS gives it no character.
constexpr std::uint8_t kShiftTabScan = 15;
// Character codes of keys the programs test.
constexpr std::uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32, kCtrlK = 11;

// Scan codes of the letter keys A..Z on the PC keyboard, which Alt+ and Ctrl+ letters carry.
constexpr std::array<std::uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

// The modifier a function key is pressed with; Alt wins over Ctrl, and Ctrl over Shift.
enum class FunctionRow { kPlain, kShift, kCtrl, kAlt };
// The scan code of F`n` (1..12) pressed with `row`, as the BIOS reports it.
constexpr std::uint8_t FunctionScan(int n, FunctionRow row) {
  constexpr std::uint8_t kFirst[] = {kF1, 84, 94, 104};  // F1..F10 in a row
  constexpr std::uint8_t kEleventh[] = {kF11, 135, 137, 139};
  const int r = static_cast<int>(row);
  return n <= 10 ? static_cast<std::uint8_t>(kFirst[r] + n - 1)
                 : static_cast<std::uint8_t>(kEleventh[r] + n - 11);
}
// The scan code of Alt with the top row's `digit` (0..9): Alt+1 is 120 ... Alt+9 128, Alt+0 129.
constexpr std::uint8_t AltDigitScan(int digit) {
  return static_cast<std::uint8_t>(digit == 0 ? 129 : 119 + digit);
}

// A key known by name: the name replay scripts give it, the name a browser's key events give
// it (KeyboardEvent.key), and its keystroke.
struct NamedKey {
  std::string_view name;
  std::string_view domKey;
  Keystroke key;
};
inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", "Enter", {kEnter, 28}},
    {"Esc", "Escape", {kEsc, 1}},
    {"Space", " ", {kSpace, 57}},
    {"Backspace", "Backspace", {kBackspace, 14}},
    {"Tab", "Tab", {kTab, 15}},
    {"Home", "Home", ExtendedKey(kHome)},
    {"End", "End", ExtendedKey(kEnd)},
    {"Insert", "Insert", ExtendedKey(kInsert)},
    {"Delete", "Delete", ExtendedKey(kDelete)},
    {"PageUp", "PageUp", ExtendedKey(kPageUp)},
    {"PageDown", "PageDown", ExtendedKey(kPageDown)},
    {"Up", "ArrowUp", ExtendedKey(kUp)},
    {"Down", "ArrowDown", ExtendedKey(kDown)},
    {"Left", "ArrowLeft", ExtendedKey(kLeft)},
    {"Right", "ArrowRight", ExtendedKey(kRight)},
};
// Whether `key` is one of the navigation keys (Home .. Right above), which the keypad gives
// while Num Lock is off.
constexpr bool IsNavigation(const NamedKey& key) { return key.key.Char == 0; }

// One typed character (its UTF-8 bytes) as a keystroke: its code page 852 code. None for a
// character the code page lacks, a control character, or anything but one whole character.
std::optional<Keystroke> TypedKey(std::string_view utf8Character);

}  // namespace kbd
