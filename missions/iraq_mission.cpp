#include "missions/iraq_mission.h"

#include "missions/battle_round.h"
#include "platform/graphics.h"
#include "sprites/battlefield.h"
#include "sprites/picture.h"

// For now the battle alone: the battlefield before the palace, then the tanks and helicopters.
void PlayIraqMission() {
  FillSky(0, 0, 639, 400);
  FillGround(0, 260, 639, 479);
  ShowPicture("Irak1.oud");
  gfx::SetColor(gfx::kLightGrey);
  gfx::Line(287, 369, 291, 369);
  FightBattle(kIraqBattle);
}
