// The Iraq mission played from the menu to the end of the run, once for each of its outcomes:
// the bomber brought down (at every progress, after the menu cheat, with the machine gun), the
// bomber firing first, shot down by a helicopter, too many tanks, a key breaking off the
// battle; with the progress file and the hall of fame looked at afterwards. Then the bomber's
// approach and fall, the score of the tanks through, and missing files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "sprites/game_state.h"
#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

namespace fs = std::filesystem;

// The start-up cheat or the menu's unlock cheat taken and kept, then the menu.
const std::string kMachineGunToMenu = kMachineGunKept + kToMenu;
const std::string kMenuCheatToMenu = kMenuCheatKept + kToMenu;

// The built-in player lasts the four waves; its clicks and the cleaning up after the last tick
// are over once the bomber's warning waits, and its OK ends the warning. The bomber's approach
// follows until the boss phase.
const std::string kWarningRead = "wait 200\nclick left 320 284\nuntil battleLoop=boss\n";
const std::string kBotToTheBomber =
    "bot on\nuntil activeSlots=5\nuntil battleLoop=none\n" + kWarningRead;
// The same, but the bomber is left to the script.
const std::string kBotToTheBomberOnly =
    "bot on\nuntil activeSlots=5\nuntil battleLoop=none\nbot off\n" + kWarningRead;
// The built-in player shoots the engines within a second; the bomber's fall is over and the
// leader's letter (or the message) waits for its click well within six.
const std::string kBomberDownAndRead = "wait 6000\nclick left 320 284\n";
// The hall of fame asks for a name and shows the table; a run that skips it has ended before.
const std::string kHallOfFame = "wait 1000\ntype Pepa\nkey Enter\nwait 1000\nkey x\n";

// A progress file of the three values with bare line feeds, which the game reads as well as
// its own CR LF; every write of the game turns them into CR LF.
std::string ProgressLines(int colour, int sound, int progress) {
  return std::to_string(colour) + "\n" + std::to_string(sound) + "\n" + std::to_string(progress) +
         "\n";
}
std::string WrittenProgress(int colour, int sound, int progress) {
  return std::to_string(colour) + "\r\n" + std::to_string(sound) + "\r\n" +
         std::to_string(progress) + "\r\n";
}

// What is on the screen at the look: a message dialog (its blue title bar), the leader's
// letter (light cyan in the cleared sky), the too-many-tanks screen (its light red "KONEC"),
// the hall of fame (dark grey), the message of the missing defeat picture (light grey on black
// over the picture's strip).
enum class Seen { Message, Letter, Tanks, HallOfFame, DefeatPictureMissing };

bool Shows(const PaletteScreen& s, Seen seen) {
  switch (seen) {
    case Seen::Message:
      for (int y = 150; y < 330; ++y)
        if (s.Count(0, y, 639, y, gfx::kBlue) > 300) return true;
      return false;
    case Seen::Letter:
      return s.Count(121, 150, 460, 310, gfx::kLightCyan) > 300;
    case Seen::Tanks:
      return s.Count(490, 430, 639, 460, gfx::kLightRed) > 200;
    case Seen::HallOfFame:
      return s.Count(0, 460, 20, 479, gfx::kDarkGrey) == 21 * 20;
    case Seen::DefeatPictureMissing:
      return s.Count(20, 380, 639, 400, gfx::kLightGrey) > 200 &&
             s.Count(20, 380, 639, 400, gfx::kBlack) > 200;
  }
  return false;
}

// One run through the mission. The score is noted and the progress file deleted at the moment
// of the script's last `until`; afterwards the score must have grown by `scoreAdded` and the
// progress file must read `progressAfter` ("": none was written since that moment).
struct Outcome {
  const char* name;
  const char* edition;
  std::string progressBefore;
  std::string toTheMenu;
  std::string play;      // the mission, up to its last `until`
  std::string rest;      // to the end of the run
  std::uint64_t lookMs;  // after the last `until`
  Seen seen;
  int scoreAdded;
  std::string progressAfter;
  bool hallOfFame;
  bool progressReadOnly = false;  // then it is kept through the look
};

