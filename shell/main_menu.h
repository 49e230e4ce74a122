// The title screen and the main menu.
#pragma once

// Returns with `mission` of the game-state record set to 1, 2 or 3, or ends the program.
void RunMainMenu();
