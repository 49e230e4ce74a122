#include "replay_script/key_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace replay {
namespace {

struct Named {
  const char* name;
  std::optional<kbd::Keystroke> key;
};

class KeyName : public ::testing::TestWithParam<Named> {};

TEST_P(KeyName, GivesTheKeystrokeOfThePc) {
  EXPECT_EQ(KeyForName(GetParam().name), GetParam().key) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyName,
    ::testing::Values(
        // Characters, in code page 852.
        Named{"a", kbd::Keystroke{'a', 0}}, Named{"A", kbd::Keystroke{'A', 0}},
        Named{"+", kbd::Keystroke{'+', 0}}, Named{"á", kbd::Keystroke{0xA0, 0}},
        Named{"Ž", kbd::Keystroke{0xA6, 0}}, Named{"ř", kbd::Keystroke{0xFD, 0}},
        // Named keys, without regard to case.
        Named{"Enter", kbd::Keystroke{13, 28}}, Named{"esc", kbd::Keystroke{27, 1}},
        Named{"SPACE", kbd::Keystroke{32, 57}}, Named{"Backspace", kbd::Keystroke{8, 14}},
        Named{"Tab", kbd::Keystroke{9, 15}}, Named{"Home", kbd::Keystroke{0, 71}},
        Named{"End", kbd::Keystroke{0, 79}}, Named{"Delete", kbd::Keystroke{0, 83}},
        Named{"Insert", kbd::Keystroke{0, 82}}, Named{"PageUp", kbd::Keystroke{0, 73}},
        Named{"PageDown", kbd::Keystroke{0, 81}}, Named{"Up", kbd::Keystroke{0, 72}},
        Named{"Down", kbd::Keystroke{0, 80}}, Named{"Left", kbd::Keystroke{0, 75}},
        Named{"Right", kbd::Keystroke{0, 77}}, Named{"F1", kbd::Keystroke{0, 59}},
        Named{"f5", kbd::Keystroke{0, 63}}, Named{"F10", kbd::Keystroke{0, 68}},
        Named{"F11", kbd::Keystroke{0, 133}}, Named{"F12", kbd::Keystroke{0, 134}},
        // With modifiers: Ctrl+letter is its control code, Alt+ keys are extended.
        Named{"Ctrl+K", kbd::Keystroke{11, 37}}, Named{"ctrl+a", kbd::Keystroke{1, 30}},
        Named{"Ctrl+Z", kbd::Keystroke{26, 44}}, Named{"Alt+J", kbd::Keystroke{0, 36}},
        Named{"Alt+q", kbd::Keystroke{0, 16}}, Named{"Alt+M", kbd::Keystroke{0, 50}},
        Named{"Alt+F4", kbd::Keystroke{0, 107}}, Named{"Alt+F12", kbd::Keystroke{0, 140}},
        Named{"Alt+1", kbd::Keystroke{0, 120}}, Named{"Alt+0", kbd::Keystroke{0, 129}},
        Named{"Shift+F1", kbd::Keystroke{0, 84}}, Named{"Ctrl+F10", kbd::Keystroke{0, 103}},
        Named{"Ctrl+F12", kbd::Keystroke{0, 138}}, Named{"Shift+Tab", kbd::Keystroke{0, 15}},
        // Not keys.
        Named{"", std::nullopt}, Named{"F0", std::nullopt}, Named{"F13", std::nullopt},
        Named{"F01", std::nullopt}, Named{"Ctrl+", std::nullopt}, Named{"Ctrl+1", std::nullopt},
        Named{"Shift+A", std::nullopt}, Named{"Meta+A", std::nullopt}, Named{"+A", std::nullopt},
        Named{"Enterx", std::nullopt}, Named{"日", std::nullopt}, Named{"ab", std::nullopt}));

// A recorded session names each keystroke the window gives: every character it types (control
// codes from Ctrl+letters and the named keys, the printable characters of code page 852) and
// every extended key. The name must give back the same character code, or the same extended
// code, or the replayed game would read another key.
TEST(KeyNameOf, EveryKeystrokeOfTheWindowHasANameThatGivesItBack) {
  for (int ch = 1; ch < 256; ++ch) {
    if (ch > 27 && ch < 32) continue;  // no key types these
    if (ch == 127) continue;
    const kbd::Keystroke key{static_cast<std::uint8_t>(ch), 0};
    const std::optional<std::string> name = replay::KeyName(key);
    ASSERT_TRUE(name.has_value()) << ch;
    const std::optional<kbd::Keystroke> back = KeyForName(*name);
    ASSERT_TRUE(back.has_value()) << *name;
    EXPECT_EQ(back->Char, ch) << *name;
  }
  std::vector<int> extended = {15, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
  for (int scan = 59; scan <= 68; ++scan) extended.push_back(scan);    // F1..F10
  for (int scan = 84; scan <= 113; ++scan) extended.push_back(scan);   // with Shift, Ctrl, Alt
  for (int scan = 133; scan <= 140; ++scan) extended.push_back(scan);  // F11, F12
  for (int scan = 120; scan <= 129; ++scan) extended.push_back(scan);  // Alt+digits
  for (int scan : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                   33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50})
    extended.push_back(scan);  // Alt+letters
  for (int scan : extended) {
    const std::optional<std::string> name = replay::KeyName({0, static_cast<std::uint8_t>(scan)});
    ASSERT_TRUE(name.has_value()) << scan;
    EXPECT_EQ(KeyForName(*name), (kbd::Keystroke{0, static_cast<std::uint8_t>(scan)})) << *name;
  }
  EXPECT_EQ(replay::KeyName({13, 0}), "Enter");
  EXPECT_EQ(replay::KeyName({0, 107}), "Alt+F4");
  EXPECT_EQ(replay::KeyName({0xA0, 0}), "á");
  EXPECT_EQ(replay::KeyName({0, 1}), std::nullopt) << "no key gives an extended Esc";
}

}  // namespace
}  // namespace replay
