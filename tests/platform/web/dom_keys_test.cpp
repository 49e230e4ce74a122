#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"

namespace platform::web {
namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false, false};
constexpr KeyModifiers kCtrl{false, true, false, false};
constexpr KeyModifiers kAlt{false, false, true, false};
constexpr KeyModifiers kAltGraph{false, false, false, true};
constexpr KeyModifiers kCtrlAlt{false, true, true, false};
constexpr KeyModifiers kCtrlShift{true, true, false, false};
constexpr KeyModifiers kAltShift{true, false, true, false};
// AltGr as browsers report it on the systems that tell it together with Alt or Ctrl.
constexpr KeyModifiers kAltGraphAlt{false, false, true, true};
constexpr KeyModifiers kAltGraphCtrl{false, true, false, true};
constexpr KeyModifiers kAltGraphCtrlAlt{false, true, true, true};

KeyMapping Char(std::uint8_t code) { return {KeyEffect::kKeystroke, kbd::CharKey(code)}; }
KeyMapping Extended(std::uint8_t scan) { return {KeyEffect::kKeystroke, kbd::ExtendedKey(scan)}; }
const KeyMapping kNothing{};

struct Case {
  const char* code;
  const char* key;
  KeyModifiers mods;
  KeyMapping expected;
};

TEST(DomKeys, KeysBecomeTheBiosKeystrokes) {
  const Case cases[] = {
      // Characters as the layout types them: Czech letters from a Czech layout, as code
      // page 852; the same place on the keyboard gives another letter on another layout.
      {"KeyA", "a", kNone, Char('a')},
      {"KeyQ", "Q", kShift, Char('Q')},
      {"Digit2", "ě", kNone, Char(0xD8)},
      {"Digit5", "ř", kNone, Char(0xFD)},
      {"KeyZ", "y", kNone, Char('y')},
      {"Space", " ", kNone, Char(' ')},
      {"Digit2", "@", kAltGraph, Char('@')},
      {"KeyV", "@", kCtrlAlt, Char('@')},  // AltGr reported as Ctrl with Alt
      {"Digit1", "+", kNone, Char('+')},
      // Keys without text.
      {"Enter", "Enter", kNone, Char(kbd::kEnter)},
      {"NumpadEnter", "Enter", kNone, Char(kbd::kEnter)},
      {"Escape", "Escape", kNone, Char(kbd::kEsc)},
      {"Backspace", "Backspace", kNone, Char(kbd::kBackspace)},
      {"Tab", "Tab", kNone, Char(kbd::kTab)},
      {"Tab", "Tab", kShift, Extended(15)},
      {"F1", "F1", kNone, Extended(kbd::kF1)},
      {"F5", "F5", kNone, Extended(kbd::kF5)},
      {"F12", "F12", kNone, Extended(kbd::kF12)},
      {"F1", "F1", kShift, Extended(84)},
      {"F1", "F1", kCtrl, Extended(94)},
      {"F4", "F4", kAlt, Extended(kbd::kAltF4)},
      {"ArrowUp", "ArrowUp", kNone, Extended(kbd::kUp)},
      {"ArrowLeft", "ArrowLeft", kNone, Extended(kbd::kLeft)},
      {"PageDown", "PageDown", kNone, Extended(kbd::kPageDown)},
      {"Delete", "Delete", kNone, Extended(kbd::kDelete)},
      // The keypad: navigation while Num Lock is off, digits while it is on.
      {"Numpad7", "Home", kNone, Extended(kbd::kHome)},
      {"Numpad7", "7", kNone, Char('7')},
      // Ctrl and Alt with a letter: the layout's letter, else the US letter at that place.
      {"KeyK", "k", kCtrl, Char(kbd::kCtrlK)},
      {"KeyK", "K", kCtrl, Char(kbd::kCtrlK)},
      {"KeyJ", "j", kAlt, Extended(kbd::kAltJ)},
      {"KeyZ", "y", kAlt, Extended(21)},          // a German layout's Y on the US Z key: Alt+Y
      {"KeyJ", "й", kAlt, Extended(kbd::kAltJ)},  // a Cyrillic layout: the US letter
      {"Digit1", "+", kAlt, Extended(120)},
      {"Digit0", "é", kAlt, Extended(129)},
      // Nothing for the game.
      {"ShiftLeft", "Shift", kShift, kNothing},
      {"AltRight", "AltGraph", kAltGraph, kNothing},
      {"Equal", "Dead", kNone, kNothing},
      {"KeyE", "€", kAltGraph, kNothing},  // no code page 852 code
      {"Digit1", "1", kCtrl, kNothing},
      {"Comma", ",", kAlt, kNothing},
      {"", "", kNone, kNothing},
      {"Unidentified", "Unidentified", kNone, kNothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapDomKey(c.code, c.key, c.mods), c.expected) << c.code << " " << c.key;
  }
}

