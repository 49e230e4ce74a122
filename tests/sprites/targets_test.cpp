// The targets on a battlefield of plain coloured squares: the tanks' paths and explosions, the
// helicopters' start, ages, drift, hit areas and firing, the weak points and the player being shot.
#include "sprites/targets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/sprites/battlefield_fixture.h"

namespace {

using TargetsTest = BattlefieldTest;

// The start columns show three bands: from 240 to 380 a tank rolls straight down, left of it it
// drifts left and right of it right. Over the 13 drawn advances the drift comes to 52 columns,
// four an advance: 384 ends at 436 and 236 at 184. The fourteenth advance moves Y from 338 to 344,
// which counts as through, so the tank dies without being drawn.
TEST_F(TargetsTest, TanksRollFromTheHorizonAndGetThroughOnTheirFourteenthAdvance) {
  const struct {
    int startX;
    int lastDrawnX;
  } cases[] = {{384, 436}, {380, 380}, {240, 240}, {236, 184}, {60, 8}, {536, 588}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startX);
    ResetGameState();
    // ResetGameState comes first in each case, so the crosshair's save buffer and the tank picture
    // are supplied again before anything is drawn.
    game.crosshairSave = heap::GetMem(gfx::ImageSize(0, 0, 30, 30));
    game.groundSprite = Block(Square(30, kTankColour));
    DrawBattlefield();
    // The crosshair waits at the upper right, away from the tanks' paths, with no button down.
    PointAt(600, 40, 0);
    Tank tank{static_cast<std::int16_t>(c.startX), kHorizonY, true};
    int drawn = 0, lastX = 0, lastY = 0;
    while (tank.Alive) {
      AdvanceTank(tank);
      if (tank.Alive) {
        ++drawn;
        lastX = tank.X;
        lastY = tank.Y;
        // The picture's upper left corner is at X, Y itself, so that one pixel shows whether the
        // tank was drawn at its new place.
        EXPECT_EQ(Pixel(tank.X, tank.Y), kTankColour);
      }
    }
    EXPECT_EQ(drawn, 13);
    EXPECT_EQ(lastX, c.lastDrawnX);
    EXPECT_EQ(lastY, 338);
    EXPECT_EQ(tank.Y, 344);
    EXPECT_EQ(game.tanksPassed, 1);
    // Its last picture is erased with the ground.
    EXPECT_TRUE(Ground(lastX + 10, lastY + 10));
  }
}

// Row 338 is the last one a tank is drawn on, so a single advance takes it through. The score is
// an unsigned 16-bit number: taking one from 0 would wrap to 65535, so 0 must stay 0, while 1
// becomes 0 and 7 becomes 6.
TEST_F(TargetsTest, ATankThroughCostsAPointButNeverBelowNothing) {
  for (int score : {0, 1, 7}) {
    game.score = static_cast<std::uint16_t>(score);
    game.tanksPassed = 0;
    Tank tank{100, 338, true};
    AdvanceTank(tank);
    EXPECT_FALSE(tank.Alive);
    EXPECT_EQ(game.tanksPassed, 1);
    EXPECT_EQ(game.score, score > 0 ? score - 1 : 0);
  }
}

// The fixed seed makes the 500 draws the same in every run. The columns allowed are 60 + 4 * n for
// n from 0 to 119, the last being 60 + 476 = 536; the ends of the range need not be drawn for the
// test to pass.
TEST_F(TargetsTest, SpawnedTanksStandOnTheHorizonInColumnsOfFour) {
  rnd::SetSeed(3);
  for (int i = 0; i < 500; ++i) {
    Tank tank;
    SpawnTank(tank);
    EXPECT_TRUE(tank.Alive);
    EXPECT_EQ(tank.Y, kHorizonY);
    EXPECT_EQ((tank.X - 60) % 4, 0);
    EXPECT_GE(tank.X, 60);
    EXPECT_LE(tank.X, 536);
  }
}

