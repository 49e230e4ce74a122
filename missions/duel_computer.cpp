#include "missions/duel_computer.h"

#include <cstdint>
#include <numbers>

#include "sprites/game_state.h"
#include "sprites/grenade_throw.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The opening aims by the wind's column: 2 or more, -1 to 1, -4 to -2. With the wind behind
// him a leader throws higher and softer, against it flatter and harder.
struct Aim {
  double angle;
  std::int16_t power;
};
constexpr Aim kUsPresets[] = {{kPi / 3, 25}, {kPi / 4, 30}, {kPi / 5, 35}};
constexpr Aim kIraqPresets[] = {{4 * kPi / 5, 35}, {3 * kPi / 4, 30}, {2 * kPi / 3, 25}};

int WindColumn() {
  if (game.wind >= 2) return 0;
  if (game.wind >= -1) return 1;
  return 2;
}

// The strength moves in 16 bits, as the game keeps it.
void AddPower(std::int16_t& power, int change) {
  power = static_cast<std::int16_t>(power + change);
}

// The US president throws to the right: short means left of the Iraqi leader.
void CorrectUs() {
  const int target = game.iraqLeaderX;
  if (game.grenadeBurst && game.grenadeX < target - 40) {
    AddPower(game.usPower, 5);
  } else if (game.grenadeBurst && game.leaderHit) {
    // A hit: the same again.
  } else if (game.grenadeBurst && game.grenadeX > target + 70) {
    AddPower(game.usPower, -2);
    game.usAngle -= 0.01;
  } else if (game.grenadeBurst) {
    game.usAngle += 0.03;
    AddPower(game.usPower, 2);
  } else if (game.grenadeX <= 500) {
    game.usAngle -= 0.08;
    AddPower(game.usPower, -2);
  } else {
    game.usAngle -= 0.05;
    AddPower(game.usPower, -4);
  }
}

// The Iraqi leader throws to the left: short means right of the US president.
void CorrectIraq() {
  const int target = game.usLeaderX;
  if (game.grenadeBurst && game.grenadeX > target + 70) {
    AddPower(game.iraqPower, 5);
  } else if (game.grenadeBurst && game.leaderHit) {
    // A hit: the same again.
  } else if (game.grenadeBurst && game.grenadeX < target - 30) {
    AddPower(game.iraqPower, -2);
    game.iraqAngle += 0.01;
  } else if (game.grenadeBurst) {
    game.iraqAngle -= 0.03;
    AddPower(game.iraqPower, 2);
  } else if (game.grenadeX >= 140) {
    game.iraqAngle += 0.08;
    AddPower(game.iraqPower, -2);
  } else {
    game.iraqAngle += 0.05;
    AddPower(game.iraqPower, -4);
  }
}

}  // namespace

void PresetComputerAims() {
  if (!game.usHuman) {
    game.usAngle = kUsPresets[WindColumn()].angle;
    game.usPower = kUsPresets[WindColumn()].power;
  }
  if (!game.iraqHuman) {
    game.iraqAngle = kIraqPresets[WindColumn()].angle;
    game.iraqPower = kIraqPresets[WindColumn()].power;
  }
}

void PlayComputerTurn() {
  ThrowGrenade();
  CorrectComputerAim();
}

void CorrectComputerAim() {
  if (game.usTurn) {
    CorrectUs();
  } else {
    CorrectIraq();
  }
}