// A key as the browser tells it, and the keystroke it must make; `name` says which case fails.
struct Named {
  std::string name;
  std::string code, key;
  KeyModifiers mods;
  KeyMapping expected;
};

void ExpectAll(const std::vector<Named>& cases) {
  for (const Named& c : cases) {
    EXPECT_EQ(MapDomKey(c.code, c.key, c.mods), c.expected) << c.name;
  }
}

// The keys without text that the game reads mean the same whatever Shift and Ctrl do.
TEST(DomKeys, KeysWithoutTextMeanTheSameWithShiftAndCtrl) {
  struct Key {
    const char* code;
    const char* key;
    KeyMapping expected;
  };
  const Key keys[] = {
      {"ArrowUp", "ArrowUp", Extended(kbd::kUp)},
      {"ArrowDown", "ArrowDown", Extended(kbd::kDown)},
      {"ArrowLeft", "ArrowLeft", Extended(kbd::kLeft)},
      {"ArrowRight", "ArrowRight", Extended(kbd::kRight)},
      {"Home", "Home", Extended(kbd::kHome)},
      {"End", "End", Extended(kbd::kEnd)},
      {"PageUp", "PageUp", Extended(kbd::kPageUp)},
      {"PageDown", "PageDown", Extended(kbd::kPageDown)},
      {"Insert", "Insert", Extended(kbd::kInsert)},
      {"Delete", "Delete", Extended(kbd::kDelete)},
      {"Enter", "Enter", Char(kbd::kEnter)},
      {"NumpadEnter", "Enter", Char(kbd::kEnter)},
      {"Escape", "Escape", Char(kbd::kEsc)},
      {"Backspace", "Backspace", Char(kbd::kBackspace)},
  };
  const std::pair<const char*, KeyModifiers> modifiers[] = {
      {"", kNone}, {"Shift+", kShift}, {"Ctrl+", kCtrl}, {"Ctrl+Shift+", kCtrlShift}};
  std::vector<Named> cases;
  for (const Key& key : keys) {
    for (const auto& [prefix, mods] : modifiers) {
      cases.push_back({prefix + std::string(key.code), key.code, key.key, mods, key.expected});
    }
  }
  ExpectAll(cases);
}

// The browser names a keypad key by its meaning: navigation while Num Lock is off, the digit or
// the point while it is on; the 5 means nothing without Num Lock.
TEST(DomKeys, KeypadIsNavigationWithoutNumLockAndTextWithIt) {
  struct Pad {
    const char* code;
    const char* withoutNumLock;
    KeyMapping navigation;
    const char* withNumLock;
  };
  const Pad pads[] = {
      {"Numpad7", "Home", Extended(kbd::kHome), "7"},
      {"Numpad8", "ArrowUp", Extended(kbd::kUp), "8"},
      {"Numpad9", "PageUp", Extended(kbd::kPageUp), "9"},
      {"Numpad4", "ArrowLeft", Extended(kbd::kLeft), "4"},
      {"Numpad5", "Clear", kNothing, "5"},
      {"Numpad6", "ArrowRight", Extended(kbd::kRight), "6"},
      {"Numpad1", "End", Extended(kbd::kEnd), "1"},
      {"Numpad2", "ArrowDown", Extended(kbd::kDown), "2"},
      {"Numpad3", "PageDown", Extended(kbd::kPageDown), "3"},
      {"Numpad0", "Insert", Extended(kbd::kInsert), "0"},
      {"NumpadDecimal", "Delete", Extended(kbd::kDelete), ","},  // a Czech keypad's comma
  };
  std::vector<Named> cases;
  for (const Pad& pad : pads) {
    const std::string code = pad.code;
    cases.push_back({code + " without Num Lock", code, pad.withoutNumLock, kNone, pad.navigation});
    cases.push_back({code + " with Num Lock", code, pad.withNumLock, kNone,
                     Char(static_cast<std::uint8_t>(pad.withNumLock[0]))});
  }
  ExpectAll(cases);
}

