// Pictures: strips of the full-screen story and result pictures, put straight onto the screen
// at their fixed places.
#pragma once

#include <string_view>

// Draws a picture strip (".ouh", ".ouu", ".oud"), a full picture (".obr": its three strips of
// the same name, top first) or a sprite file at its kind's fixed place, in copy mode. A file
// that cannot be opened gives a message at the strip's top-left and waits for a key or a
// click, which it leaves for the next reader. Keeps no memory. KELVOEN shows its own drawing of
// a picture that holds words (the cockpits' "USA1en.oud" and "usa2en.oud").
void ShowPicture(std::string_view fileName);
