// The grenade throw over painted test landscapes, with plain coloured pictures for the leaders,
// the corpse, the grenade and the flashes, so every put shows exactly where it went: the aim
// line, the worked flights step by step, the probe, the explosion with its tones and crater,
// the hit zones and the last life.
#include "sprites/grenade_throw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSky = 3;
constexpr int kGrenade = 2, kSmallFlash = 14, kBigFlash = 12, kUsLeader = 1, kIraqLeader = 5,
              kCorpse = 4, kGround = 6;

struct Corner {
  int x, y;
  bool operator==(const Corner&) const = default;
};

class GrenadeThrowTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    ResetGameState();
    game.grenadeSprite = Picture(30, kGrenade);
    game.smallFlashSprite = Picture(30, kSmallFlash);
    game.bigFlashSprite = Picture(60, kBigFlash);
    game.usLeaderSprite = Picture(60, kUsLeader);
    game.iraqLeaderSprite = Picture(60, kIraqLeader);
    game.corpseSprite = Picture(60, kCorpse);
    game.usLeaderX = 6;
    game.iraqLeaderX = 578;
    game.usLives = 3;
    game.iraqLives = 3;
    Sky();
  }

  // A square picture of one colour, taken from the screen into a heap block.
  static SpriteBuffer Picture(int size, int colour) {
    gfx::SetFillStyle(gfx::kSolidFill, colour);
    gfx::Bar(0, 0, size - 1, size - 1);
    auto* block = static_cast<SpriteBuffer>(heap::GetMem(gfx::ImageBytes(size, size)));
    gfx::GetImage(0, 0, size - 1, size - 1, block);
    return block;
  }

  static void Sky() {
    gfx::SetFillStyle(gfx::kSolidFill, kSky);
    gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
  }
  // Solid ground from `row` down.
  static void Ground(int row) {
    gfx::SetFillStyle(gfx::kSolidFill, kGround);
    gfx::Bar(0, row, gfx::kMaxX, gfx::kMaxY);
  }

  void Aim(bool us, double angle, int power, int wind = 0) {
    game.usTurn = us;
    (us ? game.usAngle : game.iraqAngle) = angle;
    (us ? game.usPower : game.iraqPower) = static_cast<std::int16_t>(power);
    game.wind = static_cast<std::int8_t>(wind);
  }

  // The grenade's corner during each of the first `steps` steps: the flight waits 50 ms after
  // each step, so the middle of each wait sees that step's place. The screen of each step too.
  void Follow(int steps) {
    const std::uint64_t start = Host().NowUs();
    for (int k = 0; k < steps; ++k) {
      Host().At(start + (50 * k + 25) * kMs, [this] {
        corners_.push_back({game.grenadeX, game.grenadeY});
        screens_.push_back(Now());
      });
    }
  }

  std::uint64_t ThrowAndTime() {
    const std::uint64_t start = Host().NowUs();
    ThrowGrenade();
    return (Host().NowUs() - start) / kMs;
  }

  static bool AllColour(const Screen& s, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (At(s, x, y) != colour) return false;
      }
    }
    return true;
  }

  std::vector<Corner> corners_;
  std::vector<Screen> screens_;
};

TEST_F(GrenadeThrowTest, NearestRoundsHalvesAwayFromZero) {
  const std::pair<double, int> cases[] = {{2.5, 3},  {-2.5, -3},  {0.5, 1},      {-0.5, -1},
                                          {1.49, 1}, {-1.51, -2}, {21.2132, 21}, {0, 0}};
  for (const auto& [v, expected] : cases) EXPECT_EQ(Nearest(v), expected) << v;
}

// From the hand, as long as the power, towards the throw; drawn again in sky it is gone.
TEST_F(GrenadeThrowTest, AimLineStartsAtTheHandAndErasesInSky) {
  const struct {
    bool us;
    double angle;
    int power;
    Corner from, to, beyond;
  } cases[] = {
      {true, kPi / 4, 30, {66, 370}, {87, 349}, {88, 348}},
      {false, kPi, 30, {578, 370}, {548, 370}, {547, 370}},
      {true, kPi / 2, 150, {66, 370}, {66, 220}, {66, 219}},
      {false, 3 * kPi / 4, 20, {578, 370}, {564, 356}, {563, 355}},
  };
  for (const auto& c : cases) {
    Aim(c.us, c.angle, c.power);
    DrawAimLine(15);
    Screen s = Now();
    EXPECT_EQ(At(s, c.from.x, c.from.y), 15) << c.power;
    EXPECT_EQ(At(s, c.to.x, c.to.y), 15) << c.power;
    EXPECT_EQ(At(s, c.beyond.x, c.beyond.y), kSky) << c.power;
    DrawAimLine(kSky);
    EXPECT_TRUE(AllColour(Now(), 0, 0, gfx::kMaxX, gfx::kMaxY, kSky)) << c.power;
  }
}

