// The start-up hardware check on the text screen, the logo screen and the graphics start.
#pragma once

#include <cstdint>

// What the start-up looks at and shows; the game wants all of it.
struct StartupChecks {
  bool graphics = true;  // the driver file, the graphics detection, and the graphics start
  bool mouse = true;     // the mouse driver, reset
  bool logo = true;      // the logo screen
};

// Reports the display adapter, and with the switches the mouse driver, the driver file
// EGAVGA.BGI and the graphics detection. After a bad finding it asks whether to go on: the key
// is read into `lastKey`, and anything but A or a (KELVOEN: also Y or y) ends the program.
// Then the logo screen and the graphics start; when the graphics cannot start, says so on the
// text screen and ends the program.
void StartupCheck(const StartupChecks& checks, std::uint8_t& lastKey);
