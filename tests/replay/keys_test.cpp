/*
 * Checks the translation of key names, as text, into keystrokes by running one comparison over a
 * table of names. Each row pairs a name with the keystroke KeyForName must return, or with nothing
 * where the name must be refused. Rows share no state, so their order does not matter and a new
 * case needs only a new row.
 */
#include "tools/replay/keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace replay {
namespace {

struct Named {
  const char* name;
  // Empty means that the name must be refused; an empty optional differs from any keystroke, even
  // one of two zeros.
  std::optional<Keystroke> key;
};

class KeyName : public ::testing::TestWithParam<Named> {};

TEST_P(KeyName, GivesTheKeystrokeOfThePc) {
  // Comparing whole optionals covers accepted and refused names alike, and checks both numbers of
  // a keystroke at once.
  EXPECT_EQ(KeyForName(GetParam().name), GetParam().key) << GetParam().name;
}

// A plain character has 0 as its second number, while an extended key has 0 as its first. F1 to
// F10 run on from 59, so F5 is 59 + 4 = 63, but F11 and F12 lie outside that run at 133 and 134.
// With Alt the digit 0 comes after 9, hence 120 + 9 = 129.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyName,
    ::testing::Values(
        // Characters, in code page 852.
        Named{"a", Keystroke{'a', 0}}, Named{"A", Keystroke{'A', 0}},
        Named{"+", Keystroke{'+', 0}}, Named{"á", Keystroke{0xA0, 0}},
        Named{"Ž", Keystroke{0xA6, 0}}, Named{"ř", Keystroke{0xFD, 0}},
        // Named keys, without regard to case.
        Named{"Enter", Keystroke{13, 28}}, Named{"esc", Keystroke{27, 1}},
        Named{"SPACE", Keystroke{32, 57}}, Named{"Backspace", Keystroke{8, 14}},
        Named{"Tab", Keystroke{9, 15}}, Named{"Home", Keystroke{0, 71}},
        Named{"End", Keystroke{0, 79}}, Named{"Delete", Keystroke{0, 83}},
        Named{"Insert", Keystroke{0, 82}}, Named{"PageUp", Keystroke{0, 73}},
        Named{"PageDown", Keystroke{0, 81}}, Named{"Up", Keystroke{0, 72}},
        Named{"Down", Keystroke{0, 80}}, Named{"Left", Keystroke{0, 75}},
        Named{"Right", Keystroke{0, 77}}, Named{"F1", Keystroke{0, 59}},
        Named{"f5", Keystroke{0, 63}}, Named{"F10", Keystroke{0, 68}},
        Named{"F11", Keystroke{0, 133}}, Named{"F12", Keystroke{0, 134}},
        // With modifiers: Ctrl+letter is its control code, Alt+ keys are extended.
        Named{"Ctrl+K", Keystroke{11, 37}}, Named{"ctrl+a", Keystroke{1, 30}},
        Named{"Ctrl+Z", Keystroke{26, 44}}, Named{"Alt+J", Keystroke{0, 36}},
        Named{"Alt+q", Keystroke{0, 16}}, Named{"Alt+M", Keystroke{0, 50}},
        Named{"Alt+F4", Keystroke{0, 107}}, Named{"Alt+F12", Keystroke{0, 140}},
        Named{"Alt+1", Keystroke{0, 120}}, Named{"Alt+0", Keystroke{0, 129}},
        Named{"Shift+F1", Keystroke{0, 84}}, Named{"Ctrl+F10", Keystroke{0, 103}},
        Named{"Ctrl+F12", Keystroke{0, 138}},
        // Not keys.
        Named{"", std::nullopt}, Named{"F0", std::nullopt}, Named{"F13", std::nullopt},
        Named{"F01", std::nullopt}, Named{"Ctrl+", std::nullopt},
        Named{"Ctrl+1", std::nullopt}, Named{"Shift+A", std::nullopt},
        Named{"Meta+A", std::nullopt}, Named{"+A", std::nullopt},
        Named{"Enterx", std::nullopt}, Named{"日", std::nullopt},
        Named{"ab", std::nullopt}));

}  // namespace
}  // namespace replay
