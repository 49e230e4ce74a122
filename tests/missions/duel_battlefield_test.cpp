// The duel's battlefield: the fresh values of a duel, the random hill and wind, what is drawn,
// and the wind indicator.
#include "missions/duel_battlefield.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>

#include "platform/graphics.h"
#include "platform/random.h"
#include "support/edition.h"
#include "tests/missions/duel_fixture.h"

namespace {

using DuelBattlefieldTest = DuelTest;

TEST(WindIndicatorTest, RightwardsWithAnArrowAfterLeftwardsBefore) {
  const struct {
    int wind;
    const char* text;
  } cases[] = {{0, "0->"}, {2, "2->"}, {3, "3->"}, {-1, "<-1"}, {-4, "<-4"}};
  for (const auto& c : cases)
    EXPECT_EQ(WindIndicator(static_cast<std::int8_t>(c.wind)), c.text) << c.wind;
}

TEST_F(DuelBattlefieldTest, EachDuelStartsAfresh) {
  game.usLives = 1;
  game.iraqLives = 5;
  game.usAngle = 1.2;
  game.iraqPower = 7;
  StartDuel();
  EXPECT_EQ(game.usLeaderX, 6);
  EXPECT_EQ(game.iraqLeaderX, 578);
  EXPECT_EQ(game.usLives, 3);
  EXPECT_EQ(game.iraqLives, 3);
  EXPECT_EQ(game.usAngle, 0);
  EXPECT_EQ(game.iraqAngle, std::numbers::pi);
  EXPECT_EQ(game.usPower, 30);
  EXPECT_EQ(game.iraqPower, 30);
}

// Over many duels the ridge's three heights take 300 .. 399, the wind every value of -4 .. 3
// and either side the first turn; the ends of the hill stay put.
TEST_F(DuelBattlefieldTest, HillWindAndFirstTurnAreDrawnAtRandom) {
  std::set<int> winds, heights;
  std::set<bool> firsts;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    rnd::SetSeed(seed);
    StartDuel();
    winds.insert(game.wind);
    firsts.insert(game.usTurn);
    EXPECT_EQ(game.hillPoints[0].X, 70);
    EXPECT_EQ(game.hillPoints[0].Y, 400);
    EXPECT_EQ(game.hillPoints[4].X, 570);
    EXPECT_EQ(game.hillPoints[4].Y, 400);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(game.hillPoints[i].X, 110 + 110 * i);
      heights.insert(game.hillPoints[i].Y);
    }
  }
  EXPECT_EQ(winds, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(firsts.size(), 2u);
  EXPECT_EQ(*heights.begin(), 300);
  EXPECT_EQ(*heights.rbegin(), 399);
}

// Sky down to row 400, the sandy hill and ground in the interleave pattern, the leaders at
// their places and the wind under "vítr" in light cyan.
TEST_F(DuelBattlefieldTest, BattlefieldIsDrawnWithLeadersAndWind) {
  rnd::SetSeed(7);
  StartDuel();
  const Screen s = Now();
  EXPECT_EQ(At(s, 320, 100), 3);
  EXPECT_EQ(At(s, 639, 399), 3);
  // The ground: yellow and black in the interleave pattern over the whole of its last row.
  int yellow = 0, black = 0;
  for (int x = 0; x < 640; ++x) {
    yellow += At(s, x, 479) == 14;
    black += At(s, x, 479) == 0;
  }
  EXPECT_GT(yellow, 200);
  EXPECT_EQ(yellow + black, 640);
  // The middle of the ridge: sky just above it, sand in every row below it (the pattern leaves
  // two pixels of four black in each row).
  const int ridge = game.hillPoints[2].Y;
  EXPECT_EQ(At(s, 330, ridge - 2), 3);
  for (int y = ridge + 3; y < 400; ++y) {
    int sand = 0;
    for (int x = 328; x < 332; ++x) sand += At(s, x, y) == 14;
    EXPECT_EQ(sand, 2) << y;
  }
  // The leaders' pictures: not sky in their squares.
  int usPainted = 0, iraqPainted = 0;
  for (int y = 345; y < 405; ++y) {
    for (int x = 0; x < 60; ++x) {
      usPainted += At(s, 6 + x, y) != 3;
      iraqPainted += At(s, 578 + x, y) != 3;
    }
  }
  EXPECT_GT(usPainted, 600);
  EXPECT_GT(iraqPainted, 600);
  // "vítr" and the wind, light cyan on cyan boxes from (290, 1) and (290, 11).
  int light = 0;
  for (int y = 1; y <= 18; ++y) {
    for (int x = 290; x <= 290 + 32; ++x) {
      light += At(s, x, y) == 11;
      EXPECT_TRUE(At(s, x, y) == 11 || At(s, x, y) == 3) << x << ',' << y;
    }
  }
  EXPECT_GT(light, 30);
}

}  // namespace
