// The progress file kelvo.cfg in the per-user configuration directory: three lines with the
// crosshair colour, the sound switch (1 or 0) and the progress, each ending in CR LF.
#pragma once

#include <string>

std::string ProgressFilePath();

// Start-up: takes the stored values into the game-state record, or the defaults (colour 15,
// progress 0, sound as it is) when there is no file, which is then created. A stored progress
// of 3 is the menu cheat's mark: it is reset to 0, saved, and a warning plays on the text
// screen until a key or a mouse button.
void ReadProgressFile();
// Rewrites the file from the record; silent when it cannot be written.
void WriteProgressFile();
