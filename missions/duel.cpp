/*
 * Runs duels in an outer loop until the players decline another, with an inner loop that plays at
 * least one turn and goes on while DuelGoesOn holds.
 */
#include "missions/duel.h"

#include "missions/duel_battlefield.h"
#include "missions/duel_dialogs.h"
#include "missions/duel_setup.h"
#include "missions/duel_turns.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"

void LoadDuelSprites() {
  LoadSprite(game.iraqLeaderSprite, "bralov.oso");
  LoadSprite(game.usLeaderSprite, "tarnok.oso");
  LoadSprite(game.corpseSprite, "mrtvola.oso");
  LoadSprite(game.grenadeSprite, "granat.omo");
}

void PlayDuel() {
  // The menu's explosions are never drawn again: their memory goes to the leaders.
  ReleaseSprite(game.smallBlastSprite);
  ReleaseSprite(game.blastSprite);
  LoadDuelSprites();
  // Set once, before the loop, so a side given to the computer stays with it in the next duel.
  game.iraqHuman = true;
  game.usHuman = true;
  do {
    RunDuelSetup();
    StartDuel();
    do {
      PlayDuelTurn();
    } while (DuelGoesOn());
    AnnounceWinner();
  } while (AskPlayAgain());
}
