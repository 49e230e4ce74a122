// The settings window: sixteen colour squares for the crosshair and the "zvuky" check box.
#pragma once

// Opened from the menu with its crosshair drawn. A click on a square takes that colour and
// closes the window; the box switches sound on and off; any key closes it. Returns with the
// menu's pixels back, the crosshair drawn in its (new) colour, the driver's pointer hidden, no
// button down and no key waiting. Writes nothing: the menu saves the settings.
void RunSettings();