// π/4 at 30 without wind: the start velocity (21, -21), the top at the sixth step. On open sky
// the grenade comes down past the bottom, where the probe reads nothing but 0: it bursts there.
TEST_F(GrenadeThrowTest, QuarterPiAtThirtyRisesSixStepsAndFallsThroughTheBottom) {
  Aim(true, kPi / 4, 30);
  gfx::PutPixel(96, 405, 15);  // marks on the corners of the place it starts from
  gfx::PutPixel(66, 375, 15);
  Follow(15);
  const std::uint64_t ms = ThrowAndTime();
  const std::vector<Corner> first(corners_.begin(), corners_.begin() + 7);
  EXPECT_EQ(
      first,
      (std::vector<Corner>{
          {87, 354}, {108, 337}, {129, 324}, {150, 315}, {171, 310}, {192, 309}, {213, 312}}));
  // Each step puts the grenade at its corner and has wiped the 31×31 square of the last.
  EXPECT_TRUE(AllColour(screens_[0], 87, 354, 116, 383, kGrenade));
  EXPECT_EQ(At(screens_[0], 86, 374), kSky);
  EXPECT_EQ(At(screens_[0], 96, 405), kSky);
  EXPECT_EQ(At(screens_[0], 66, 375), kSky);
  EXPECT_EQ(At(screens_[6], 192, 309), kSky);
  EXPECT_TRUE(AllColour(screens_[6], 213, 312, 242, 341, kGrenade));
  // 14 steps over open sky; the 15th at (381, 480) probes off the screen and explodes.
  ASSERT_EQ(corners_.size(), 15u);
  EXPECT_EQ(corners_[13], (Corner{360, 445}));
  EXPECT_EQ(game.grenadeX, 381);
  EXPECT_EQ(game.grenadeY, 480);
  EXPECT_TRUE(game.grenadeBurst);
  EXPECT_FALSE(game.leaderHit);
  EXPECT_EQ(ms, 15 * 50u + 200u);
}

// π at 30: level first, then 4, 8, 12 … lower each step, 30 to the left.
TEST_F(GrenadeThrowTest, PiAtThirtyGoesLevelThenDropsByFourMoreEachStep) {
  Aim(false, kPi, 30);
  Follow(5);
  ThrowGrenade();
  ASSERT_GE(corners_.size(), 5u);
  const std::vector<Corner> first(corners_.begin(), corners_.begin() + 5);
  EXPECT_EQ(first,
            (std::vector<Corner>{{518, 375}, {488, 379}, {458, 387}, {428, 399}, {398, 415}}));
}

// The wind is added after each step. A grenade that passes the side edges above the top edge
// has left the field: no burst, no hit, its corner left outside, nothing of it drawn. (Lower
// down, the probe points off the screen read 0 and it bursts at the edge.)
TEST_F(GrenadeThrowTest, AGrenadeLeavingTheFieldNeitherBurstsNorHits) {
  const struct {
    bool us;
    double angle;
    int power, wind;
    Corner end;
  } cases[] = {
      {true, kPi / 4, 100, 3, {626, -38}},
      {false, 3 * kPi / 4, 100, -4, {-33, -38}},
  };
  for (const auto& c : cases) {
    Sky();
    Aim(c.us, c.angle, c.power, c.wind);
    game.leaderHit = true;
    const std::size_t tones = Host().Tones().size();
    ThrowGrenade();
    EXPECT_EQ((Corner{game.grenadeX, game.grenadeY}), c.end) << c.us;
    EXPECT_FALSE(game.grenadeBurst) << c.us;
    EXPECT_FALSE(game.leaderHit) << c.us;
    EXPECT_EQ(Host().Tones().size(), tones) << "no explosion";
    EXPECT_TRUE(AllColour(Now(), 0, 0, gfx::kMaxX, gfx::kMaxY, kSky)) << c.us;
  }
}

