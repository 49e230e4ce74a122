// The leaders' duel: grenades over the hill in the wind, as often as the players like.
#pragma once

// From the set-up screen to the winner, again while the players want another duel; the choice
// of person or computer for each side is kept from one duel to the next. Returns when they
// decline, or ends the program.
void PlayDuel();

// Loads the two leaders, the corpse and the grenade into their sprite buffers.
void LoadDuelSprites();
