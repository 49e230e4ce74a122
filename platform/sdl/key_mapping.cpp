#include "platform/sdl/key_mapping.h"

#include "platform/keyboard.h"

namespace platform::sdl {

namespace {

KeyMapping Char(std::uint8_t code) { return {KeyEffect::kKeystroke, kbd::CharKey(code)}; }
KeyMapping Extended(std::uint8_t scan) { return {KeyEffect::kKeystroke, kbd::ExtendedKey(scan)}; }

// The letter a key stands for: the layout's letter when it has one, else the letter printed
// at that place on a US keyboard (so Ctrl and Alt combinations work on any layout).
int LetterIndex(SDL_Keycode sym, SDL_Scancode scancode) {
  if (sym >= SDLK_a && sym <= SDLK_z) return sym - SDLK_a;
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return scancode - SDL_SCANCODE_A;
  return -1;
}

// The navigation key of a cursor block key, or of a keypad key while Num Lock is off.
int NavigationScan(SDL_Keycode sym, SDL_Scancode scancode, bool numLock) {
  switch (sym) {
    case SDLK_HOME:
      return kbd::kHome;
    case SDLK_UP:
      return kbd::kUp;
    case SDLK_PAGEUP:
      return kbd::kPageUp;
    case SDLK_LEFT:
      return kbd::kLeft;
    case SDLK_RIGHT:
      return kbd::kRight;
    case SDLK_END:
      return kbd::kEnd;
    case SDLK_DOWN:
      return kbd::kDown;
    case SDLK_PAGEDOWN:
      return kbd::kPageDown;
    case SDLK_INSERT:
      return kbd::kInsert;
    case SDLK_DELETE:
      return kbd::kDelete;
    default:
      break;
  }
  if (numLock) return -1;
  switch (scancode) {
    case SDL_SCANCODE_KP_7:
      return kbd::kHome;
    case SDL_SCANCODE_KP_8:
      return kbd::kUp;
    case SDL_SCANCODE_KP_9:
      return kbd::kPageUp;
    case SDL_SCANCODE_KP_4:
      return kbd::kLeft;
    case SDL_SCANCODE_KP_6:
      return kbd::kRight;
    case SDL_SCANCODE_KP_1:
      return kbd::kEnd;
    case SDL_SCANCODE_KP_2:
      return kbd::kDown;
    case SDL_SCANCODE_KP_3:
      return kbd::kPageDown;
    case SDL_SCANCODE_KP_0:
      return kbd::kInsert;
    case SDL_SCANCODE_KP_PERIOD:
      return kbd::kDelete;
    default:
      return -1;
  }
}

}  // namespace

KeyMapping MapKeyDown(SDL_Keycode sym, SDL_Scancode scancode, std::uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool anyAlt = (mod & KMOD_ALT) != 0;
  const bool altGr = (mod & KMOD_RALT) != 0 || (mod & KMOD_MODE) != 0 || (ctrl && anyAlt);
  const bool alt = (mod & KMOD_LALT) != 0 && !altGr;

  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    const kbd::FunctionRow row = anyAlt  ? kbd::FunctionRow::kAlt
                                 : ctrl  ? kbd::FunctionRow::kCtrl
                                 : shift ? kbd::FunctionRow::kShift
                                         : kbd::FunctionRow::kPlain;
    return Extended(kbd::FunctionScan(sym - SDLK_F1 + 1, row));
  }
  if (const int scan = NavigationScan(sym, scancode, (mod & KMOD_NUM) != 0); scan >= 0) {
    return Extended(static_cast<std::uint8_t>(scan));
  }
  switch (sym) {
    // With any modifier: a PC's BIOS never put the key in the keyboard buffer either.
    case SDLK_PRINTSCREEN:
      return {KeyEffect::kScreenshot, {}};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (anyAlt) return {KeyEffect::kToggleFullscreen, {}};
      return Char(kbd::kEnter);
    case SDLK_ESCAPE:
      return Char(kbd::kEsc);
    case SDLK_BACKSPACE:
      return Char(kbd::kBackspace);
    case SDLK_TAB:
      return shift ? Extended(kbd::kShiftTabScan) : Char(kbd::kTab);
    default:
      break;
  }
  if (altGr) return {};
  if (const int letter = LetterIndex(sym, scancode); letter >= 0) {
    if (ctrl) return Char(static_cast<std::uint8_t>(letter + 1));
    if (alt) return Extended(kbd::kLetterScan[letter]);
    return {};
  }
  if (alt && scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    // SDL numbers the top row 1..9, 0.
    return Extended(kbd::AltDigitScan((scancode - SDL_SCANCODE_1 + 1) % 10));
  }
  return {};
}

}  // namespace platform::sdl
