// What a key pressed in the window means to the game: the BIOS keystroke it makes, or the
// window's own Alt+Enter and Print Screen. Printable characters are not made here: they come as
// text input (so that any keyboard layout gives the right letter) and only keys without text, or
// keys whose modifiers change their meaning, are mapped.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <cstdint>

#include "platform/host/key_effect.h"

namespace platform::sdl {

// A key going down (or repeating) with the modifiers held. Left Alt is the Alt of Alt+letter;
// right Alt is AltGr on most layouts and so types text. Ctrl with Alt also counts as AltGr.
KeyMapping MapKeyDown(SDL_Keycode sym, SDL_Scancode scancode, std::uint16_t mod);

}  // namespace platform::sdl