// Straight up with 100: above the top edge nothing is drawn and nothing stops it; it comes
// back down, through the notch its start left in the ground, and bursts below the field.
TEST_F(GrenadeThrowTest, AboveTheTopEdgeTheGrenadeFliesOnUnseenAndComesBack) {
  Ground(400);
  PutSprite(6, 345, game.usLeaderSprite);
  Aim(true, kPi / 2, 100);
  Follow(10);
  ThrowGrenade();
  ASSERT_GE(corners_.size(), 10u);
  EXPECT_EQ(corners_[3], (Corner{66, -1}));
  EXPECT_LT(corners_[9].y, 0);
  int grenade = 0;
  for (int x = 0; x < gfx::kWidth; ++x) {
    for (int y = 0; y < 60; ++y) grenade += At(screens_[3], x, y) == kGrenade;
  }
  EXPECT_EQ(grenade, 0);
  EXPECT_TRUE(game.grenadeBurst);
  EXPECT_EQ(game.grenadeX, 66);
  EXPECT_EQ(game.grenadeY, 479);
  EXPECT_EQ(game.usLives, 3);
}

// The explosion: 30 Hz with the small flash, 20 Hz with the big one, 100 ms each, then
// silence and a crater of 61×61 pixels of sky; no tone with sound off.
TEST_F(GrenadeThrowTest, ExplosionSoundsTwoTonesAndDigsACrater) {
  for (bool sound : {true, false}) {
    Sky();
    Ground(400);
    game.soundOn = sound;
    Aim(true, 0, 200);  // bursts on its first step, at (266, 375)
    const std::size_t before = Host().Tones().size();
    Screen small{}, big{};
    const std::uint64_t start = Host().NowUs();
    Host().At(start + 100 * kMs, [&] { small = Now(); });
    Host().At(start + 200 * kMs, [&] { big = Now(); });
    ThrowGrenade();
    EXPECT_TRUE(AllColour(small, 266, 375, 295, 404, kSmallFlash));
    EXPECT_TRUE(AllColour(big, 251, 360, 310, 419, kBigFlash));
    std::vector<std::pair<std::uint64_t, int>> tones;
    for (std::size_t i = before; i < Host().Tones().size(); ++i)
      tones.push_back({(Host().Tones()[i].atUs - start) / kMs, Host().Tones()[i].hz});
    if (sound) {
      EXPECT_EQ(tones, (std::vector<std::pair<std::uint64_t, int>>{{50, 30}, {150, 20}, {250, 0}}));
    } else {
      EXPECT_TRUE(tones.empty());
    }
    const Screen after = Now();
    EXPECT_TRUE(AllColour(after, 251, 360, 311, 420, kSky));
    EXPECT_EQ(At(after, 250, 410), kGround);
    EXPECT_EQ(At(after, 312, 410), kGround);
    EXPECT_EQ(At(after, 280, 421), kGround);
    EXPECT_TRUE(game.grenadeBurst);
    EXPECT_FALSE(game.leaderHit);
  }
}

// Flat throws onto solid ground burst on their first step at 66 + power (US) or 548 − power
// (Iraqi), row 375; lower ground lets them fall further. Power 0 falls through the square its
// start wiped and bursts two steps lower. The US zone is tested first and
// asks nobody who threw; the edges of the zones are strict.
TEST_F(GrenadeThrowTest, HitZonesTakeALifeUsPresidentFirst) {
  const struct {
    bool us;
    int power, groundRow, iraqLeaderX;
    Corner burst;
    int usLives, iraqLives;
  } cases[] = {
      {true, 0, 400, 578, {66, 387}, 2, 3},     // power 0: the thrower's own life
      {true, 4, 400, 578, {70, 375}, 2, 3},     // last column of the US zone
      {true, 5, 400, 578, {71, 375}, 3, 3},     // just beside the US president
      {true, -94, 400, 578, {-28, 375}, 2, 3},  // bursting off the left edge
      {true, -95, 400, 578, {-29, 375}, 3, 3},
      {false, 4, 400, 578, {544, 375}, 3, 2},
      {false, 5, 400, 578, {543, 375}, 3, 3},
      {false, -94, 400, 578, {642, 375}, 3, 2},  // half outside on the right
      {false, -95, 400, 578, {643, 375}, 3, 3},
      {true, 0, 424, 578, {66, 399}, 2, 3},  // lower ground, still inside
      {true, 0, 425, 578, {66, 415}, 3, 3},  // row 415 lies below the zones
      {true, 0, 400, 20, {66, 387}, 2, 3},   // both zones: only the US president's counts
  };
  for (const auto& c : cases) {
    Sky();
    Ground(c.groundRow);
    game.usLives = 3;
    game.iraqLives = 3;
    game.iraqLeaderX = static_cast<std::int16_t>(c.iraqLeaderX);
    Aim(c.us, c.us ? 0 : kPi, c.power);
    ThrowGrenade();
    EXPECT_EQ((Corner{game.grenadeX, game.grenadeY}), c.burst) << c.power;
    EXPECT_TRUE(game.grenadeBurst) << c.power;
    EXPECT_EQ(game.usLives, c.usLives) << c.power;
    EXPECT_EQ(game.iraqLives, c.iraqLives) << c.power;
    EXPECT_EQ(game.leaderHit, c.usLives + c.iraqLives == 5) << c.power;
  }
}