TEST_F(TargetsTest, SpawnedHelicoptersStartFarAndYoungAboveTheHorizonBetweenColumns120And519) {
  rnd::SetSeed(3);
  // Both start outside the possible columns, so the first helicopter replaces them. Unlike the
  // tanks' test, this one needs both end columns to turn up, hence the 4000 draws for 400 columns.
  int least = 640, most = -1;
  for (int i = 0; i < 4000; ++i) {
    // The age of 9 and the two false flags are the opposite of a fresh helicopter, so a field that
    // SpawnHelicopter left alone would show.
    Helicopter helicopter{0, 0, 9, false, false};
    SpawnHelicopter(helicopter);
    EXPECT_TRUE(helicopter.Alive);
    EXPECT_TRUE(helicopter.Far);
    EXPECT_EQ(helicopter.Age, 0);
    EXPECT_EQ(helicopter.Y, 220);
    least = std::min<int>(least, helicopter.X);
    most = std::max<int>(most, helicopter.X);
  }
  EXPECT_EQ(least, 120);
  EXPECT_EQ(most, 519);
}

// A marker just inside the large explosion's square but outside the tank's own tells which
// square was filled with the ground again.
TEST_F(TargetsTest, TheLargeExplosionOnlyWhereItFitsOnTheGround) {
  // The cases sit on both sides of each limit: the large explosion needs X from 16 to 493 and Y
  // from 281 to 324. One step outside on either axis, as at 100,280 or 494,300, gives the small
  // one.
  const struct {
    int x, y;
    bool large;
  } cases[] = {{100, 281, true}, {100, 280, false}, {100, 325, false}, {15, 300, false},
               {16, 300, true},  {493, 300, true},  {494, 300, false}, {100, 324, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    DrawBattlefield();
    PlaceCrosshair();
    // The marker goes in after the battlefield is redrawn, since the redraw would wipe it. For a
    // tank at 100,281 it lies at 90,271, ten pixels up and left of the tank's corner.
    gfx::PutPixel(c.x - 10, c.y - 10, 5);
    Tank tank{static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), true};
    const auto before = Host().NowUs();
    DestroyTank(tank);
    EXPECT_FALSE(tank.Alive);
    EXPECT_GE(Host().NowUs() - before, 140000u);
    // A marker that has lost its colour means the large square was refilled; after a small
    // explosion it is still there. The point checked below lies inside the tank's own square and
    // must be ground in both cases.
    EXPECT_EQ(Pixel(c.x - 10, c.y - 10) != 5, c.large);
    EXPECT_TRUE(Ground(c.x + 10, c.y + 10));
  }
}

// Follows one helicopter through its whole life. While far it rises two rows an advance, from 220
// to 202 after nine; the tenth makes it near, and from then on it sinks one row an advance, to 203
// at once and 213 after twenty. The next advance fires.
TEST_F(TargetsTest, AHelicopterRisesSmallComesNearAtTenAndFiresAtTwentyOne) {
  Helicopter helicopter;
  SpawnHelicopter(helicopter);
  // SpawnHelicopter picks a random column, so it is overwritten before the first advance.
  helicopter.X = 300;  // in the middle band: no sideways drift
  for (int advance = 1; advance <= 20; ++advance) {
    AdvanceHelicopter(helicopter, "apacstr.oso");
    EXPECT_EQ(helicopter.Far, advance < 10) << advance;
    EXPECT_EQ(helicopter.Y, advance < 10 ? 220 - 2 * advance : 202 + (advance - 9)) << advance;
    if (helicopter.Far) {
      EXPECT_EQ(Pixel(helicopter.X, helicopter.Y), kFlyerColour);
    } else {
      // The near picture starts 15 pixels up and left of X, Y, while the far one starts at X, Y
      // itself.
      EXPECT_EQ(Pixel(helicopter.X - 15, helicopter.Y - 15), kNearFlyerColour);
    }
  }
  EXPECT_FALSE(game.playerDown);
  AdvanceHelicopter(helicopter, "apacstr.oso");
  EXPECT_TRUE(game.playerDown);
  // The firing picture stays in the near buffer for every helicopter drawn later.
  Helicopter next{200, 150, 12, true, false};
  // At age 12 this helicopter is near but not due to fire, so the firing colour can only come from
  // the shared buffer.
  AdvanceHelicopter(next, "apacstr.oso");
  EXPECT_EQ(Pixel(next.X - 15, next.Y - 15), kFiringColour);
}

