/*
 * Checks how an SDL key press, given as key symbol, scan code and modifier set, turns into what a
 * PC's BIOS would have delivered. A mapping is a keystroke, a command to the window such as full
 * screen, or nothing, which leaves the key to SDL's text input. The first test lists hand-picked
 * presses; the others build tables of keys crossed with modifiers and hand them to ExpectAll.
 * MapKeyDown gets everything it needs as arguments, so the cases can stand in any order.
 */
#include "platform/sdl/key_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"

namespace platform::sdl {
namespace {

// Char stands for a key that delivers one character code, Ext for one that delivers a scan code
// after a zero. Keeping them apart matters because the numbers overlap: Char(16) would be Ctrl+P,
// Ext(16) is Alt+Q.
KeyMapping Char(std::uint8_t code) { return {KeyEffect::kKeystroke, kbd::CharKey(code)}; }
KeyMapping Ext(std::uint8_t scan) { return {KeyEffect::kKeystroke, kbd::ExtendedKey(scan)}; }
// The default mapping serves as the expected value, so changing the defaults of KeyMapping changes
// what all the text cases ask for.
const KeyMapping kText{};  // left to the text input that follows
// These two act on the window, so the keystroke part stays empty and nothing is meant for the
// game's keyboard buffer.
const KeyMapping kFullscreen{KeyEffect::kToggleFullscreen, {}};
const KeyMapping kScreenshot{KeyEffect::kScreenshot, {}};

// Modifier sets, as SDL reports the keys held.
constexpr std::uint16_t kNone = KMOD_NONE;
// SDL has a separate bit for the left and the right key. Naming both sides lets the tables catch a
// mapping that looks at only one of them.
constexpr std::uint16_t kLeftShift = KMOD_LSHIFT, kRightShift = KMOD_RSHIFT;
constexpr std::uint16_t kLeftCtrl = KMOD_LCTRL, kRightCtrl = KMOD_RCTRL;
constexpr std::uint16_t kLeftAlt = KMOD_LALT, kRightAlt = KMOD_RALT;
constexpr std::uint16_t kNumLock = KMOD_NUM;

// The symbol follows the keyboard layout, while the scan code names the physical place of the key.
// The two differ on purpose in the cases for other layouts. The name serves only to tell which
// case failed.
struct Case {
  std::string name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  std::uint16_t mod;
  KeyMapping expected;
};

// Uses EXPECT rather than ASSERT, so one wrong mapping does not hide the cases after it.
void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(MapKeyDown(c.sym, c.scancode, c.mod), c.expected) << c.name;
  }
}

