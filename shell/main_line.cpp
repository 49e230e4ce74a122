#include "missions/duel.h"
#include "missions/iraq_mission.h"
#include "missions/usa_mission.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "shell/hall_of_fame.h"
#include "shell/main_line.h"
#include "shell/main_menu.h"
#include "shell/progress_at_start.h"
#include "shell/startup_cheat.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "support/edition.h"
#include "support/sound_switch.h"
#include "support/support_start.h"
#include "toolkit/mouse.h"
#include "toolkit/startup_check.h"

void KelvoMain(Edition edition) {
  // Each module starts fresh: the clock seeds the generator, the pointer counts as hidden.
  SetEdition(edition);
  ResetGameState();
  BindSoundSwitch(&game.soundOn);
  StartSupport();
  ResetMouseLayer();

  con::ClrScr();
  ReadProgressFile();
  StartupCheck(StartupChecks{}, game.lastKey);
  game.crosshairSave = heap::GetMem(gfx::ImageSize(0, 0, 30, 30));
  OfferStartupCheat();
  game.activeSlots = 1;
  game.mission = Mission::None;
  RunMainMenu();

  gfx::ClearDevice();
  LoadSprite(game.smallFlashSprite, "mvybv.omo");
  LoadSprite(game.smallBlastSprite, "mvyb.omo");
  game.playerDown = false;
  switch (game.mission) {
    case Mission::Iraq:
      PlayIraqMission();
      break;
    case Mission::Usa:
      PlayUsaMission();
      break;
    case Mission::Duel:
      PlayDuel();
      break;
    case Mission::None:
      break;
  }

  // The duel, the machine gun and the menu cheat keep a run out of the hall of fame.
  if (game.mission != Mission::Duel && !game.machineGun && game.progress != kAllOpened)
    ShowHallOfFame();
  gfx::CloseGraph();
}
