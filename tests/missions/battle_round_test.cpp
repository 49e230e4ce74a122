// The battle's two loops on a battlefield of plain squares: the end tests once per tick, the
// outcome flags, the fire latch, one shot through every slot, the clean-up, the length of a
// tick on the clock's readings across the minute, the hour and midnight, the waves, and the boss
// phase, also across midnight.
#include "missions/battle_round.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "missions/time_of_day.h"
#include "platform/clock.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "tests/sprites/battlefield_fixture.h"

namespace {

constexpr std::uint32_t kHourMs = 3600 * 1000;

class BattleRoundTest : public BattlefieldTest {
 protected:
  // What the battle showed of one tick: the reading it started at, every later reading its
  // shooting phase took, in order, and the slots in play once its wave count was raised.
  struct TickSeen {
    TimeOfDay start;
    std::vector<TimeOfDay> readings;
    int slots = 0;
  };

  // A key that ends the battle at the end of the tick it falls in.
  void KeyAt(std::uint64_t ms) { Key(ms, 'x'); }
  std::uint64_t NowMs() { return Host().NowUs() / 1000; }

  // Plays the round watching every poll; a sharpshooter holds the button on a vehicle.
  void PlayWatched(bool sharpshooter = false) {
    ticks_.clear();
    notYetStarted_ = HundredthsOfDay(game.tickStart);
    Host().SetPollHook([this, sharpshooter] {
      if (game.battleLoop != BattleLoop::Battle) return;
      See();
      if (sharpshooter) Aim();
    });
    PlayBattleRound(kIraqBattle);
    Host().SetPollHook(nullptr);
    // The reading that ended the last tick may come after the last poll of the battle.
    See();
  }

  // The number of each tick (from 1) after whose advance activeSlots went up.
  std::vector<int> RaisesAfter(int slotsAtStart) const {
    std::vector<int> raises;
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
      const int before = i == 0 ? slotsAtStart : ticks_[i - 1].slots;
      if (ticks_[i].slots > before) raises.push_back(static_cast<int>(i) + 1);
    }
    return raises;
  }

  std::vector<TickSeen> ticks_;

 private:
  void See() {
    const int start = HundredthsOfDay(game.tickStart);
    if (ticks_.empty() && start == notYetStarted_) return;
    if (ticks_.empty() || HundredthsOfDay(ticks_.back().start) != start) {
      // Until the new tick reads the clock, the last reading is the old tick's.
      ticks_.push_back({game.tickStart, {}, game.activeSlots});
      staleNow_ = HundredthsOfDay(game.tickNow);
      return;
    }
    std::vector<TimeOfDay>& readings = ticks_.back().readings;
    const int now = HundredthsOfDay(game.tickNow);
    if (now != (readings.empty() ? staleNow_ : HundredthsOfDay(readings.back())))
      readings.push_back(game.tickNow);
  }

  // The live vehicle with the fewest advances left before it fires or gets through.
  void Aim() {
    int x = -1, y = -1, fewest = 1000;
    const auto consider = [&](int advancesLeft, int vehicleX, int vehicleY) {
      if (advancesLeft >= fewest) return;
      fewest = advancesLeft;
      x = vehicleX + 15;
      y = vehicleY + 15;
    };
    for (int i = 0; i < game.activeSlots; ++i) {
      const Helicopter& helicopter = game.helicopters[i];
      if (helicopter.Alive) consider(kFiringAge + 1 - helicopter.Age, helicopter.X, helicopter.Y);
      const Tank& tank = game.tanks[i];
      if (tank.Alive) consider((345 - tank.Y) / 6, tank.X, tank.Y);
    }
    if (x < 0 || (x == aimX_ && y == aimY_)) return;
    aimX_ = x;
    aimY_ = y;
    platform::SetHostPointer(x, y, kLeftButton);
    Host().HookGaveInput();
  }

  int notYetStarted_ = 0;
  int staleNow_ = 0;
  int aimX_ = -1, aimY_ = -1;
};

TEST(TimeOfDayTest, ElapsedTimeRunsOnAcrossTheMinuteTheHourAndMidnight) {
  const struct {
    TimeOfDay start, now;
    std::int32_t hundredths, seconds;
  } cases[] = {
      {{12, 0, 59, 90}, {12, 1, 0, 31}, 41, 1},         {{12, 59, 59, 90}, {13, 0, 0, 31}, 41, 1},
      {{23, 59, 59, 90}, {0, 0, 0, 31}, 41, 1},         {{23, 59, 55, 0}, {0, 0, 3, 0}, 800, 8},
      {{0, 0, 0, 0}, {23, 59, 59, 99}, 8639999, 86399},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HundredthsSince(c.start, c.now), c.hundredths);
    EXPECT_EQ(SecondsSince(c.start, c.now), c.seconds);
  }
}

