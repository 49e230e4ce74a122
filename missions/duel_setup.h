// The set-up screen before every duel: the story, the picture and the choice of who plays
// each side.
#pragma once

// Draws the screen and waits for the start (Space or a left click on START), flipping usHuman
// and iraqHuman with their check boxes; F1 shows the help, a right click explains a control,
// and any other key ends the program at once. Returns with the driver's pointer hidden.
void RunDuelSetup();
