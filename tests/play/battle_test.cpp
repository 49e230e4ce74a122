// Whole battles played from the menu through the replay runner: the built-in player lasting
// into the boss phase, and a player who does nothing being shot.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

// The built pictures and sprites.
class BattleTest : public GameRun {
 protected:
  BattleTest() : GameRun(GameFolder::kBuilt, 300'000) {}
};

// To the menu and into the Iraq battle, then the player's hands.
const std::string kIntoBattle = kToMenu + kIntoIraqBattle;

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
    // After the battle the bomber's warning waits for its OK, then the bomber approaches.
    Script(kIntoBattle +
           "bot on\nuntil activeSlots=5 playerDown=true tanksPassed=11\nuntil battleLoop=none\n"
           "wait 200\nclick left 320 284\nuntil battleLoop=boss\n");
    script.AddCall(0, [&] {
      tanks = State("tanksPassed");
      down = State("playerDown");
      slots = State("activeSlots");
      loop = State("battleLoop");
    });
    Play();
    EXPECT_EQ(loop, "boss");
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

// The battle sees a press only once the shot's explosion is over, when the bot has already let
// go; it aims for kBotAimMs and presses on the next target, which it holds through that
// explosion. Switched off during that hold, it lets go at once: once the explosion is over the
// battle reads the button up at every look.
TEST_F(BattleTest, TheBuiltInPlayerLetsGoWhenSwitchedOff) {
  std::string downWhileOn, afterOff, loop;
  Script(kIntoBattle + "bot on\nuntil mouseButton=1\nwait 130\nbot off\nwait 200\n");
  script.AddCall(129, [&] { downWhileOn = State("mouseButton"); });
  for (int ms = 231; ms <= 330; ++ms) script.AddCall(ms, [&] { afterOff += State("mouseButton"); });
  script.AddCall(330, [&] { loop = State("battleLoop"); });
  Play();
  EXPECT_EQ(downWhileOn, "1");
  EXPECT_EQ(afterOff, std::string(100, '0'));
  EXPECT_EQ(loop, "battle") << "the battle still reads the mouse";
}

}  // namespace
