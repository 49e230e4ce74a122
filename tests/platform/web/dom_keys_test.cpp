#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace platform::web {
namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false, false};
constexpr KeyModifiers kCtrl{false, true, false, false};
constexpr KeyModifiers kAlt{false, false, true, false};
constexpr KeyModifiers kAltGraph{false, false, false, true};
constexpr KeyModifiers kCtrlAlt{false, true, true, false};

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

TEST(DomKeys, AltEnterTogglesFullscreen) {
  EXPECT_EQ(MapDomKey("Enter", "Enter", kAlt).effect, KeyEffect::kToggleFullscreen);
  EXPECT_EQ(MapDomKey("NumpadEnter", "Enter", kAlt).effect, KeyEffect::kToggleFullscreen);
  EXPECT_EQ(MapDomKey("Enter", "Enter", kCtrl), Char(kbd::kEnter));
}

}  // namespace
}  // namespace platform::web
