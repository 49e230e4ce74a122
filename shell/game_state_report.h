// The game-state record for a reader outside the game.
#pragma once

#include <string>

// The game-state record and the mouse layer's variables as "name=value" lines, in the names of
// the code (for the replay runner's `state` command).
std::string GameStateReport();
