// The computer's play as tables: its opening aims by the wind, and the corrections after a
// throw by where the grenade ended, each rule at its thresholds.
#include "missions/duel_computer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>

#include "sprites/game_state.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(DuelComputerTest, OpeningAimsFollowTheWind) {
  const struct {
    int wind;
    double usAngle;
    int usPower;
    double iraqAngle;
    int iraqPower;
  } cases[] = {
      {3, kPi / 3, 25, 4 * kPi / 5, 35},  {2, kPi / 3, 25, 4 * kPi / 5, 35},
      {1, kPi / 4, 30, 3 * kPi / 4, 30},  {0, kPi / 4, 30, 3 * kPi / 4, 30},
      {-1, kPi / 4, 30, 3 * kPi / 4, 30}, {-2, kPi / 5, 35, 2 * kPi / 3, 25},
      {-4, kPi / 5, 35, 2 * kPi / 3, 25},
  };
  for (const auto& c : cases) {
    ResetGameState();
    game.wind = static_cast<std::int8_t>(c.wind);
    game.usAngle = 0;
    game.iraqAngle = kPi;
    game.usPower = game.iraqPower = 30;
    PresetComputerAims();
    EXPECT_DOUBLE_EQ(game.usAngle, c.usAngle) << c.wind;
    EXPECT_EQ(game.usPower, c.usPower) << c.wind;
    EXPECT_DOUBLE_EQ(game.iraqAngle, c.iraqAngle) << c.wind;
    EXPECT_EQ(game.iraqPower, c.iraqPower) << c.wind;
  }
}

// A side played by a person keeps the aim the duel gave it.
TEST(DuelComputerTest, PersonsKeepTheirOpeningAim) {
  for (bool usHuman : {true, false}) {
    ResetGameState();
    game.wind = 2;
    game.usHuman = usHuman;
    game.iraqHuman = !usHuman;
    game.usAngle = 0;
    game.iraqAngle = kPi;
    game.usPower = game.iraqPower = 30;
    PresetComputerAims();
    EXPECT_DOUBLE_EQ(game.usAngle, usHuman ? 0 : kPi / 3);
    EXPECT_EQ(game.usPower, usHuman ? 30 : 25);
    EXPECT_DOUBLE_EQ(game.iraqAngle, usHuman ? 4 * kPi / 5 : kPi);
    EXPECT_EQ(game.iraqPower, usHuman ? 35 : 30);
  }
}

// With the leaders at 6 and 578: short of 538 (US) or past 76 (Iraqi) comes first, even for a
// grenade that took the thrower's own life; then a hit; then too far, past 648 or short of -24;
// then any other burst; a grenade that left the field splits at 500 and 140.
TEST(DuelComputerTest, CorrectionsFollowWhereTheGrenadeEnded) {
  const struct {
    bool us;
    int x;
    bool burst, hit;
    double angleChange;
    int powerChange;
  } cases[] = {
      {true, 537, true, false, 0, +5},       {true, 66, true, true, 0, +5},
      {true, 538, true, false, +0.03, +2},   {true, 560, true, true, 0, 0},
      {true, 648, true, false, +0.03, +2},   {true, 649, true, false, -0.01, -2},
      {true, 649, true, true, 0, 0},         {true, 500, false, false, -0.08, -2},
      {true, -40, false, false, -0.08, -2},  {true, 501, false, false, -0.05, -4},
      {false, 77, true, false, 0, +5},       {false, 548, true, true, 0, +5},
      {false, 76, true, false, -0.03, +2},   {false, 30, true, true, 0, 0},
      {false, -24, true, false, -0.03, +2},  {false, -25, true, false, +0.01, -2},
      {false, 140, false, false, +0.08, -2}, {false, 700, false, false, +0.08, -2},
      {false, 139, false, false, +0.05, -4},
  };
  for (const auto& c : cases) {
    ResetGameState();
    game.usLeaderX = 6;
    game.iraqLeaderX = 578;
    game.usTurn = c.us;
    game.usAngle = 1.0;
    game.iraqAngle = 2.0;
    game.usPower = 40;
    game.iraqPower = 50;
    game.grenadeX = static_cast<std::int16_t>(c.x);
    game.grenadeBurst = c.burst;
    game.leaderHit = c.hit;
    CorrectComputerAim();
    const double angle = c.us ? game.usAngle - 1.0 : game.iraqAngle - 2.0;
    const int power = c.us ? game.usPower - 40 : game.iraqPower - 50;
    EXPECT_NEAR(angle, c.angleChange, 1e-12) << c.us << ' ' << c.x;
    EXPECT_EQ(power, c.powerChange) << c.us << ' ' << c.x;
    // The other side's aim stays.
    EXPECT_EQ(c.us ? game.iraqPower : game.usPower, c.us ? 50 : 40);
  }
}

// The corrections know no limits: the strength goes below 0 and the angle out of the quarter.
TEST(DuelComputerTest, CorrectionsKnowNoLimits) {
  ResetGameState();
  game.usTurn = true;
  game.iraqLeaderX = 578;
  game.usPower = 1;
  game.usAngle = 0.02;
  game.grenadeX = 600;
  game.grenadeBurst = false;
  CorrectComputerAim();
  EXPECT_EQ(game.usPower, -3);
  EXPECT_NEAR(game.usAngle, -0.03, 1e-12);
}

}  // namespace
