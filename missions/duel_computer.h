// The computer's play in the duel: an opening aim chosen by the wind, and after every throw a
// correction from where the grenade ended. The corrections know no limits of angle or strength.
#pragma once

// For each side that the computer plays, the opening angle and strength for `wind`.
void PresetComputerAims();

// The computer's turn for the side to move: the throw at once with its current aim, then the
// aim corrected for its next turn.
void PlayComputerTurn();

// The correction of the side to move from grenadeX, grenadeBurst and leaderHit of its last throw.
void CorrectComputerAim();
