// What a key pressed in the page means to the game: the BIOS keystroke it makes, or the page's
// own Alt+Enter. The browser tells each key down twice over: `code`, the key's place on a US
// keyboard ("KeyA", "Digit1", "F5", "Numpad7"), and `key`, what it means on the player's layout
// with its modifiers ("a", "ř", "Enter", "Home", "Dead"). Characters come from `key`, so that
// Czech letters arrive from any layout; Ctrl and Alt combinations come from the layout's letter,
// else from `code`, so that they work on any layout too.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/key_effect.h"

namespace platform::web {

struct KeyModifiers {
  bool shift = false, ctrl = false, alt = false;
  bool altGraph = false;  // AltGr; browsers on some systems report it as Ctrl with Alt instead
};

// A key going down (or repeating). `key` is UTF-8.
KeyMapping MapDomKey(std::string_view code, std::string_view key, KeyModifiers mods);

}  // namespace platform::web
