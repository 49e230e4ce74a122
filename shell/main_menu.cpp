#include "shell/main_menu.h"

#include "sprites/game_state.h"

// Until the title screen and the menu are built, every run plays the mission for Iraq.
void RunMainMenu() { game.mission = 1; }
