// The battle's two loops on a battlefield of plain squares: the end tests once per tick, the
// outcome flags, the fire latch, one shot through every slot, the clean-up, ticks and the boss
// phase across the clock's minute, hour and midnight.
#include "missions/battle_round.h"

#include <gtest/gtest.h>

#include "missions/time_of_day.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "tests/sprites/battlefield_fixture.h"

namespace {

constexpr std::uint32_t kHourMs = 3600 * 1000;

class BattleRoundTest : public BattlefieldTest {
 protected:
  // A key that ends the battle at the end of the tick it falls in.
  void KeyAt(std::uint64_t ms) { Key(ms, 'x'); }
  std::uint64_t NowMs() { return Host().NowUs() / 1000; }
};

TEST(TimeOfDayTest, ElapsedTimeRunsOnAcrossTheMinuteTheHourAndMidnight) {
  const struct {
    TimeOfDay start, now;
    std::int32_t hundredths, seconds;
  } cases[] = {
      {{12, 0, 59, 90}, {12, 1, 0, 31}, 41, 1},
      {{12, 59, 59, 90}, {13, 0, 0, 31}, 41, 1},
      {{23, 59, 59, 90}, {0, 0, 0, 31}, 41, 1},
      {{23, 59, 55, 0}, {0, 0, 3, 0}, 800, 8},
      {{0, 0, 0, 0}, {23, 59, 59, 99}, 8639999, 86399},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HundredthsSince(c.start, c.now), c.hundredths);
    EXPECT_EQ(SecondsSince(c.start, c.now), c.seconds);
  }
}

TEST_F(BattleRoundTest, TheEleventhTankAndAHelicoptersShotInOneTickSetBothFlags) {
  game.activeSlots = 1;
  game.tanksPassed = 10;
  game.tanks[0] = {100, 338, true};
  game.helicopters[0] = {300, 212, 20, true, false};
  PlayBattleRound(kIraqBattle);
  EXPECT_EQ(game.tanksPassed, 11);
  EXPECT_TRUE(game.playerDown);
  EXPECT_FALSE(ReachedBossPhase());
  // A lost battle leaves its vehicles where they were.
  EXPECT_TRUE(game.helicopters[0].Alive);
  // The three vehicle buffers are released, so a later load allocates anew.
  EXPECT_EQ(game.groundSprite, nullptr);
  EXPECT_EQ(game.flyerSprite, nullptr);
  EXPECT_EQ(game.flyerBigSprite, nullptr);
}

TEST_F(BattleRoundTest, AKeyEndsTheBattleAtTheEndOfItsTickAndStaysInTheBuffer) {
  for (std::uint8_t slots : {1, 2, 3, 4}) {
    SCOPED_TRACE(int{slots});
    StartBattlefield(platform::VirtualHost::kNoon);
    game.activeSlots = slots;
    KeyAt(1000);
    PlayBattleRound(kIraqBattle);
    // The key fell in the third tick, which ran to its end.
    EXPECT_EQ(game.waveTicks, 3);
    EXPECT_TRUE(kbd::KeyPressed());
    EXPECT_EQ(ReachedBossPhase(), slots == 4);
    // A battle broken off is cleaned up: every vehicle still there explodes for nothing.
    for (int i = 0; i < slots; ++i) {
      EXPECT_FALSE(game.tanks[i].Alive);
      EXPECT_FALSE(game.helicopters[i].Alive);
    }
    EXPECT_EQ(game.score, 0);
  }
}

TEST_F(BattleRoundTest, OneShotDestroysEveryVehicleUnderThePointerInEverySlot) {
  game.activeSlots = 2;
  // After their advance the tank of slot 1 and the near helicopter of slot 2 both cover the
  // pointer; what the empty slots spawn is not drawn and lies elsewhere.
  game.tanks[0] = {300, 266, true};
  game.helicopters[1] = {300, 255, 12, true, false};
  game.helicopters[0] = {130, 210, 3, true, true};
  game.tanks[1] = {500, 300, true};
  PointAt(315, 295, kLeftButton);
  KeyAt(300);
  PlayBattleRound(kIraqBattle);
  EXPECT_EQ(game.score, 2);
  EXPECT_EQ(TonesAt(60), 1) << "one shot";
}

TEST_F(BattleRoundTest, WithoutTheMachineGunAHeldButtonFiresOnce) {
  for (bool machineGun : {false, true}) {
    SCOPED_TRACE(machineGun);
    StartBattlefield(platform::VirtualHost::kNoon);
    game.machineGun = machineGun;
    game.activeSlots = 1;
    // Held on empty sky for the whole tick.
    PointAt(600, 40, kLeftButton);
    KeyAt(300);
    PlayBattleRound(kIraqBattle);
    if (machineGun) {
      EXPECT_GT(TonesAt(60), 20);
    } else {
      EXPECT_EQ(TonesAt(60), 1);
    }
  }
}

