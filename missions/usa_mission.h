// The mission for the USA: fly against tanks and helicopters, then the palace's snipers.
#pragma once

// Returns when the mission is over, or ends the program.
void PlayUsaMission();

// After the palace fell: a victory won by cheating ends here. With the machine gun, the verdict
// and then KELVO and KELVOEN end the program at once, while KELVOBHC goes on to the run's end,
// which keeps the machine gun out of the hall of fame; after the menu's cheat, the verdict and
// the end of the program. True when the victory counts.
bool PalaceVictoryCounts();
