// The game's entry: one run from the start-up to the end.
#pragma once

#include "support/edition.h"

// Plays one run of the given edition on the current platform run. Ends by returning (exit
// code 0) or through platform::Halt.
void KelvoMain(Edition edition);