TEST_F(BattleRoundTest, PressingAgainFiresAgain) {
  game.activeSlots = 1;
  Pointer(100, 600, 40, kLeftButton);
  Pointer(150, 600, 40, 0);
  Pointer(200, 600, 40, kLeftButton);
  Pointer(250, 600, 40, 0);
  KeyAt(300);
  PlayBattleRound(kIraqBattle);
  EXPECT_EQ(TonesAt(60), 2);
}

// Without a shot the first helicopter, spawned in the first tick, fires on its 21st advance in
// the 22nd, after 21 ticks of at least 41 hundredths each, wherever on the clock they ran: a tick across the wrap that ended at
// once or never would show in the battle's length.
TEST_F(BattleRoundTest, TicksLastTheirUsualLengthAcrossTheMinuteTheHourAndMidnight) {
  for (std::uint32_t startMs : {12 * kHourMs, 12 * kHourMs + 55'000, 13 * kHourMs - 5'000,
                                24 * kHourMs - 5'000}) {
    SCOPED_TRACE(startMs);
    StartBattlefield(startMs);
    game.activeSlots = 1;
    PlayBattleRound(kIraqBattle);
    EXPECT_TRUE(game.playerDown);
    EXPECT_EQ(game.waveTicks, 22);
    // The BIOS day is a tenth of a second short of 24 hours: the tick across midnight may be
    // that much shorter.
    EXPECT_GE(NowMs(), 21 * 410u - 100);
    EXPECT_LT(NowMs(), 21 * 470u + 1500);
  }
}

TEST_F(BattleRoundTest, TheBattleEndsWhenTheFifthWaveWouldBegin) {
  game.soundOn = false;
  game.activeSlots = 4;
  game.waveTicks = 48;
  PlayBattleRound(kIraqBattle);
  EXPECT_EQ(game.activeSlots, 5);
  EXPECT_TRUE(ReachedBossPhase());
}

class BossPhaseTest : public BattleRoundTest {
 protected:
  // A time of day at which the clock shows a second that has just begun (its tick falls in
  // the second's first hundredth), so the phase's seconds are whole from its start.
  static std::uint32_t SecondJustBegun(std::uint32_t afterMs) {
    for (std::uint32_t ms = afterMs;; ms += 1000) {
      const std::uint32_t ticks =
          static_cast<std::uint32_t>((std::uint64_t{ms} * 1000 * 1193182 + 65536'000'000 - 1) /
                                     65536'000'000);
      const std::uint32_t shown = dos::TicksToTimeOfDayMs(ticks);
      if (shown % 1000 < 10) return shown + 1;
    }
  }

  // Eight weak points on one spot, so a single click destroys them all.
  void PlaceAllAt(int x, int y) {
    for (WeakPoint& point : game.weakPoints)
      PlaceWeakPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), point);
  }
};

TEST_F(BossPhaseTest, WonUntilTheClocksSecondHasAdvancedByEight) {
  const struct {
    std::uint64_t clickMs;
    bool won;
  } cases[] = {{7900, true}, {8100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clickMs);
    StartBattlefield(SecondJustBegun(12 * kHourMs));
    PlaceAllAt(300, 200);
    Click(c.clickMs, 304, 204);
    EXPECT_EQ(RunWeakPointPhase(kIraqBattle), c.won);
    EXPECT_EQ(game.weakPointsLeft, c.won ? 0 : 8);
    EXPECT_EQ(game.score, c.won ? 24 : 0);
    if (!c.won) {
      EXPECT_GE(NowMs(), 7990u);
      EXPECT_LT(NowMs(), 8060u);
    }
  }
}

TEST_F(BossPhaseTest, OverlappingSquaresFallToOneShotAndAKeyEndsThePhaseAtOnce) {
  PlaceAllAt(50, 50);
  // The bomber's paired engines overlap by two pixels.
  PlaceWeakPoint(184, 222, game.weakPoints[0]);
  PlaceWeakPoint(192, 222, game.weakPoints[1]);
  Click(500, 193, 225);
  KeyAt(1000);
  EXPECT_FALSE(RunWeakPointPhase(kIraqBattle));
  EXPECT_EQ(game.weakPointsLeft, 6);
  EXPECT_EQ(game.score, 6);
  EXPECT_LT(NowMs(), 1010u);
  EXPECT_TRUE(kbd::KeyPressed());
}

TEST_F(BossPhaseTest, APhaseAcrossMidnightEndsAfterItsEightSeconds) {
  StartBattlefield(24 * kHourMs - 3'000);
  PlaceAllAt(300, 200);
  EXPECT_FALSE(RunWeakPointPhase(kIraqBattle));
  // Seven to eight seconds, less the tenth by which the BIOS day falls short.
  EXPECT_GE(NowMs(), 6800u);
  EXPECT_LT(NowMs(), 8060u);
}

}  // namespace
