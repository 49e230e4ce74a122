// The mission for the USA: fly against tanks and helicopters, then the palace's snipers.
#pragma once

// Returns when the mission is over, or ends the program.
void PlayUsaMission();
