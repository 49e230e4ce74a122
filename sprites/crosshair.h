// The crosshair: the game's own pointer on the menu, battle and hall-of-fame screens. A circle
// and two crossing lines in `crosshairColour`, drawn straight into the screen over a saved copy
// of the 31×31 pixels under it (`crosshairSave` of the game-state record).
#pragma once

// Reads the mouse; when the pointer has moved, puts the old square back and draws the crosshair
// at the new place. With the mouse at rest it touches no pixel.
void MoveCrosshair();
// Saves the square around the last read pointer position and draws the crosshair there.
// Restores nothing; reads nothing.
void PlaceCrosshair();
// Puts the saved square back where the crosshair was; the position stays as it is.
void RemoveCrosshair();
