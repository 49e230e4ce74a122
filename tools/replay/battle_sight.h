// What the built-in player sees of the game: the most urgent live target of the battle or the
// boss phase, from the game-state record.
#pragma once

#include "tools/replay/bot.h"

namespace replay {

// Outside the battle loops, nothing. In the battle: a near helicopter about to fire, else the
// oldest helicopter, else the tank closest to getting through; only what is drawn on the screen
// counts. In the boss phase: the first intact weak point.
BotSight BattleSight();

}  // namespace replay