// F1..F10 count on from 59, 84, 94 and 104, alone and with Shift, Ctrl and Alt; F11 and F12
// came later and have 133 onwards, two for each. Alt wins over Ctrl, Ctrl over Shift.
TEST(DomKeys, FunctionKeysWithEachModifier) {
  struct Row {
    const char* prefix;
    KeyModifiers mods;
    int row;
  };
  const Row rows[] = {
      {"", kNone, 0},
      {"Shift+", kShift, 1},
      {"Ctrl+", kCtrl, 2},
      {"Alt+", kAlt, 3},
      {"Ctrl+Shift+", kCtrlShift, 2},
      {"Alt+Shift+", kAltShift, 3},
      {"Alt+Ctrl+", kCtrlAlt, 3},
      {"AltGr+", kAltGraph, 0},
  };
  const int firstOfRow[] = {59, 84, 94, 104};
  std::vector<Named> cases;
  for (const Row& row : rows) {
    for (int n = 1; n <= 12; ++n) {
      const std::string f = "F" + std::to_string(n);
      const int scan = n <= 10 ? firstOfRow[row.row] + n - 1 : 133 + 2 * row.row + n - 11;
      cases.push_back({row.prefix + f, f, f, row.mods, Extended(static_cast<std::uint8_t>(scan))});
    }
  }
  ExpectAll(cases);
}

// The PC's scan codes run along the rows of letters: Q from 16, A from 30, Z from 44. A letter
// alone or with Shift is the character the layout types; Ctrl with it is its place in the
// alphabet; Alt is the scan code; AltGr, however the browser reports it, types.
TEST(DomKeys, LettersWithEachModifier) {
  const std::pair<std::string_view, int> keyboardRows[] = {
      {"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  std::vector<Named> cases;
  for (const auto& [letters, firstScan] : keyboardRows) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const char lower = letters[i];
      const char upper = static_cast<char>(lower - 'a' + 'A');
      const std::string code = std::string("Key") + upper;
      const std::string small(1, lower), capital(1, upper);
      const KeyMapping ctrl = Char(static_cast<std::uint8_t>(lower - 'a' + 1));
      const KeyMapping alt = Extended(static_cast<std::uint8_t>(firstScan + i));
      cases.push_back({small, code, small, kNone, Char(lower)});
      cases.push_back({"Shift+" + small, code, capital, kShift, Char(upper)});
      cases.push_back({"Ctrl+" + small, code, small, kCtrl, ctrl});
      cases.push_back({"Ctrl+Shift+" + small, code, capital, kCtrlShift, ctrl});
      cases.push_back({"Alt+" + small, code, small, kAlt, alt});
      cases.push_back({"Alt+Shift+" + small, code, capital, kAltShift, alt});
      cases.push_back({"AltGr+" + small, code, "@", kAltGraph, Char('@')});
      cases.push_back({"AltGr with Alt+" + small, code, "@", kAltGraphAlt, Char('@')});
      cases.push_back({"AltGr with Ctrl+" + small, code, "@", kAltGraphCtrl, Char('@')});
      cases.push_back({"AltGr with Ctrl+Alt+" + small, code, "@", kAltGraphCtrlAlt, Char('@')});
      cases.push_back({"Ctrl+Alt+" + small, code, "@", kCtrlAlt, Char('@')});
    }
  }
  ExpectAll(cases);
}