// A hit with lives left puts the leader back over the crater; a grenade bursting just beside
// him wipes part of his picture and leaves it so.
TEST_F(GrenadeThrowTest, HitLeaderIsPutBackAMissedOneStaysWiped) {
  const struct {
    int power;
    bool hit;
  } cases[] = {{508, true}, {474, false}};
  for (const auto& c : cases) {
    Sky();
    Ground(400);
    PutSprite(578, 345, game.iraqLeaderSprite);
    game.iraqLives = 3;
    Aim(true, 0, c.power);  // bursts at 66 + power, row 375; the crater reaches 45 further
    ThrowGrenade();
    EXPECT_EQ(game.leaderHit, c.hit) << c.power;
    const Screen s = Now();
    EXPECT_EQ(AllColour(s, 578, 345, 637, 404, kIraqLeader), c.hit) << c.power;
    if (!c.hit) {
      EXPECT_EQ(At(s, 578, 400), kSky);
      EXPECT_EQ(At(s, 637, 400), kIraqLeader);
    }
  }
}

// At the last life the counter shows a black "0" on cyan and the corpse replaces him.
TEST_F(GrenadeThrowTest, LastLifeShowsZeroAndTheCorpse) {
  const struct {
    bool us;
    int leaderX, livesX;
  } cases[] = {{true, 6, 30}, {false, 578, 600}};
  for (const auto& c : cases) {
    Sky();
    Ground(400);
    game.usLives = 1;
    game.iraqLives = 1;
    Aim(c.us, c.us ? 0 : kPi, 0);
    ThrowGrenade();
    EXPECT_EQ(c.us ? game.usLives : game.iraqLives, 0) << c.us;
    EXPECT_EQ(c.us ? game.iraqLives : game.usLives, 1) << c.us;
    const Screen s = Now();
    EXPECT_TRUE(AllColour(s, c.leaderX, 345, c.leaderX + 59, 404, kCorpse)) << c.us;
    // "0" at size 2: 16×16 pixels, black strokes on the cyan box.
    int black = 0, cyan = 0;
    for (int y = 4; y <= 20; ++y) {
      for (int x = c.livesX; x <= c.livesX + 16; ++x) {
        black += At(s, x, y) == 0;
        cyan += At(s, x, y) == kSky;
      }
    }
    EXPECT_GT(black, 40) << c.us;
    EXPECT_EQ(black + cyan, 17 * 17) << c.us;
    EXPECT_EQ(gfx::TextHeight("0"), 8) << "back to size 1";
  }
}

// Wherever the grenade ends, on or off the screen, nothing is read or written outside it (the
// sanitizer build checks), and the flight always ends.
TEST_F(GrenadeThrowTest, ExtremeThrowsEndAnywhereWithoutHarm) {
  const struct {
    bool us;
    double angle;
    int power, wind;
  } cases[] = {
      {true, 0, 549, 0},     {true, 0, 32767, 3},  {false, kPi, 32767, -4},
      {true, 1.2, 150, -4},  {false, 1.9, 150, 3}, {true, -2.0, -32768, 0},
      {true, kPi / 2, 0, 3}, {false, 0.3, 90, -4}, {true, 4.0, 60, 3},
  };
  for (const auto& c : cases) {
    Sky();
    Ground(400);
    game.usLives = 3;
    game.iraqLives = 3;
    Aim(c.us, c.angle, c.power, c.wind);
    ThrowGrenade();
    EXPECT_GE(game.usLives + game.iraqLives, 5) << "one life at most";
  }
}

}  // namespace