// Beside the middle band a helicopter drifts away from it three pixels an advance, far and near
// alike; in the band, its edges included, it keeps its column.
TEST_F(TargetsTest, HelicoptersDriftOutwardsBesideTheMiddleBandAndKeepTheirColumnInIt) {
  // The band runs from 240 to 380, with 239 and 381 as the first columns that drift. The outermost
  // starts stay on the screen for all twenty advances: 519 ends at 579, where the near picture
  // reaches column 579 + 44 = 623.
  const struct {
    int startX, step;
  } cases[] = {{120, -3}, {239, -3}, {240, 0}, {310, 0}, {380, 0}, {381, 3}, {519, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startX);
    DrawBattlefield();
    Helicopter helicopter{static_cast<std::int16_t>(c.startX), 220, 0, true, true};
    // Twenty advances cover both the far and the near stage and stop just before the shot, so the
    // player must still be up afterwards.
    for (int advance = 1; advance <= 20; ++advance) {
      AdvanceHelicopter(helicopter, "apacstr.oso");
      // A wrong column ends the test here, because the pixel checks below read the picture at that
      // column.
      ASSERT_EQ(helicopter.X, c.startX + advance * c.step) << advance;
      if (helicopter.Far) {
        EXPECT_EQ(Pixel(helicopter.X, helicopter.Y), kFlyerColour) << advance;
      } else {
        EXPECT_EQ(Pixel(helicopter.X - 15, helicopter.Y - 15), kNearFlyerColour) << advance;
      }
    }
    EXPECT_FALSE(game.playerDown);
  }
}

TEST_F(TargetsTest, AFiringPictureThatCannotBeReadLeavesTheNearOneAndStillFires) {
  std::filesystem::remove(dir_ / "apacstr.oso");
  // At age 20 the next advance is the one that fires. It also moves the helicopter down to row
  // 213, so the near picture's corner is at 300 - 15 = 285 and 213 - 15 = 198.
  Helicopter helicopter{300, 212, 20, true, false};
  AdvanceHelicopter(helicopter, "apacstr.oso");
  EXPECT_TRUE(game.playerDown);
  EXPECT_EQ(Pixel(285, 198), kNearFlyerColour);
}

// The player is already down when the second helicopter fires, and that must not suppress its hit.
TEST_F(TargetsTest, TwoHelicoptersFiringInOneTickHitThePlayerTwice) {
  Helicopter a{150, 212, 20, true, false}, b{450, 212, 20, true, false};
  AdvanceHelicopter(a, "apacstr.oso");
  AdvanceHelicopter(b, "apacstr.oso");
  // Each hit flashes ten times, its first tone at 140 Hz.
  EXPECT_EQ(TonesAt(140), 2);
}

// The far area is 30 pixels wide and includes its first and last pixel, 200 to 229. The near one
// is 60 wide and starts 15 before the position, 185 to 244. The point 186,186 would hit a near
// helicopter but misses a far one.
TEST_F(TargetsTest, HitAreasAreTheSquareWhileFarAndTheWholePictureOnceNear) {
  const struct {
    bool far;
    int x, y;
    bool hit;
  } cases[] = {{true, 200, 200, true},  {true, 229, 229, true},   {true, 230, 215, false},
               {true, 199, 215, false}, {true, 186, 186, false},  {false, 185, 185, true},
               {false, 244, 244, true}, {false, 245, 215, false}, {false, 184, 215, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.far << " " << c.x << "," << c.y);
    // Alive plays no part in the test.
    const Helicopter helicopter{200, 200, 5, false, c.far};
    PointAt(c.x, c.y, kLeftButton);
    EXPECT_EQ(HelicopterHit(helicopter), c.hit);
    PointAt(c.x, c.y, 0);
    EXPECT_FALSE(HelicopterHit(helicopter)) << "no button, no hit";
  }
  // A tank's area is the 30-pixel square from its corner, so 129,329 is its last pixel and 130 is
  // already outside. Any one of the three button values counts as a shot, and a dead tank is still
  // hit, so a caller has to look at Alive itself.
  const Tank tank{100, 300, false};
  for (int buttons : {1, 2, 4}) {
    PointAt(129, 329, buttons);
    EXPECT_TRUE(TankHit(tank));
  }
  PointAt(130, 329, 1);
  EXPECT_FALSE(TankHit(tank));
}