// On a Czech layout the top row types the accented letters, and Shift the digits; Alt with a
// key of the row is Alt with its digit, and Ctrl with one is nothing.
TEST(DomKeys, TopRowOfACzechLayout) {
  struct Top {
    const char* code;
    const char* letter;
    std::uint8_t cp852;
    char digit;
  };
  const Top row[] = {
      {"Digit1", "+", '+', '1'},  {"Digit2", "ě", 0xD8, '2'}, {"Digit3", "š", 0xE7, '3'},
      {"Digit4", "č", 0x9F, '4'}, {"Digit5", "ř", 0xFD, '5'}, {"Digit6", "ž", 0xA7, '6'},
      {"Digit7", "ý", 0xEC, '7'}, {"Digit8", "á", 0xA0, '8'}, {"Digit9", "í", 0xA1, '9'},
      {"Digit0", "é", 0x82, '0'},
  };
  std::vector<Named> cases;
  for (std::size_t i = 0; i < std::size(row); ++i) {
    const Top& top = row[i];
    const std::string code = top.code;
    cases.push_back({code + " " + top.letter, code, top.letter, kNone, Char(top.cp852)});
    cases.push_back({"Shift+" + code, code, std::string(1, top.digit), kShift, Char(top.digit)});
    cases.push_back(
        {"Alt+" + code, code, top.letter, kAlt, Extended(static_cast<std::uint8_t>(120 + i))});
    cases.push_back({"Alt+Shift+" + code, code, std::string(1, top.digit), kAltShift,
                     Extended(static_cast<std::uint8_t>(120 + i))});
    cases.push_back({"Ctrl+" + code, code, top.letter, kCtrl, kNothing});
  }
  // Capitals, as Caps Lock types them, the letters right of P and L, and those typed after the
  // dead caron or acute accent.
  const Named others[] = {
      {"Ě", "Digit2", "Ě", kNone, Char(0xB7)},      {"Š", "Digit3", "Š", kNone, Char(0xE6)},
      {"Č", "Digit4", "Č", kNone, Char(0xAC)},      {"Ř", "Digit5", "Ř", kNone, Char(0xFC)},
      {"Ž", "Digit6", "Ž", kNone, Char(0xA6)},      {"Ý", "Digit7", "Ý", kNone, Char(0xED)},
      {"Á", "Digit8", "Á", kNone, Char(0xB5)},      {"Í", "Digit9", "Í", kNone, Char(0xD6)},
      {"É", "Digit0", "É", kNone, Char(0x90)},      {"ú", "BracketLeft", "ú", kNone, Char(0xA3)},
      {"Ú", "BracketLeft", "Ú", kNone, Char(0xE9)}, {"ů", "Semicolon", "ů", kNone, Char(0x85)},
      {"Ů", "Semicolon", "Ů", kNone, Char(0xDE)},   {"ď", "KeyD", "ď", kNone, Char(0xD4)},
      {"ť", "KeyT", "ť", kNone, Char(0x9C)},        {"ň", "KeyN", "ň", kNone, Char(0xE5)},
      {"ó", "KeyO", "ó", kNone, Char(0xA2)},        {"Ď", "KeyD", "Ď", kShift, Char(0xD2)},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  ExpectAll(cases);
}

TEST(DomKeys, AltEnterTogglesFullscreen) {
  EXPECT_EQ(MapDomKey("Enter", "Enter", kAlt).effect, KeyEffect::kToggleFullscreen);
  EXPECT_EQ(MapDomKey("NumpadEnter", "Enter", kAlt).effect, KeyEffect::kToggleFullscreen);
  EXPECT_EQ(MapDomKey("Enter", "Enter", kCtrl), Char(kbd::kEnter));
}

}  // namespace
}  // namespace platform::web
