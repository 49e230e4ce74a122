// Keys of the script: names and characters to the keystrokes the keyboard buffer takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keystroke.h"

namespace replay {

// A character as typed: its code page 852 code; nullopt when the code page has none.
std::optional<kbd::Keystroke> KeyForCharacter(char32_t ch);

// A key name of the script: one character (UTF-8), or a named key without regard to case
// (Enter, Esc, Space, Backspace, Tab, Home, End, Insert, Delete, PageUp, PageDown, Up, Down,
// Left, Right, F1..F12), Ctrl+<letter>, Alt+<letter>, Alt+<digit>, Shift+Tab, and Shift+,
// Ctrl+ or Alt+ with F1..F12. Nullopt for anything else.
std::optional<kbd::Keystroke> KeyForName(std::string_view name);

// A name of the script for the keystroke: KeyForName gives it back (with the same character
// code, or the same extended code); nullopt for a keystroke no key name makes.
std::optional<std::string> KeyName(const kbd::Keystroke& key);

// The characters of a UTF-8 text; nullopt when it is malformed.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

}  // namespace replay
