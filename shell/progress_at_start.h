// The progress file at start-up.
#pragma once

// Takes the stored values into the game-state record, or the defaults (colour 15, progress 0,
// sound as it is) when there is no file, which is then created. A stored progress of 3 is the
// menu cheat's mark: it is reset to 0, saved, and a warning plays on the text screen until a
// key or a mouse button.
void ReadProgressFile();
