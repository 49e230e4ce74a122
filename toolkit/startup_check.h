// The start-up hardware check on the text screen, the logo screen and the graphics start.
#pragma once

#include <cstdint>

// Reports the display adapter, and with the switches the mouse driver (resetting it), the
// driver file EGAVGA.BGI and the graphics detection. After a bad finding it asks whether to
// go on: the key is read into `lastKey`, and anything but A or a ends the program. Then the
// logo screen (with `showLogo`) and the graphics start (with `checkGraphics`); when the
// graphics cannot start, says so on the text screen and ends the program.
void StartupCheck(bool checkGraphics, bool checkMouse, bool showLogo, std::uint8_t& lastKey);