// A tank in the only slot gets through in the first tick; its slot's next one, spawned in the
// second, gets through in the sixteenth, before the first helicopter fires in the twenty-second.
TEST_F(BattleRoundTest, TheEleventhTankThroughEndsTheBattleAtTheEndOfItsTick) {
  const struct { int passedBefore, lastTick; } cases[] = {{10, 1}, {9, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passedBefore);
    StartBattlefield(platform::VirtualHost::kNoon);
    game.activeSlots = 1;
    game.tanksPassed = static_cast<std::uint8_t>(c.passedBefore);
    game.tanks[0] = {100, 338, true};
    PlayBattleRound(kIraqBattle);
    EXPECT_EQ(game.tanksPassed, 11);
    EXPECT_EQ(game.waveTicks, c.lastTick);
    EXPECT_GT(HundredthsSince(game.tickStart, game.tickNow), 40) << "the tick ran to its end";
    EXPECT_FALSE(game.playerDown);
    EXPECT_FALSE(ReachedBossPhase());
    // A battle lost to the tanks leaves the helicopter where it was.
    EXPECT_TRUE(game.helicopters[0].Alive);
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

TEST_F(BattleRoundTest, AVehicleFallsToTheFirstShotAndScoresOnceWhateverFollows) {
  for (bool machineGun : {false, true}) {
    SCOPED_TRACE(machineGun);
    StartBattlefield(platform::VirtualHost::kNoon);
    game.machineGun = machineGun;
    game.activeSlots = 1;
    // Held for the whole tick where the tank stands after its advance.
    game.tanks[0] = {300, 266, true};
    PointAt(315, 287, kLeftButton);
    KeyAt(300);
    PlayBattleRound(kIraqBattle);
    EXPECT_FALSE(game.tanks[0].Alive);
    EXPECT_EQ(game.score, 1);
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
// the 22nd. The PC timer's clock steps by 5 or 6 hundredths, so a tick is eight of its steps,
// 43 or 44 hundredths; across midnight, which comes 21 hundredths after the BIOS day's last
// reading of 23:59:59.79, five.
TEST_F(BattleRoundTest, ATickEndsAtTheFirstReadingMoreThanFortyHundredthsPastItsStart) {
  const struct {
    std::uint32_t clockMs;
    TimeOfDay firstStart, firstEnd;
  } cases[] = {
      {12 * kHourMs + 63, {12, 0, 0, 3}, {12, 0, 0, 47}},   // its seventh is 39 past
      {12 * kHourMs + 668, {12, 0, 0, 64}, {12, 0, 1, 7}},  // its eighth only 43 past
      {12 * kHourMs + 59'657, {12, 0, 59, 63}, {12, 1, 0, 6}},
      {13 * kHourMs - 346, {12, 59, 59, 62}, {13, 0, 0, 6}},
      {24 * kHourMs - 340, {23, 59, 59, 63}, {0, 0, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clockMs);
    StartBattlefield(c.clockMs);
    game.activeSlots = 1;
    PlayWatched();
    EXPECT_TRUE(game.playerDown);
    EXPECT_EQ(game.waveTicks, 22);
    ASSERT_EQ(ticks_.size(), 22u);
    EXPECT_EQ(HundredthsOfDay(ticks_[0].start), HundredthsOfDay(c.firstStart));
    ASSERT_FALSE(ticks_[0].readings.empty());
    EXPECT_EQ(HundredthsOfDay(ticks_[0].readings.back()), HundredthsOfDay(c.firstEnd));
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tick " << i + 1);
      const TickSeen& tick = ticks_[i];
      ASSERT_FALSE(tick.readings.empty());
      for (std::size_t k = 0; k + 1 < tick.readings.size(); ++k)
        EXPECT_LE(HundredthsSince(tick.start, tick.readings[k]), 40) << "reading " << k + 1;
      EXPECT_GT(HundredthsSince(tick.start, tick.readings.back()), 40);
    }
  }
}

// A sharpshooter with the machine gun outlives every wave; a wave is 51 ticks, and the raise
// that would open the fifth ends the battle at the end of its tick.
TEST_F(BattleRoundTest, TheWavesRiseEveryFiftyOneTicksAndTheFifthEndsTheBattle) {
  const struct {
    int slots, waveTicks;
    std::vector<int> raisesAfter;
  } cases[] = {
      {1, 0, {51, 102, 153, 204}},
      {3, 0, {51, 102}},
      {4, 48, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    StartBattlefield(platform::VirtualHost::kNoon);
    Host().SetTimeLimitUs(600'000 * kMs);
    game.soundOn = false;
    game.machineGun = true;
    game.activeSlots = static_cast<std::uint8_t>(c.slots);
    game.waveTicks = static_cast<std::uint8_t>(c.waveTicks);
    PlayWatched(true);
    EXPECT_FALSE(game.playerDown);
    EXPECT_LE(game.tanksPassed, 10);
    EXPECT_EQ(RaisesAfter(c.slots), c.raisesAfter);
    EXPECT_EQ(static_cast<int>(ticks_.size()), c.raisesAfter.back());
    EXPECT_EQ(game.activeSlots, 5);
    EXPECT_EQ(game.waveTicks, 0);
    EXPECT_GT(HundredthsSince(game.tickStart, game.tickNow), 40) << "the tick ran to its end";
    EXPECT_TRUE(ReachedBossPhase());
  }
}

class BossPhaseTest : public BattleRoundTest {
 protected:
  // The Iraq battle with a hit mark that only puts the crosshair back, so the screen shows
  // the phase alone.
  static BattleProfile PlainMarks() {
    BattleProfile profile = kIraqBattle;
    profile.HitMark = [](const WeakPoint&) { PlaceCrosshair(); };
    return profile;
  }

  // A time of day at which the clock shows a second that has just begun (its tick falls in
  // the second's first hundredth), so the phase's seconds are whole from its start.
  static std::uint32_t SecondJustBegun(std::uint32_t afterMs) {
    for (std::uint32_t ms = afterMs;; ms += 1000) {
      const std::uint32_t ticks = static_cast<std::uint32_t>(
          (std::uint64_t{ms} * 1000 * 1193182 + 65536'000'000 - 1) / 65536'000'000);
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
    EXPECT_EQ(RunWeakPointPhase(PlainMarks()), c.won);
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
  EXPECT_FALSE(RunWeakPointPhase(PlainMarks()));
  EXPECT_EQ(game.weakPointsLeft, 6);
  EXPECT_EQ(game.score, 6);
  EXPECT_LT(NowMs(), 1010u);
  EXPECT_TRUE(kbd::KeyPressed());
}

// Each mission's battle is its profile: the Iraqi helicopter fires as an Apache, the USA's as a
// Mi-24; only the palace's snipers flash where they stood.
TEST_F(BossPhaseTest, EachMissionFightsWithItsOwnPicturesAndMarks) {
  constexpr int kApacheFiring = gfx::kRed, kMi24Firing = gfx::kBlue;
  const struct {
    const char* name;
    const BattleProfile& profile;
    int firing;
    bool flashes;
  } missions[] = {{"Iraq", kIraqBattle, kApacheFiring, false},
                  {"USA", kUsaBattle, kMi24Firing, true}};
  for (const auto& m : missions) {
    SCOPED_TRACE(m.name);
    StartBattlefield(platform::VirtualHost::kNoon);
    WriteBlock("apacstr.oso", Square(60, kApacheFiring));
    WriteBlock("Mi24st.oso", Square(60, kMi24Firing));
    game.activeSlots = 1;
    // Old enough to fire at the first tick; the firing picture stays up for 200 ms.
    game.helicopters[0] = {300, 212, 20, true, false};
    const auto firing = ScreenAt(100);
    PlayBattleRound(m.profile);
    EXPECT_TRUE(game.playerDown);
    EXPECT_EQ((*firing)[(212 + 1 + 15) * gfx::kWidth + 315], m.firing);

    StartBattlefield(platform::VirtualHost::kNoon);
    gfx::PutPixel(191, 211, gfx::kMagenta);
    PlaceAllAt(200, 220);
    Click(500, 204, 224);
    KeyAt(1000);
    RunWeakPointPhase(m.profile);
    EXPECT_EQ(game.weakPointsLeft, 0);
    EXPECT_EQ(Pixel(191, 211), m.flashes ? gfx::kCyan : gfx::kMagenta);
  }
}

TEST_F(BossPhaseTest, APhaseAcrossMidnightEndsAfterItsEightSeconds) {
  StartBattlefield(24 * kHourMs - 3'000);
  PlaceAllAt(300, 200);
  EXPECT_FALSE(RunWeakPointPhase(PlainMarks()));
  // Seven to eight seconds, less the tenth by which the BIOS day falls short.
  EXPECT_GE(NowMs(), 6800u);
  EXPECT_LT(NowMs(), 8060u);
}

}  // namespace
