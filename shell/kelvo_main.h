// The game's entry: one run from the start-up to the end.
#pragma once

#include <string>

enum class Edition { Kelvo, KelvoBhc };

// Plays one run of the given edition on the current platform run. Ends by returning (exit
// code 0) or through platform::Halt.
void KelvoMain(Edition edition);

// The game-state record and the mouse layer's variables as "name=value" lines, in the names of
// the code (for the replay runner's `state` command).
std::string GameStateReport();