// The game's own pictures and sprites, in a folder that outlives the run.
class IraqMissionTest : public GameRun {
 protected:
  IraqMissionTest() : GameRun(GameFolder::kDataFilesCopied, 300'000) {}

  void Play(const Outcome& o) {
    SCOPED_TRACE(std::string(o.name) + " in " + o.edition);
    UseEdition(o.edition);
    fs::remove(HallOfFameFile());
    fs::remove(ProgressFile());
    WriteProgress(o.progressBefore);
    if (o.progressReadOnly)
      fs::permissions(ProgressFile(), fs::perms::owner_write, fs::perm_options::remove);
    Script(o.toTheMenu + kIntoIraqBattle + o.play + o.rest);
    int scoreThen = -1;
    Look(0, [&] {
      scoreThen = std::stoi(State("score"));
      if (!o.progressReadOnly) fs::remove(ProgressFile());
    });
    PaletteScreen screen;
    Look(o.lookMs, [&] { screen = PaletteScreen::Shown(); });
    GameRun::Play();
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(gfx::InGraphicsMode());
    ASSERT_GE(scoreThen, 0) << "the last until was never reached";
    EXPECT_TRUE(Shows(screen, o.seen));
    if (o.seen == Seen::Letter || o.seen == Seen::Tanks) {
      EXPECT_FALSE(Shows(screen, Seen::Message));
    }
    const int score = std::stoi(State("score"));
    EXPECT_EQ(score, scoreThen + o.scoreAdded);
    if (o.progressAfter.empty()) {
      EXPECT_FALSE(fs::exists(ProgressFile()));
    } else {
      EXPECT_EQ(Progress(), o.progressAfter);
    }
    if (o.hallOfFame) {
      std::string table = HallOfFameEntry(score, "Pepa");
      for (int i = 0; i < 9; ++i) table += HallOfFameEntry(0, "-");
      EXPECT_EQ(ReadFile(HallOfFameFile()), table);
    } else {
      EXPECT_FALSE(fs::exists(HallOfFameFile()));
    }
  }
};

// The eight engines shot: ten points more, the USA mission opened from progress 0 only, the
// file rewritten also when nothing in it changes. The machine gun's victory adds only the
// engines' points and opens nothing; like the menu cheat it keeps the run out of the hall of
// fame. A key in the fourth wave still leads to the bomber, its key lost in the warning.
TEST_F(IraqMissionTest, TheBomberBroughtDown) {
  const std::string won = kBomberDownAndRead + kHallOfFame;
  const Outcome outcomes[] = {
      {"progress 0", "kelvo", ProgressLines(15, 1, 0), kToMenu, kBotToTheBomber, won, 5500,
       Seen::Letter, 34, WrittenProgress(15, 1, 1), true},
      {"progress 0", "kelvobhc", ProgressLines(15, 1, 0), kToMenu, kBotToTheBomber, won, 5500,
       Seen::Letter, 34, WrittenProgress(15, 1, 1), true},
      {"progress 0", "kelvoen", ProgressLines(15, 1, 0), kToMenu, kBotToTheBomber, won, 5500,
       Seen::Letter, 34, WrittenProgress(15, 1, 1), true},
      {"progress 1", "kelvo", ProgressLines(12, 0, 1), kToMenu, kBotToTheBomber, won, 5500,
       Seen::Letter, 34, WrittenProgress(12, 0, 1), true},
      {"progress 2", "kelvo", ProgressLines(15, 1, 2), kToMenu, kBotToTheBomber, won, 5500,
       Seen::Letter, 34, WrittenProgress(15, 1, 2), true},
      {"progress 3 by the menu cheat", "kelvo", ProgressLines(15, 1, 0), kMenuCheatToMenu,
       kBotToTheBomber, won, 5500, Seen::Letter, 34, WrittenProgress(15, 1, 3), false},
      {"progress 3 by the menu cheat", "kelvoen", ProgressLines(15, 1, 0), kMenuCheatToMenu,
       kBotToTheBomber, won, 5500, Seen::Letter, 34, WrittenProgress(15, 1, 3), false},
      {"the machine gun", "kelvo", ProgressLines(15, 1, 0), kMachineGunToMenu, kBotToTheBomber, won,
       5500, Seen::Message, 24, WrittenProgress(15, 1, 0), false},
      {"the machine gun", "kelvobhc", ProgressLines(15, 1, 2), kMachineGunToMenu, kBotToTheBomber,
       won, 5500, Seen::Message, 24, WrittenProgress(15, 1, 2), false},
      {"the machine gun", "kelvoen", ProgressLines(15, 1, 0), kMachineGunToMenu, kBotToTheBomber,
       won, 5500, Seen::Message, 24, WrittenProgress(15, 1, 0), false},
      {"a key in wave 4", "kelvo", ProgressLines(15, 1, 0), kToMenu,
       "bot on\nuntil activeSlots=4\nwait 5000\nkey x\nuntil battleLoop=none\n" + kWarningRead, won,
       5500, Seen::Letter, 34, WrittenProgress(15, 1, 1), true},
      {"a key in wave 4", "kelvoen", ProgressLines(15, 1, 0), kToMenu,
       "bot on\nuntil activeSlots=4\nwait 5000\nkey x\nuntil battleLoop=none\n" + kWarningRead, won,
       5500, Seen::Letter, 34, WrittenProgress(15, 1, 1), true},
  };
  for (const Outcome& o : outcomes) Play(o);
}

// Three engines shot before the bomber's gun has aimed: three points each and the defeat.
const std::string kThreeEnginesThenFired =
    "wait 100\nclick left 187 227\nwait 100\nclick left 230 227\nwait 100\nclick left 385 227\n"
    "wait 10000\nclick left 320 284\n";
// The first poll after the battle is the defeat message's or the too-many-tanks screen's.
const std::string kShotDown = "until playerDown=true\nuntil battleLoop=none\n";
const std::string kMessageRead = "wait 300\nclick left 320 284\n";

// Every defeat and the broken-off battle leave the progress file alone and go on to the hall
// of fame. A player shot in the fourth wave still meets the bomber. A key against the bomber
// ends its seven seconds at once and it fires; its message discards the key. A key in waves 1
// to 3 breaks off the battle with no result screen, and the hall of fame's name dialog
// discards it.
TEST_F(IraqMissionTest, TheDefeatsAndTheBrokenOffBattle) {
  const std::string kept = ProgressLines(15, 1, 0);
  const Outcome outcomes[] = {
      {"the bomber fires", "kelvo", kept, kToMenu, kBotToTheBomberOnly,
       kThreeEnginesThenFired + kHallOfFame, 9800, Seen::Message, 9, "", true},
      {"the bomber fires", "kelvoen", kept, kToMenu, kBotToTheBomberOnly,
       kThreeEnginesThenFired + kHallOfFame, 9800, Seen::Message, 9, "", true},
      {"shot down in wave 1", "kelvo", kept, kToMenu, kShotDown, kMessageRead + kHallOfFame, 100,
       Seen::Message, 0, "", true},
      {"shot down in wave 1", "kelvobhc", kept, kToMenu, kShotDown, kMessageRead + kHallOfFame, 100,
       Seen::Message, 0, "", true},
      {"shot down in wave 1", "kelvoen", kept, kToMenu, kShotDown, kMessageRead + kHallOfFame, 100,
       Seen::Message, 0, "", true},
      {"shot down in wave 4", "kelvo", kept, kToMenu,
       "bot on\nuntil activeSlots=4\nbot off\nuntil playerDown=true\nuntil battleLoop=none\n" +
           kWarningRead,
       kThreeEnginesThenFired + kHallOfFame, 9800, Seen::Message, 9, "", true},
      {"shot down in wave 4", "kelvoen", kept, kToMenu,
       "bot on\nuntil activeSlots=4\nbot off\nuntil playerDown=true\nuntil battleLoop=none\n" +
           kWarningRead,
       kThreeEnginesThenFired + kHallOfFame, 9800, Seen::Message, 9, "", true},
      {"too many tanks", "kelvo", kept, kToMenu,
       "bot helicopters\nuntil tanksPassed=11\nbot off\nuntil battleLoop=none\n",
       "wait 300\nclick left\n" + kHallOfFame, 100, Seen::Tanks, 0, "", true},
      {"too many tanks", "kelvobhc", kept, kToMenu,
       "bot helicopters\nuntil tanksPassed=11\nbot off\nuntil battleLoop=none\n",
       "wait 300\nclick left\n" + kHallOfFame, 100, Seen::Tanks, 0, "", true},
      {"too many tanks", "kelvoen", kept, kToMenu,
       "bot helicopters\nuntil tanksPassed=11\nbot off\nuntil battleLoop=none\n",
       "wait 300\nclick left\n" + kHallOfFame, 100, Seen::Tanks, 0, "", true},
      {"a key against the bomber", "kelvobhc", kept, kToMenu, kBotToTheBomberOnly,
       "wait 500\nkey x\nwait 3000\nclick left 320 284\n" + kHallOfFame, 3000, Seen::Message, 0, "",
       true},
      {"a key against the bomber", "kelvoen", kept, kToMenu, kBotToTheBomberOnly,
       "wait 500\nkey x\nwait 3000\nclick left 320 284\n" + kHallOfFame, 3000, Seen::Message, 0, "",
       true},
      {"a key in wave 1", "kelvobhc", kept, kToMenu, "wait 2000\nkey x\nuntil battleLoop=none\n",
       kHallOfFame, 500, Seen::HallOfFame, 0, "", true},
      {"a key in wave 1", "kelvoen", kept, kToMenu, "wait 2000\nkey x\nuntil battleLoop=none\n",
       kHallOfFame, 500, Seen::HallOfFame, 0, "", true},
      {"a key in wave 2", "kelvo", kept, kToMenu,
       "bot on\nuntil activeSlots=2\nbot off\nkey x\nuntil battleLoop=none\n", kHallOfFame, 500,
       Seen::HallOfFame, 0, "", true},
      {"a key in wave 3", "kelvo", kept, kToMenu,
       "bot on\nuntil activeSlots=3\nbot off\nkey x\nuntil battleLoop=none\n", kHallOfFame, 500,
       Seen::HallOfFame, 0, "", true},
      {"a key in wave 3", "kelvoen", kept, kToMenu,
       "bot on\nuntil activeSlots=3\nbot off\nkey x\nuntil battleLoop=none\n", kHallOfFame, 500,
       Seen::HallOfFame, 0, "", true},
  };
  for (const Outcome& o : outcomes) Play(o);
}

// The battle's counters set at its first tick: ten tanks through are not too many, so a key in
// the first wave still ends the mission with no result screen; and a helicopter that fires in
// the tick in which the eleventh tank gets through has shot the player, whose message comes
// instead of the tanks' screen.
TEST_F(IraqMissionTest, TenTanksAreNotTooManyAndTheShotComesBeforeTheTanks) {
  const struct {
    const char* name;
    std::function<void()> set;
    std::string rest;
    Seen seen;
    const char* tanksPassed;
    const char* playerDown;
  } cases[] = {
      {"ten through and a key", [] { game.tanksPassed = 10; }, "wait 1000\nkey x\nwait 1000\n",
       Seen::HallOfFame, "10", "false"},
      {"a shot and the eleventh tank",
       [] {
         game.tanksPassed = 10;
         // On its last advance, under a helicopter about to fire.
         game.tanks[0] = {100, 338, true};
         game.helicopters[0] = {300, 212, 20, true, false};
       },
       "wait 2000\n", Seen::Message, "11", "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(HallOfFameFile());
    WriteProgress(ProgressLines(15, 1, 0));
    Script(kToMenu + kIntoIraqBattle + "until battleLoop=battle\n" + c.rest + kMessageRead +
           kHallOfFame);
    Look(100, c.set);
    PaletteScreen screen;
    std::string passed, down;
    Look(2000, [&] {
      screen = PaletteScreen::Shown();
      passed = State("tanksPassed");
      down = State("playerDown");
    });
    GameRun::Play();
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(passed, c.tanksPassed);
    EXPECT_EQ(down, c.playerDown);
    EXPECT_TRUE(Shows(screen, c.seen));
    EXPECT_FALSE(Shows(screen, Seen::Tanks));
    EXPECT_TRUE(fs::exists(HallOfFameFile()));
  }
}

// Keys turn the briefing's pages as clicks do, and the one that turns the last page is not
// left to end the battle at its first tick.
TEST_F(IraqMissionTest, KeysTurnTheBriefingPagesAndTheBattleGoesOn) {
  options.maxTimeMs = 30'000;
  Script(kToMenu + kChooseIraq + "wait 500\nkey Space\nwait 500\nkey Enter\n" +
         "until battleLoop=battle\nwait 1000\n");
  std::string loop, slots;
  Look(1000, [&] {
    loop = State("battleLoop");
    slots = State("activeSlots");
  });
  GameRun::Play();
  EXPECT_EQ(loop, "battle");
  EXPECT_EQ(slots, "1");
}

// A vehicle shot earns a point and a tank through takes one back, but never below nothing: the
// first tank gets through after one vehicle shot, or after nothing at all.
TEST_F(IraqMissionTest, ATankThroughTakesAPointButNeverGoesBelowNothing) {
  options.maxTimeMs = 60'000;
  const struct {
    const char* name;
    const char* play;
    int scoreBefore;
  } cases[] = {
      {"one shot", "bot on\nuntil score=1\nbot off\nstate before.txt\nuntil tanksPassed=1\n", 1},
      {"no shot", "state before.txt\nuntil tanksPassed=1\n", 0},
  };
  for (const auto& c : cases) {
    Script(kToMenu + kIntoIraqBattle + c.play);
    std::string score, passed;
    Look(0, [&] {
      score = State("score");
      passed = State("tanksPassed");
    });
    GameRun::Play();
    const std::string before = ReadFile(root / "before.txt");
    EXPECT_NE(before.find("\nscore=" + std::to_string(c.scoreBefore) + "\n"), std::string::npos)
        << c.name;
    EXPECT_NE(before.find("\ntanksPassed=0\n"), std::string::npos) << c.name;
    EXPECT_EQ(passed, "1") << c.name;
    EXPECT_EQ(score, "0") << c.name;
  }
}

// The eight engines, the top-left corners of their hit squares on the close bomber.
constexpr gfx::Point kEngines[] = {{184, 222}, {192, 222}, {227, 222}, {235, 222},
                                   {332, 222}, {340, 222}, {373, 222}, {381, 222}};

// The bomber as it comes, looked at from the end of the battle (the warning's OK lets go at
// 220 ms): nothing for 300 ms, a dark speck for 650, the far bomber for 700, then the close one.
// Then the engines shot one by one at their middles, 150 ms apart: the last of them goes out
// with its tone some 1260 ms into the phase and the bomber sinks at once, first by 5 rows for
// 200 ms, carrying the marks: a white spark, yellow rings of radius 1 and 2 and red ones of 3
// and 4. The fall, the explosions, the flashes and the last pause take 3060 ms before the
// leader's letter.
TEST_F(IraqMissionTest, TheBomberComesCloserThenFallsWithItsEnginesMarked) {
  const int kBomberArea = 350 * 60;
  struct Approach {
    std::uint64_t atMs;
    int speck, block;  // dark grey pixels of the speck's line and of its block
    int sky;           // cyan pixels where the close bomber will be
  } approach[] = {{400, 0, 0, kBomberArea}, {800, 71, 56, 0}, {1500, 0, 0, 0}, {2300, 0, 0, 0}};
  Script(kToMenu + kIntoIraqBattle +
         "bot on\nuntil activeSlots=5\nuntil battleLoop=none\nbot off\n" +
         "wait 200\nclick left 320 284\nwait 10000\nclick left 320 284\n" + kHallOfFame);
  for (Approach& a : approach) {
    Look(a.atMs, [&a] {
      const PaletteScreen s = PaletteScreen::Shown();
      a.speck = s.Count(254, 217, 324, 217, gfx::kDarkGrey);
      a.block = s.Count(286, 216, 292, 223, gfx::kDarkGrey);
      a.sky = s.Count(120, 190, 469, 249, gfx::kCyan);
    });
  }
  GameRun::Play();
  EXPECT_EQ(approach[0].speck + approach[0].block, 0);
  EXPECT_EQ(approach[0].sky, kBomberArea);
  EXPECT_EQ(approach[1].speck, 71);
  EXPECT_EQ(approach[1].block, 7 * 8);
  EXPECT_EQ(approach[1].sky, kBomberArea - 71 - 7 * 8 + 7);  // the line runs through the block
  EXPECT_LT(approach[2].speck, 71);
  EXPECT_LT(approach[2].sky, approach[1].sky);
  EXPECT_LT(approach[3].sky, approach[2].sky);

  std::string clicks;
  for (const gfx::Point& e : kEngines)
    clicks +=
        "wait 100\nclick left " + std::to_string(e.x + 4) + " " + std::to_string(e.y + 4) + "\n";
  Script(kToMenu + kIntoIraqBattle + kBotToTheBomberOnly + clicks + kBomberDownAndRead +
         kHallOfFame);
  int scoreThen = -1;
  std::string leftInThePhase;
  Look(0, [&] { scoreThen = std::stoi(State("score")); });
  Look(1200, [&] { leftInThePhase = State("weakPointsLeft"); });
  PaletteScreen sinking;
  bool letterEarly = true, letterInTime = false;
  Look(1350, [&] { sinking = PaletteScreen::Shown(); });
  Look(4200, [&] { letterEarly = Shows(PaletteScreen::Shown(), Seen::Letter); });
  Look(4450, [&] { letterInTime = Shows(PaletteScreen::Shown(), Seen::Letter); });
  GameRun::Play();
  EXPECT_EQ(leftInThePhase, "1");
  EXPECT_EQ(std::stoi(State("score")), scoreThen + 8 * 3 + 10);
  for (const gfx::Point& e : kEngines) {
    SCOPED_TRACE(e.x);
    const int x = e.x + 4, y = e.y + 4 + 5;
    EXPECT_EQ(sinking.At(x, y), gfx::kWhite);
    EXPECT_EQ(sinking.At(x, y - 1), gfx::kYellow);
    EXPECT_EQ(sinking.At(x, y - 2), gfx::kYellow);
    EXPECT_EQ(sinking.At(x, y - 4), gfx::kLightRed);
  }
  EXPECT_FALSE(letterEarly);
  EXPECT_TRUE(letterInTime);
}

// A missing picture strip shows its message, waits for a click and the mission goes on; a
// missing sprite leaves its buffer as it was, and the engines can be shot without any bomber
// picture; a progress file that cannot be written keeps what it held, and nobody is told.
TEST_F(IraqMissionTest, MissingFilesAndAProgressFileThatCannotBeWritten) {
  const std::string won = kBomberDownAndRead + kHallOfFame;
  const struct {
    std::vector<const char*> missing;
    const char* wideSprite;  // afterwards
    Outcome outcome;
  } cases[] = {
      {{"Irak2.oud"},
       "empty",
       {"the defeat picture missing", "kelvo", ProgressLines(15, 1, 0), kToMenu, kShotDown,
        "wait 300\nclick left\nwait 1000\nclick left 320 284\n" + kHallOfFame, 100,
        Seen::DefeatPictureMissing, 0, "", true}},
      {{"B521.ods", "B522.ods", "b523.ods"},
       "empty",
       {"no bomber pictures", "kelvo", ProgressLines(15, 1, 0), kToMenu, kBotToTheBomber, won, 5500,
        Seen::Letter, 34, WrittenProgress(15, 1, 1), true}},
      {{"B522.ods", "b523.ods"},
       "loaded",
       {"only the far bomber", "kelvobhc", ProgressLines(15, 1, 0), kToMenu, kBotToTheBomber, won,
        5500, Seen::Letter, 34, WrittenProgress(15, 1, 1), true}},
      {{},
       "loaded",
       {"a read-only progress file", "kelvo", ProgressLines(15, 1, 0), kToMenu, kBotToTheBomber,
        won, 5500, Seen::Letter, 34, ProgressLines(15, 1, 0), true, true}},
  };
  for (const auto& c : cases) {
    for (const char* file : c.missing) fs::remove(gameDir / file);
    Play(c.outcome);
    EXPECT_EQ(State("wideSprite"), c.wideSprite) << c.outcome.name;
    for (const char* file : c.missing) CopyDataFile(file);
  }
}

}  // namespace
