#include "platform/sdl/key_mapping.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace platform::sdl {
namespace {

KeyMapping Char(std::uint8_t code) { return {KeyEffect::kKeystroke, kbd::CharKey(code)}; }
KeyMapping Ext(std::uint8_t scan) { return {KeyEffect::kKeystroke, kbd::ExtendedKey(scan)}; }
const KeyMapping kText{};  // left to the text input that follows
const KeyMapping kFullscreen{KeyEffect::kToggleFullscreen, {}};

struct Case {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  std::uint16_t mod;
  KeyMapping expected;
};

TEST(KeyMappingTest, KeysBecomeTheBiosKeystrokes) {
  const Case cases[] = {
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
      {"AltGr+q types text", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, kText},
      {"Ctrl+Alt+e is AltGr and types text", SDLK_e, SDL_SCANCODE_E, KMOD_LCTRL | KMOD_LALT,
       kText},
      {"Alt alone", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, kText},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapKeyDown(c.sym, c.scancode, c.mod), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform::sdl
