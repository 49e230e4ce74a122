// The leaders' duel: grenades over the hill in the wind, as often as the players like.
#pragma once

// Returns when the mission is over, or ends the program.
void PlayDuel();
