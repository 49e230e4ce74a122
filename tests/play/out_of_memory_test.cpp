// Whole runs with the heap made full from the 1st, the 2nd, ... allocation on, each of them in
// turn: every run ends with the heap's out-of-memory stop, or plays on where a failed
// allocation is survived (a sprite that is not loaded, a window or popup that is not opened)
// and ends as the player ends it. Nothing else: no other stop, no crash under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/heap.h"
#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

// The built pictures and sprites.
class OutOfMemoryTest : public GameRun {
 protected:
  OutOfMemoryTest() : GameRun(GameFolder::kBuilt, 200'000) {}
};

// What a player does on a run, one row per part of the game; a mission is one more row.
struct Journey {
  const char* name;
  std::string script;
  const char* progress;  // the progress file's last line: what the menu opens
};
const Journey kJourneys[] = {
    {"start-up and menu",
     kToMenu +
         // An explanation, closed by a click beside it; the settings, closed by a key; two
         // pages of the manual, closed by a key; a key ends the run.
         "click right 50 250\nwait 300\nclick left 600 400\nwait 300\n" + kOpenSettings +
         "wait 300\nkey k\nwait 300\n" + kOpenManual +
         "wait 300\nclick left 330 300\nwait 300\nkey k\nwait 300\nkey x\n",
     "0"},
    {"Iraq mission",
     kToMenu +
         // The two briefing pages; the built-in player fights the battle, the warning's OK, the
         // built-in player against the bomber (or the defeat's OK); the leader's letter closed,
         // the hall of fame closed without a name.
         kIntoIraqBattle +
         "bot on\nuntil battleLoop=battle\nuntil battleLoop=none\nwait 200\nclick left 320 284\n"
         "until battleLoop=boss playerDown=true tanksPassed=11\nuntil battleLoop=none\n"
         "bot off\nwait 6000\nclick left 320 284\nwait 1000\nkey Esc\nwait 1000\nkey x\n"
         "wait 1000\nkey x\n",
     "0"},
    {"USA mission",
     kToMenu +
         // The two briefing pages; the built-in player fights the battle, the orders page, the
         // built-in player against the snipers; the homecoming and the happy end closed, the
         // hall of fame closed without a name.
         kIntoUsaBattle +
         "bot on\nuntil battleLoop=battle\nuntil battleLoop=none\nwait 300\n"
         "click left 300 300\nuntil battleLoop=boss playerDown=true\nuntil battleLoop=none\n"
         "bot off\nwait 1000\nkey Enter\nwait 300\nclick left 300 300\nwait 1000\nkey Esc\n"
         "wait 1000\nkey x\nwait 1000\nkey x\n",
     "1"},
    {"leaders' duel",
     kToMenu +
         // Both boxes cleared, START: the computer plays both leaders to the winner, whose
         // message is closed; no second duel.
         kIntoDuelSetUp + kComputerPlaysBoth + kStartDuel + kUntilTheDuelIsWon +
         "wait 3000\nkey Enter\nwait 500\nkey n\n",
     "2"},
};

TEST_F(OutOfMemoryTest, EveryAllocationFailedInTurnEndsInTheOutOfMemoryStopOrPlaysOn) {
  for (const Journey& journey : kJourneys) {
    SCOPED_TRACE(journey.name);
    Script(journey.script);
    WriteProgress(std::string("15\r\n1\r\n") + journey.progress + "\r\n");
    options.heapFullFrom = 0;
    Play();
    ASSERT_TRUE(result.ended);
    ASSERT_EQ(result.exitCode, 0);
    const std::uint32_t allocations = heap::Allocations();
    ASSERT_GT(allocations, 0u);
    int stopped = 0;
    for (std::uint32_t n = 1; n <= allocations; ++n) {
      options.heapFullFrom = n;
      Play();
      ASSERT_TRUE(result.ended) << "full from allocation " << n << ": " << result.log;
      ASSERT_TRUE(result.exitCode == 0 || result.exitCode == heap::kOutOfMemoryExit)
          << "full from allocation " << n << ": " << result.log;
      stopped += result.exitCode == heap::kOutOfMemoryExit;
    }
    // The first allocation is the crosshair's save buffer, which the game cannot do without.
    EXPECT_GT(stopped, 0);
  }
}

}  // namespace
