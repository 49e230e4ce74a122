// The info popup: one line of white text in a yellow-framed brown box, shown until the next
// key or click. The explanations of right clicks, short verdicts and the windows' memory
// message use it.
#pragma once

#include <cstdint>
#include <string>

// Centres the popup on (x, y), moved inside the screen, in the current font and size. Waits
// for a key or a mouse button and leaves both for the caller; restores the screen and shows
// the pointer. Without memory for its save buffer it shows nothing and returns at once.
void InfoPopup(std::int16_t x, std::int16_t y, const std::string& text);