TEST_F(TargetsTest, HelicoptersExplodeSmallWhileFarAndLargeOnceNear) {
  for (bool far : {true, false}) {
    DrawBattlefield();
    PlaceCrosshair();
    Helicopter helicopter{300, 150, 5, true, far};
    const auto before = Host().NowUs();
    DestroyHelicopter(helicopter);
    EXPECT_FALSE(helicopter.Alive);
    // The time is the virtual host's: the far explosion takes at least 140 ms and the near one at
    // least 150 ms.
    EXPECT_GE(Host().NowUs() - before, far ? 140000u : 150000u);
    // The points lie ten pixels outside and inside the helicopter's corner. Both must show the
    // background again, and the speaker must be off when the call returns.
    EXPECT_EQ(Pixel(290, 140), gfx::kCyan);
    EXPECT_EQ(Pixel(310, 160), gfx::kCyan);
    EXPECT_EQ(snd::SpeakerFrequency(), 0);
  }
}

// The misses come before the hit, since a destroyed point refuses every shot. From the corner at
// 200,220 the point reaches to 209,229: column 210 misses even with the button down, and 209,229
// misses without one.
TEST_F(TargetsTest, AWeakPointScoresThreeOnceAndOnlyOnItsSquare) {
  game.weakPointsLeft = 8;
  WeakPoint point;
  PlaceWeakPoint(200, 220, point);
  PointAt(210, 225, 1);
  EXPECT_FALSE(ShootWeakPoint(point, false));
  PointAt(209, 229, 0);
  EXPECT_FALSE(ShootWeakPoint(point, false));
  PointAt(209, 229, 1);
  EXPECT_TRUE(ShootWeakPoint(point, false));
  EXPECT_EQ(game.score, 3);
  EXPECT_EQ(game.weakPointsLeft, 7);
  // Repeating the successful shot must change neither the score nor the count of points left, or
  // one point could be shot down several times.
  EXPECT_FALSE(ShootWeakPoint(point, false)) << "already destroyed";
  EXPECT_EQ(game.score, 3);
  EXPECT_EQ(game.weakPointsLeft, 7);
}

TEST_F(TargetsTest, AWeakPointThatFlashesDoesSoWhereItStood) {
  for (bool flashes : {false, true}) {
    DrawBattlefield();
    // The marker is nine pixels up and left of the point's corner, outside its own square, so only
    // a flash can paint over it.
    gfx::PutPixel(191, 211, 5);
    WeakPoint point;
    PlaceWeakPoint(200, 220, point);
    PointAt(200, 220, 1);
    RemoveCrosshair();
    PlaceCrosshair();
    ASSERT_TRUE(ShootWeakPoint(point, flashes));
    EXPECT_EQ(Pixel(191, 211), flashes ? gfx::kCyan : 5);
  }
}

// The expected 800 ms is 10 * 40 plus 8 * 50. The silent round must take just as long, so the pace
// of the game does not depend on the sound switch.
TEST_F(TargetsTest, PlayerHitFlashesTenTimesAndSetsThePlayerDown) {
  for (bool sound : {true, false}) {
    game.soundOn = sound;
    game.playerDown = false;
    // The host's list of tones keeps growing over both rounds, so each round looks only at what
    // was added after this count.
    const auto tonesBefore = Host().Tones().size();
    const auto before = Host().NowUs();
    PlayerHit();
    EXPECT_TRUE(game.playerDown);
    // Ten flashes of 40 ms and eight explosions of 50 ms, with sound or without.
    EXPECT_GE(Host().NowUs() - before, 800'000u);
    EXPECT_EQ(Pixel(243, 370), kBlastColour);
    EXPECT_EQ(Pixel(100, 370), kBlastColour);
    const auto tones = Host().Tones().size() - tonesBefore;
    if (sound) {
      // 10 Hz is below what the speaker takes: the 140 Hz goes on until the 130.
      EXPECT_EQ(Host().Tones()[tonesBefore].hz, 140);
      // The first flash would go from 140 to 10 Hz and the second from 130 to 20. With the 10 left
      // out of the list, 130 directly follows 140. The closing 0 is the speaker being switched
      // off.
      EXPECT_EQ(Host().Tones()[tonesBefore + 1].hz, 130);
      EXPECT_EQ(Host().Tones()[tonesBefore + 2].hz, 20);
      EXPECT_EQ(Host().Tones().back().hz, 0);
    } else {
      EXPECT_EQ(tones, 0u) << "a silent speaker stays silent";
    }
  }
}

}  // namespace
