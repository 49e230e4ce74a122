// Whole battles played from the menu through the replay runner: the built-in player lasting
// into the boss phase, and a player who does nothing being shot.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/game_run.h"

namespace {

class BattleTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    options.gameDir = "";  // the built pictures and sprites
    options.maxTimeMs = 300'000;
  }
};

// From the menu past the two briefing pages into the Iraq battle, then the player's hands;
// 12150 ms of the script's clock.
const std::string kIntoBattle =
    "wait 11000\nclick left 350 250\nwait 500\nclick left\nwait 500\nclick left\n";

TEST_F(BattleTest, TheBuiltInPlayerLastsIntoTheBossPhase) {
  const struct {
    int seed;
    const char* sound;
  } cases[] = {{1, "1"}, {2, "0"}, {3, "1"}, {4, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    WriteProgress(std::string("15\r\n") + c.sound + "\r\n0\r\n");
    options.seed = c.seed;
    std::string tanks, down, slots, loop;
    Script(kIntoBattle + "bot on\nuntil activeSlots=5 playerDown=true tanksPassed=11\n");
    script.AddCall(0, [&] {
      tanks = State("tanksPassed");
      down = State("playerDown");
      slots = State("activeSlots");
    });
    Play();
    EXPECT_EQ(slots, "5");
    EXPECT_EQ(down, "false");
    EXPECT_LT(std::stoi(tanks), 11);
  }
}

TEST_F(BattleTest, APlayerWhoDoesNothingIsShotByTheFirstHelicopter) {
  std::string down, ticks, loop;
  Script(kIntoBattle + "until playerDown=true\nwait 1000\n");
  script.AddCall(1000, [&] {
    down = State("playerDown");
    ticks = State("waveTicks");
    loop = State("battleLoop");
  });
  Play();
  EXPECT_EQ(down, "true");
  EXPECT_EQ(ticks, "22");
  EXPECT_EQ(loop, "none");
}

TEST_F(BattleTest, TheBuiltInPlayerLetsGoWhenSwitchedOff) {
  std::string button;
  Script(kIntoBattle + "bot on\nwait 3000\nbot off\nwait 100\n");
  script.AddCall(15250, [&] { button = State("mouseButton"); });
  Play();
  EXPECT_EQ(button, "0");
}

}  // namespace
