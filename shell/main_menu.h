// The title screen and the main menu: a short animated title, the hidden unlock cheat, and a
// strip of push buttons for the manual, the settings and the missions that `progress` opens.
#pragma once

// Returns with `mission` of the game-state record set to 1, 2 or 3, the buttons up, no key
// waiting and the menu still on the screen. Any key pressed in the menu ends the program at
// once with exit code 0, leaving the graphics screen open.
void RunMainMenu();
