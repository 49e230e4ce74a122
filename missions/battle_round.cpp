#include "missions/battle_round.h"

#include "missions/time_of_day.h"
#include "platform/keyboard.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "support/beep.h"
#include "support/int_to_text.h"
#include "support/text_boxes.h"
#include "toolkit/mouse.h"

namespace {

// A tick lasts until the clock is more than this many hundredths past its start.
constexpr std::int32_t kTickHundredths = 40;
// A wave is 51 ticks; the raise after the fourth wave ends the battle.
constexpr std::uint8_t kTicksPerWave = 50;
constexpr std::uint8_t kMostSlots = 5;
constexpr std::uint8_t kLastWave = 4;
// The boss phase ends once the clock's second has advanced by more than this.
constexpr std::int32_t kBossSeconds = 7;

// A mouse button down, and either the latch open or the machine gun firing at every pass.
bool ShotFired() { return MouseButtonDown() && (game.buttonReleased || game.machineGun); }

void ShotSound() {
  if (game.soundOn) Beep(60, 10);
}

// The latch opens again once every button is seen up.
void ReleaseLatch() {
  if (!game.buttonReleased && !MouseButtonDown()) game.buttonReleased = true;
}

// Every target moves once a tick; an empty slot is refilled, to be drawn at the next tick.
void AdvanceTargets(const BattleProfile& profile) {
  for (int i = 0; i < game.activeSlots; ++i) {
    if (game.tanks[i].Alive) {
      AdvanceTank(game.tanks[i]);
      ShowScore(profile.Score);  // a tank that got through has just lowered the score
    } else {
      SpawnTank(game.tanks[i]);
    }
    if (game.helicopters[i].Alive) {
      AdvanceHelicopter(game.helicopters[i], profile.FiringFlyerSprite);
    } else {
      SpawnHelicopter(game.helicopters[i]);
    }
  }
}

void RaiseWave() {
  ++game.waveTicks;
  if (game.waveTicks > kTicksPerWave) {
    if (game.activeSlots < kMostSlots) ++game.activeSlots;
    game.waveTicks = 0;
  }
}

// One shot destroys every live vehicle under the pointer, in every slot.
void Shoot(const ScorePlace& place) {
  ShotSound();
  game.buttonReleased = false;
  for (int i = 0; i < game.activeSlots; ++i) {
    if (TankHit(game.tanks[i]) && game.tanks[i].Alive) {
      DestroyTank(game.tanks[i]);
      ++game.score;
      ShowScore(place);
    }
    if (HelicopterHit(game.helicopters[i]) && game.helicopters[i].Alive) {
      DestroyHelicopter(game.helicopters[i]);
      ++game.score;
      ShowScore(place);
    }
  }
}

// Shots, the crosshair and explosions until the tick's time is up or a key waits.
void ShootingPhase(const ScorePlace& place) {
  do {
    MoveCrosshair();
    if (ShotFired()) Shoot(place);
    ReleaseLatch();
    game.tickNow = ReadClock();
    if (kbd::KeyPressed()) return;
  } while (HundredthsSince(game.tickStart, game.tickNow) <= kTickHundredths);
}

bool BattleOver() {
  return kbd::KeyPressed() || game.tanksPassed > kTanksAllowed || game.playerDown ||
         game.activeSlots > kLastWave;
}

// Vehicles still in play go up in smoke for nothing, unless the battle was lost.
void ClearField() {
  RemoveCrosshair();
  if (!game.playerDown && game.tanksPassed <= kTanksAllowed) {
    for (int i = 0; i < game.activeSlots; ++i) {
      if (game.helicopters[i].Alive) DestroyHelicopter(game.helicopters[i]);
      if (game.tanks[i].Alive) DestroyTank(game.tanks[i]);
    }
  }
  ReleaseSprite(game.groundSprite);
  ReleaseSprite(game.flyerSprite);
  ReleaseSprite(game.flyerBigSprite);
}

}  // namespace

void ShowScore(const ScorePlace& place) {
  TextBox(place.X, place.Y, place.TextColour, place.BoxColour, IntToText(game.score));
}

void FightBattle(const BattleProfile& profile) {
  MouseSetLimits(profile.Left, profile.Top, profile.Right, profile.Bottom);
  PlaceCrosshair();
  LoadSprite(game.groundSprite, profile.TankSprite);
  LoadSprite(game.flyerSprite, profile.FlyerSprite);
  LoadSprite(game.flyerBigSprite, profile.NearFlyerSprite);
  PlayBattleRound(profile);
}

void PlayBattleRound(const BattleProfile& profile) {
  game.battleLoop = BattleLoop::Battle;
  game.buttonReleased = true;
  do {
    game.tickStart = ReadClock();
    AdvanceTargets(profile);
    RaiseWave();
    ShootingPhase(profile.Score);
  } while (!BattleOver());
  game.battleLoop = BattleLoop::None;
  ClearField();
}

bool ReachedBossPhase() { return game.activeSlots > kLastWave - 1; }

bool RunWeakPointPhase(const BattleProfile& profile) {
  game.battleLoop = BattleLoop::Boss;
  game.weakPointsLeft = kWeakPoints;
  game.tickStart = ReadClock();
  do {
    game.tickNow = ReadClock();
    MoveCrosshair();
    if (ShotFired()) {
      ShotSound();
      game.buttonReleased = false;
      for (WeakPoint& point : game.weakPoints)
        if (ShootWeakPoint(point, profile.WeakPointsFlash)) profile.HitMark(point);
      ShowScore(profile.Score);
    }
    ReleaseLatch();
  } while (!kbd::KeyPressed() && game.weakPointsLeft != 0 &&
           SecondsSince(game.tickStart, game.tickNow) <= kBossSeconds);
  game.battleLoop = BattleLoop::None;
  return game.weakPointsLeft == 0;
}
