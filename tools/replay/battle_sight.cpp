/*
 * Turns the game's global state into one aim point for the built-in player, or into a sight with
 * no target. Helicopters come before tanks, and only a tank sets the tank flag, by which a bot
 * that spares tanks holds its fire. Both searches pass over whatever is not drawn yet, and they
 * read the game without changing it.
 */
#include "tools/replay/battle_sight.h"

#include "sprites/game_state.h"

namespace replay {

namespace {

// A near helicopter this old fires within a few ticks.
constexpr int kAboutToFireAge = 17;
// Added to both coordinates of a target: a tank at 100, 60 is aimed at 115, 75.
constexpr int kVehicleCentre = 15;
constexpr int kWeakPointCentre = 5;

// A vehicle is drawn from its first advance on.
bool Drawn(const Tank& tank) { return tank.Alive && tank.Y > kHorizonY; }
bool Drawn(const Helicopter& helicopter) { return helicopter.Alive && helicopter.Age > 0; }

const Helicopter* OldestHelicopter(bool nearAndAboutToFire) {
  const Helicopter* oldest = nullptr;
  for (int i = 0; i < game.activeSlots && i < kTargetSlots; ++i) {
    const Helicopter& helicopter = game.helicopters[i];
    if (!Drawn(helicopter)) continue;
    if (nearAndAboutToFire && (helicopter.Far || helicopter.Age < kAboutToFireAge)) continue;
    // When ages are equal, the lowest slot wins.
    if (oldest == nullptr || helicopter.Age > oldest->Age) oldest = &helicopter;
  }
  return oldest;
}

const Tank* ClosestTank() {
  const Tank* closest = nullptr;
  for (int i = 0; i < game.activeSlots && i < kTargetSlots; ++i) {
    const Tank& tank = game.tanks[i];
    if (Drawn(tank) && (closest == nullptr || tank.Y > closest->Y)) closest = &tank;
  }
  return closest;
}

BotSight Aim(int x, int y) { return {true, true, x, y}; }

}  // namespace

BotSight BattleSight() {
  switch (game.battleLoop) {
    case BattleLoop::None:
      return {};
    case BattleLoop::Boss:
      for (const WeakPoint& point : game.weakPoints)
        if (!point.Destroyed) return Aim(point.X + kWeakPointCentre, point.Y + kWeakPointCentre);
      return {true, false, 0, 0};
    case BattleLoop::Battle:
      break;
  }
  // Two passes, so that a near helicopter aged 17 goes before a far one aged 30.
  const Helicopter* helicopter = OldestHelicopter(true);
  if (helicopter == nullptr) helicopter = OldestHelicopter(false);
  if (helicopter != nullptr)
    return Aim(helicopter->X + kVehicleCentre, helicopter->Y + kVehicleCentre);
  if (const Tank* tank = ClosestTank()) {
    BotSight sight = Aim(tank->X + kVehicleCentre, tank->Y + kVehicleCentre);
    sight.tank = true;
    return sight;
  }
  return {true, false, 0, 0};
}

}  // namespace replay