TEST(KeyMappingTest, KeysBecomeTheBiosKeystrokes) {
  // Shift matters for Tab, which turns into scan code 15, but not for the arrows. Ctrl with a
  // letter counts from 1, so A gives 1 and Z gives 26. The left Alt makes a shortcut of Q, while
  // the right one, being AltGr, leaves it to the text input; with F4 either Alt gives the same
  // keystroke.
  ExpectAll({
      {"a types text", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, kText},
      {"Shift+a types text", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, kText},
      {"space types text", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, kText},
      {"digit types text", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, kText},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, Char(kbd::kEnter)},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, Char(kbd::kEnter)},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, Char(kbd::kEsc)},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, Char(kbd::kBackspace)},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, Char(kbd::kTab)},
      {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_RSHIFT, Ext(15)},
      {"Ctrl+K", SDLK_k, SDL_SCANCODE_K, KMOD_LCTRL, Char(kbd::kCtrlK)},
      {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL, Char(1)},
      {"Ctrl+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL, Char(26)},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, Ext(kbd::kF1)},
      {"F5", SDLK_F5, SDL_SCANCODE_F5, KMOD_NONE, Ext(kbd::kF5)},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, Ext(kbd::kF10)},
      {"F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, Ext(kbd::kF11)},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, Ext(kbd::kF12)},
      {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, Ext(84)},
      {"Ctrl+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, Ext(94)},
      {"Alt+F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, Ext(kbd::kAltF4)},
      {"right Alt+F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_RALT, Ext(kbd::kAltF4)},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, Ext(kbd::kUp)},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, Ext(kbd::kDown)},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, Ext(kbd::kLeft)},
      {"Right with Shift", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LSHIFT, Ext(kbd::kRight)},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, Ext(kbd::kHome)},
      {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, Ext(kbd::kEnd)},
      {"Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, Ext(kbd::kPageUp)},
      {"Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, Ext(kbd::kPageDown)},
      {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, Ext(kbd::kInsert)},
      {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, Ext(kbd::kDelete)},
      {"keypad 8 without Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, Ext(kbd::kUp)},
      {"keypad 1 without Num Lock", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NONE, Ext(kbd::kEnd)},
      {"keypad . without Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE,
       Ext(kbd::kDelete)},
      {"keypad 8 with Num Lock types text", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, kText},
      {"Alt+J", SDLK_j, SDL_SCANCODE_J, KMOD_LALT, Ext(kbd::kAltJ)},
      {"Alt+Q", SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, Ext(16)},
      {"Alt+M", SDLK_m, SDL_SCANCODE_M, KMOD_LALT, Ext(50)},
      {"Alt+Shift+J", SDLK_j, SDL_SCANCODE_J, KMOD_LALT | KMOD_LSHIFT, Ext(kbd::kAltJ)},
      // QWERTZ: the key at the place of Y on a US keyboard says z; Alt+Z is the letter's.
      {"Alt+Z on a Czech layout", SDLK_z, SDL_SCANCODE_Y, KMOD_LALT, Ext(44)},
      // A layout without Latin letters: the place on the keyboard decides.
      {"Ctrl+J on a Cyrillic layout", 0x043E, SDL_SCANCODE_J, KMOD_LCTRL, Char(10)},
      {"Alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, Ext(120)},
      {"Alt+0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, Ext(129)},
      {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, kFullscreen},
      {"Print Screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KMOD_NONE, kScreenshot},
      {"Ctrl+Print Screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KMOD_LCTRL, kScreenshot},
      {"AltGr+q types text", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, kText},
      {"Ctrl+Alt+e is AltGr and types text", SDLK_e, SDL_SCANCODE_E, KMOD_LCTRL | KMOD_LALT, kText},
      {"Alt alone", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, kText},
  });
}

// The keys without text that the game reads, each with every modifier that leaves its meaning
// alone, from either side of the keyboard.
TEST(KeyMappingTest, KeysWithoutTextMeanTheSameWithShiftAndCtrl) {
  struct Key {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    KeyMapping expected;
  };
  // Tab is left out because Shift changes its keystroke.
  const Key keys[] = {
      {"Up", SDLK_UP, SDL_SCANCODE_UP, Ext(kbd::kUp)},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, Ext(kbd::kDown)},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, Ext(kbd::kLeft)},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, Ext(kbd::kRight)},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, Ext(kbd::kHome)},
      {"End", SDLK_END, SDL_SCANCODE_END, Ext(kbd::kEnd)},
      {"Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, Ext(kbd::kPageUp)},
      {"Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, Ext(kbd::kPageDown)},
      {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, Ext(kbd::kInsert)},
      {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, Ext(kbd::kDelete)},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, Char(kbd::kEnter)},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Char(kbd::kEnter)},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Char(kbd::kEsc)},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Char(kbd::kBackspace)},
  };
  // Alt is not in this list, since Alt+Enter switches to full screen instead of giving Enter. Num
  // Lock is, because SDL reports it in the same mask as the held keys: a mapping that compared the
  // whole mask with zero would lose the arrows whenever the light is on.
  const std::pair<const char*, std::uint16_t> modifiers[] = {
      {"", kNone},
      {"left Shift+", kLeftShift},
      {"right Shift+", kRightShift},
      {"left Ctrl+", kLeftCtrl},
      {"right Ctrl+", kRightCtrl},
      {"Num Lock, ", kNumLock},
  };
  std::vector<Case> cases;
  for (const Key& key : keys) {
    for (const auto& [prefix, mod] : modifiers) {
      // Both names are plain character pointers, which cannot be added, so one is made a string
      // first.
      cases.push_back({prefix + std::string(key.name), key.sym, key.scancode, mod, key.expected});
    }
  }
  // Space is text: the game gets it from the text input, with or without a modifier.
  for (const auto& [prefix, mod] : modifiers) {
    cases.push_back({prefix + std::string("Space"), SDLK_SPACE, SDL_SCANCODE_SPACE, mod, kText});
  }
  ExpectAll(cases);
}

// Without Num Lock the keypad is the cursor block the PC drew on its keys; with it, its digits
// and point come as text. The 5 has no second meaning.
TEST(KeyMappingTest, KeypadIsNavigationWithoutNumLockAndTextWithIt) {
  // Only the meaning without Num Lock is stored; with it the answer is text for the whole pad.
  struct Pad {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    KeyMapping withoutNumLock;
  };
  const Pad pads[] = {
      {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, Ext(kbd::kHome)},
      {"keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, Ext(kbd::kUp)},
      {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, Ext(kbd::kPageUp)},
      {"keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, Ext(kbd::kLeft)},
      {"keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, kText},
      {"keypad 6", SDLK_KP_6, SDL_SCANCODE_KP_6, Ext(kbd::kRight)},
      {"keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, Ext(kbd::kEnd)},
      {"keypad 2", SDLK_KP_2, SDL_SCANCODE_KP_2, Ext(kbd::kDown)},
      {"keypad 3", SDLK_KP_3, SDL_SCANCODE_KP_3, Ext(kbd::kPageDown)},
      {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, Ext(kbd::kInsert)},
      {"keypad .", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, Ext(kbd::kDelete)},
  };
  std::vector<Case> cases;
  for (const Pad& pad : pads) {
    const std::string name = pad.name;
    // Each key is tried in both states, so a mapping that ignored Num Lock would fail for all but
    // the 5, which is left to the text input either way.
    cases.push_back({name + " without Num Lock", pad.sym, pad.scancode, kNone, pad.withoutNumLock});
    cases.push_back({name + " with Num Lock", pad.sym, pad.scancode, kNumLock, kText});
  }
  ExpectAll(cases);
}

// F1..F10 count on from 59, 84, 94 and 104, alone and with Shift, Ctrl and Alt; F11 and F12
// came later and have 133 onwards, two for each.
TEST(KeyMappingTest, FunctionKeysWithEachModifier) {
  // The last field picks the block of scan codes: 0 for the key alone, 1 for Shift, 2 for Ctrl, 3
  // for Alt.
  struct Row {
    const char* prefix;
    std::uint16_t mod;
    int row;
  };
  // Where modifiers meet, Ctrl wins over Shift and Alt wins over both. Right Alt, and Alt with
  // Ctrl, count as Alt here although with letters they mean AltGr: function keys have no text to
  // type.
  const Row rows[] = {
      {"", kNone, 0},
      {"left Shift+", kLeftShift, 1},
      {"right Shift+", kRightShift, 1},
      {"left Ctrl+", kLeftCtrl, 2},
      {"right Ctrl+", kRightCtrl, 2},
      {"left Alt+", kLeftAlt, 3},
      {"right Alt+", kRightAlt, 3},
      {"Ctrl+Shift+", kLeftCtrl | kLeftShift, 2},
      {"Alt+Shift+", kLeftAlt | kLeftShift, 3},
      {"Alt+Ctrl+", kLeftAlt | kLeftCtrl, 3},
      {"Num Lock, ", kNumLock, 0},
  };
  // The blocks for Shift, Ctrl and Alt lie back to back, 84 to 93, 94 to 103 and 104 to 113, which
  // leaves no room in them for F11 and F12.
  const int firstOfRow[] = {59, 84, 94, 104};
  std::vector<Case> cases;
  for (const Row& row : rows) {
    for (int n = 1; n <= 12; ++n) {
      // Ctrl+F3 is 94 + 3 - 1 = 96. Shift+F11 is 133 + 2 + 0 = 135, and Alt+F12 is 133 + 6 + 1 =
      // 140, the highest of all.
      const int scan = n <= 10 ? firstOfRow[row.row] + n - 1 : 133 + 2 * row.row + n - 11;
      // SDL numbers F1 to F12 without a gap, both as symbols and as scan codes, so adding n - 1
      // reaches the right key. The brackets make the right-hand side a string before the prefix is
      // joined to it.
      cases.push_back({row.prefix + ("F" + std::to_string(n)), SDLK_F1 + n - 1,
                       static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + n - 1), row.mod,
                       Ext(static_cast<std::uint8_t>(scan))});
    }
  }
  ExpectAll(cases);
}

// The PC's scan codes run along the rows of letters: Q from 16, A from 30, Z from 44. Ctrl with
// a letter is its place in the alphabet; Alt is the scan code; right Alt is AltGr and types, as
// do Ctrl with Alt and the mode key (AltGr as some systems report it), whatever else is held.
TEST(KeyMappingTest, LettersWithEachModifier) {
  // The order of letters within a row carries meaning here, because the position gives the scan
  // code.
  const std::pair<std::string_view, int> keyboardRows[] = {
      {"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  std::vector<Case> cases;
  for (const auto& [letters, firstScan] : keyboardRows) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const char letter = letters[i];
      // One letter has two numbers: its place in the alphabet and its place on the keyboard. For k
      // the index is 10, so Ctrl gives 11; it is the eighth key of the row that starts at 30, so
      // Alt gives 37.
      const int index = letter - 'a';
      // SDL's symbols and scan codes for letters both run alphabetically, so the same index serves
      // for both, unlike the PC's scan codes.
      const SDL_Keycode sym = SDLK_a + index;
      const auto scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + index);
      const KeyMapping ctrl = Char(static_cast<std::uint8_t>(index + 1));
      const KeyMapping alt = Ext(static_cast<std::uint8_t>(firstScan + i));
      const std::string name(1, letter);
      cases.push_back({name, sym, scancode, kNone, kText});
      cases.push_back({"Shift+" + name, sym, scancode, kLeftShift, kText});
      cases.push_back({"left Ctrl+" + name, sym, scancode, kLeftCtrl, ctrl});
      cases.push_back({"right Ctrl+" + name, sym, scancode, kRightCtrl, ctrl});
      cases.push_back({"Ctrl+Shift+" + name, sym, scancode, kRightCtrl | kRightShift, ctrl});
      cases.push_back({"Alt+" + name, sym, scancode, kLeftAlt, alt});
      cases.push_back({"Alt+Shift+" + name, sym, scancode, kLeftAlt | kRightShift, alt});
      cases.push_back({"AltGr+" + name, sym, scancode, kRightAlt, kText});
      // Some systems report AltGr as Ctrl with Alt, so the pair must not be taken for a shortcut;
      // otherwise characters typed with AltGr would be lost.
      cases.push_back({"Ctrl+Alt+" + name, sym, scancode, kRightCtrl | kLeftAlt, kText});
      cases.push_back({"AltGr as the mode key+" + name, sym, scancode, KMOD_MODE, kText});
      // The mode key has to win over Ctrl and, in the next case, over Alt, each of which alone
      // would turn the letter into a keystroke.
      cases.push_back(
          {"AltGr as the mode key+Ctrl+" + name, sym, scancode, KMOD_MODE | kLeftCtrl, kText});
      cases.push_back(
          {"AltGr as the mode key+Alt+" + name, sym, scancode, KMOD_MODE | kLeftAlt, kText});
    }
  }
  ExpectAll(cases);
}

// Alt with the top row: 1..9 from 120 and 0 last, by the key's place, whatever the layout
// types there; a Czech layout types ě on the 2.
TEST(KeyMappingTest, TopRowWithAltAndCzechLetters) {
  std::vector<Case> cases;
  // The 0 stands last, as on the keyboard and in SDL's scan codes, so the position i is right for
  // both: the 0 is at 9 and gives 120 + 9 = 129.
  const std::string_view digits = "1234567890";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::string name(1, digits[i]);
    // For a key that types a plain character, SDL's symbol is the character's own code.
    const SDL_Keycode sym = digits[i];
    const auto scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i);
    cases.push_back({name, sym, scancode, kNone, kText});
    cases.push_back(
        {"Alt+" + name, sym, scancode, kLeftAlt, Ext(static_cast<std::uint8_t>(120 + i))});
    // Ctrl with a digit has no control code here and must not be turned into one.
    cases.push_back({"Ctrl+" + name, sym, scancode, kLeftCtrl, kText});
  }
  // Beyond ASCII the symbol is the Unicode code point, here that of ě.
  constexpr SDL_Keycode kSmallECaron = 0x011B;
  cases.push_back({"ě types text", kSmallECaron, SDL_SCANCODE_2, kNone, kText});
  cases.push_back({"Shift+ě types text", kSmallECaron, SDL_SCANCODE_2, kLeftShift, kText});
  // The symbol is no digit, so the answer can only come from the key's place: the second of the
  // row, 120 + 1 = 121.
  cases.push_back({"Alt+ě is Alt+2", kSmallECaron, SDL_SCANCODE_2, kLeftAlt, Ext(121)});
  // Ctrl falls back on the key's place only for letters, as with the Cyrillic J; this place holds
  // a digit, so no keystroke results.
  cases.push_back(
      {"Ctrl+ě is left to the text input", kSmallECaron, SDL_SCANCODE_2, kLeftCtrl, kText});
  cases.push_back({"AltGr+ě types text", kSmallECaron, SDL_SCANCODE_2, kRightAlt, kText});
  ExpectAll(cases);
}

}  // namespace
}  // namespace platform::sdl
