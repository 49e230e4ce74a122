// The mission for Iraq: guard the palace against tanks, helicopters and the bomber.
#pragma once

// Returns when the mission is over, or ends the program.
void PlayIraqMission();
