// The mission for the USA played from the menu to its last screen through whole runs: the
// replay runner's built-in player flies the battles and shoots the snipers, the scripts do the
// rest. Each outcome is checked by the screens it shows, the score, the progress file, the hall
// of fame's file and how the program ends, in both editions where they differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "sprites/game_state.h"
#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

// The steps every scenario is built from, in the replay runner's language.

// From the menu through the briefing; the lines after it start from the battle's first tick.
const std::string kIntoBattle = kIntoUsaBattle + "until battleLoop=battle\n";
const std::string kFromMenu = kToMenu + kIntoBattle;
// The machine gun for the run, the pointer aside from the logo; the menu comes later.
const std::string kWithMachineGun = "mouse 600 450\n" + kMachineGunKept + kToMenu + kIntoBattle;
// Every mission opened, progress 3.
const std::string kWithMenuCheat = kMenuCheatKept + kToMenu + kIntoBattle;

// The built-in player wins the battle; the orders page, then the snipers.
const std::string kToSnipers =
    "bot on\nuntil battleLoop=none\nstate battle.txt\nwait 300\nshot orders.png\n"
    "click left 300 300\nuntil battleLoop=boss\nstate snipers.txt\n";
// The palace destroyed: the homecoming message, closed with Enter, and the happy end's page.
const std::string kCelebrate =
    "until pointerShown=true\nwait 200\nshot homecoming.png\nkey Enter\nwait 300\n"
    "shot happy_end.png\nclick left 300 300\n";
// Entering the name in the hall of fame and leaving it.
const std::string kHallOfFame =
    "until pointerShown=true\nwait 200\ntype Pilot\nkey Enter\nwait 300\nkey x\nuntil exit\n"
    "state end.txt\n";
// After the palace was destroyed by a cheat: the message or popup is up by then.
const std::string kAfterPalace = "wait 9000\nshot verdict.png\nkey Enter\nuntil exit\nstate end.txt\n";

// Shot down: the damaged cockpit, its lever pulled at once.
const std::string kEject =
    "until battleLoop=none\nstate crash.txt\nwait 100\nclick left 54 448\nstate lever.txt\n"
    "wait 2500\nshot rescue.png\nclick left 300 300\n";
// Shot down: the lever left alone until its time is up.
const std::string kTooLate =
    "until battleLoop=none\nstate crash.txt\nuntil counter=451\nwait 300\nshot too_late.png\n"
    "click left 300 300\n";

// The battle lost to a helicopter in the first wave: the player does nothing, or the built-in
// player scores until `score` and then lets go (one more tank gets through before the shot).
const std::string kShotInWave1 = "until battleLoop=none\nstate battle.txt\n";
std::string ShotInWave1After(int score) {
  return "bot on\nuntil score=" + std::to_string(score) + "\nbot off\n" + kShotInWave1;
}
// Lasting into wave 4 and shot there: the palace's orders all the same, then the snipers left
// alone until their time is up.
const std::string kShotInWave4 =
    "bot on\nuntil activeSlots=4\nbot off\nuntil battleLoop=none\nstate battle.txt\nwait 300\n"
    "shot orders.png\nclick left 300 300\nuntil battleLoop=boss\nuntil battleLoop=none\n"
    "state snipers.txt\n";

// The damaged cockpit: the lever pulled at once, and the rescue's story page.
const std::string kEjectInTime =
    "wait 100\nshot cockpit.png\nclick left 54 448\nstate lever.txt\nwait 2500\nshot rescue.png\n"
    "click left 300 300\n";
// A right click on the lever: its help, left up longer than the whole count would take; the
// count stands still meanwhile, so the lever still works after it.
const std::string kEjectAfterHelp =
    "wait 100\nclick right 54 448\nwait 300\nshot help.png\nstate help.txt\nwait 3000\n"
    "state help_later.txt\nkey Enter\nwait 100\nclick left 54 448\nstate lever.txt\nwait 2500\n"
    "shot rescue.png\nclick left 300 300\n";
// A click beside the lever does nothing; then its time runs out.
const std::string kTooLateAfterAMiss =
    "wait 100\nclick left 300 300\nuntil counter=451\nwait 300\nshot too_late.png\n"
    "click left 300 300\n";

// The hall of fame after a run without a result screen that waits on the state.
const std::string kNameInHallOfFame =
    "wait 500\ntype Pilot\nkey Enter\nwait 300\nshot hall.png\nkey x\nuntil exit\n"
    "state end.txt\n";

const std::string kProgress1 = "15\r\n1\r\n1\r\n";
const std::string kProgress2 = "15\r\n1\r\n2\r\n";
// Progress 1 as the reader takes it; any rewrite would show in the trimmed first line.
const std::string kUntouchedProgress1 = "15 (white)\r\n1\r\n1\r\n";

// The game's own pictures and sprites, in the game folder.
class UsaMissionTest : public GameRun {
 protected:
  UsaMissionTest() : GameRun(GameFolder::kDataFilesCopied, 400'000) {}

  void PlayScript(const std::string& edition, const std::string& progress,
                  const std::string& text) {
    UseEdition(edition.c_str());
    WriteProgress(progress);
    Script(text);
    Play();
  }

  // The hall of fame's best entry: its score and name; score -1 when there is no file.
  std::pair<int, std::string> BestHiscore() const {
    const std::string bytes = ReadFile(HallOfFameFile());
    if (bytes.size() < 23) return {-1, ""};
    const int score = static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8;
    return {score, bytes.substr(3, static_cast<std::uint8_t>(bytes[2]))};
  }
  bool HasHiscores() const { return std::filesystem::exists(HallOfFameFile()); }

  // A message dialog of n lines: its window from y = 225 − 5n, 10n + 50 high, the blue title
  // bar, n rows of black text and the OK button below them.
  void ExpectMessage(const std::string& file, int n) const {
    const PaletteScreen s = Shot(file);
    if (s.Width() != 640) return;
    const int top = 225 - 5 * n;
    EXPECT_EQ(s.At(320, top + 3), gfx::kBlue) << file;
    for (int i = 1; i <= n; ++i)
      EXPECT_GT(s.Count(100, top + 10 + 10 * i, 540, top + 17 + 10 * i, gfx::kBlack), 20)
          << file << " line " << i;
    // "   OK   " 70 by 18, centred under the text: white top-left, dark grey bottom-right.
    const int buttonY = top + 10 * n + 25;
    EXPECT_EQ(s.At(285, buttonY), gfx::kWhite) << file;
    EXPECT_EQ(s.At(355, buttonY + 18), gfx::kDarkGrey) << file;
  }
};

// The palace destroyed without cheating: 3 for each sniper and 10 for the victory on top of the
// battle's score, progress 1 raised to 2 (2 stays 2) and written, and the hall of fame.
TEST_F(UsaMissionTest, VictoriesRaiseTheProgressAndEnterTheHallOfFame) {
  const struct {
    const char* edition;
    std::string progressBefore;
    std::string progressAfter;
  } cases[] = {
      {"kelvo", kProgress1, kProgress2},
      {"kelvobhc", kProgress1, kProgress2},
      {"kelvoen", kProgress1, kProgress2},
      // Values as the reader takes them; the rewrite shows in the trimmed first line.
      {"kelvo", "15 (white)\r\n1\r\n2\r\n", kProgress2},
      // Above 3 every mission is open, and only 1 is raised.
      {"kelvo", "15 (white)\r\n1\r\n4\r\n", "15\r\n1\r\n4\r\n"},
  };
  for (const auto& c : cases) {
    PlayScript(c.edition, c.progressBefore, kFromMenu + kToSnipers + kCelebrate + kHallOfFame);
    ASSERT_TRUE(result.ended) << c.edition;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(gfx::InGraphicsMode());
    const int battleScore = ReportedNumber("battle.txt", "score");
    EXPECT_GT(battleScore, 0);
    EXPECT_GT(ReportedNumber("battle.txt", "activeSlots"), 3);
    EXPECT_EQ(ReportedNumber("snipers.txt", "score"), battleScore);
    EXPECT_EQ(ReportedNumber("end.txt", "weakPointsLeft"), 0);
    EXPECT_EQ(ReportedNumber("end.txt", "score"), battleScore + 8 * 3 + 10);
    EXPECT_EQ(BestHiscore(), std::make_pair(battleScore + 34, std::string("Pilot")));
    EXPECT_EQ(Progress(), c.progressAfter) << c.edition;

    ExpectMessage("homecoming.png", 4);
    // The cheering city under the empty sky where the palace stood, and the red title.
    const PaletteScreen end = Shot("happy_end.png");
    EXPECT_EQ(end.At(300, 240), gfx::kCyan);
    EXPECT_GT(end.Count(10, 100, 639, 187, gfx::kLightCyan), 1500);
    EXPECT_GT(end.Count(165, 245, 476, 268, gfx::kLightRed), 1500);
    EXPECT_GT(end.Count(170, 250, 481, 273, gfx::kBlack), 300);  // the shadow
    const PaletteScreen orders = Shot("orders.png");
    EXPECT_GT(orders.Count(10, 100, 639, 187, gfx::kLightCyan), 1500);
  }
}

// The missile leaves with a tone falling from 70 Hz by one a frame, faster and faster, until it
// can fall no further; then silence, and the strike's four tones from the palace's middle out.
TEST_F(UsaMissionTest, TheMissilesToneFallsAndTheStrikeRings) {
  PlayScript("kelvo", kProgress1, kFromMenu + kToSnipers + kCelebrate + kHallOfFame);
  ASSERT_TRUE(result.ended);
  const auto& tones = result.tones;
  std::size_t launch = 0;
  while (launch + 2 < tones.size() &&
         !(tones[launch].hz == 70 && tones[launch + 1].hz == 69 && tones[launch + 2].hz == 68))
    ++launch;
  ASSERT_LT(launch + 57, tones.size());
  for (int frame = 0; frame <= 51; ++frame) {
    EXPECT_EQ(tones[launch + frame].hz, 70 - frame) << frame;
    if (frame > 0) {
      const std::uint64_t gap = tones[launch + frame].atUs - tones[launch + frame - 1].atUs;
      EXPECT_EQ(gap / 1000, 22u - (frame - 1) / 3) << frame;
    }
  }
  const auto& after = tones.begin() + static_cast<long>(launch) + 52;
  EXPECT_EQ(after[0].hz, 0);
  const int strike[] = {20, 50, 30, 20, 0};
  const std::uint64_t gapsMs[] = {900, 90, 90, 90, 100};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(after[i + 1].hz, strike[i]) << i;
    EXPECT_EQ((after[i + 1].atUs - after[i].atUs) / 1000, gapsMs[i]) << i;
  }
}

// A victory won by cheating saves nothing and reaches no hall of fame. The machine gun's
// message ends KELVO and KELVOEN at once in graphics mode; KELVOBHC goes on to the run's end in
// text mode.
// After the menu's cheat the popup ends both at once.
TEST_F(UsaMissionTest, CheatedVictoriesEndWithoutSavingOrTheHallOfFame) {
  const struct {
    const char* name;
    const char* edition;
    const std::string& start;
    bool graphicsLeftOpen;
    std::string progressAfter;  // the menu's cheat stored its 3 before the mission
  } cases[] = {
      {"machine gun", "kelvo", kWithMachineGun, true, kProgress1},
      {"machine gun", "kelvobhc", kWithMachineGun, false, kProgress1},
      {"machine gun", "kelvoen", kWithMachineGun, true, kProgress1},
      {"menu cheat", "kelvo", kWithMenuCheat, true, "15\r\n1\r\n3\r\n"},
      {"menu cheat", "kelvobhc", kWithMenuCheat, true, "15\r\n1\r\n3\r\n"},
      {"menu cheat", "kelvoen", kWithMenuCheat, true, "15\r\n1\r\n3\r\n"},
  };
  for (const auto& c : cases) {
    PlayScript(c.edition, kProgress1, c.start + kToSnipers + kAfterPalace);
    ASSERT_TRUE(result.ended) << c.name << " " << c.edition;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(gfx::InGraphicsMode(), c.graphicsLeftOpen) << c.name << " " << c.edition;
    EXPECT_EQ(ReportedNumber("end.txt", "weakPointsLeft"), 0) << c.name;
    // Nothing for the victory.
    EXPECT_EQ(ReportedNumber("end.txt", "score"), ReportedNumber("snipers.txt", "score") + 24)
        << c.name;
    EXPECT_FALSE(HasHiscores()) << c.name << " " << c.edition;
    EXPECT_EQ(Progress(), c.progressAfter) << c.name << " " << c.edition;
    if (std::string(c.name) == "machine gun") {
      EXPECT_EQ(Reported("end.txt", "machineGun"), "true");
      ExpectMessage("verdict.png", 5);
    } else {
      EXPECT_EQ(ReportedNumber("end.txt", "progress"), 3);
      // "Končíš, podvodníku.", 19 characters: 182 by 26 around (320, 240).
      const PaletteScreen popup = Shot("verdict.png");
      EXPECT_EQ(popup.At(229, 227), gfx::kYellow);
      EXPECT_EQ(popup.At(411, 253), gfx::kYellow);
      EXPECT_EQ(popup.At(235, 232), gfx::kBrown);
      EXPECT_GT(popup.Count(244, 236, 395, 243, gfx::kWhite), 100);
    }
  }
}

// Every way the mission is lost or broken off, played to the end of the run. None of them saves
// the progress; all but the key against the snipers end in the hall of fame with the score as
// it stands (less 10, not below 0, for staying in the burning helicopter).
TEST_F(UsaMissionTest, LostAndBrokenOffMissionsSaveNothing) {
  // The damaged cockpit: the instrument gone, the driver's pointer, the lever's area live.
  const auto expectCrash = [this] {
    const PaletteScreen s = Shot("cockpit.png");
    EXPECT_EQ(s.Count(266, 345, 333, 380, gfx::kLightCyan), 0);
    EXPECT_EQ(Reported("lever.txt", "ejectLever.Left"), "42");
    EXPECT_EQ(Reported("lever.txt", "ejectLever.Bottom"), "460");
    EXPECT_LE(ReportedNumber("lever.txt", "counter"), 450);
  };
  // The two seats gone over the top, then eighteen lines and "THE END" in light magenta.
  const auto expectRescue = [this] {
    const PaletteScreen s = Shot("rescue.png");
    EXPECT_GT(s.Count(40, 120, 639, 297, gfx::kLightMagenta), 3000);
    EXPECT_GT(s.Count(260, 320, 371, 335, gfx::kLightMagenta), 300);
    EXPECT_EQ(s.Count(0, 0, 639, 110, gfx::kBlack), 640 * 111);
  };
  const auto expectTooLate = [this] {
    const PaletteScreen s = Shot("too_late.png");
    EXPECT_GT(s.Count(110, 50, 639, 77, gfx::kLightCyan), 500);
    EXPECT_GT(s.Count(100, 120, 639, 137, gfx::kLightBlue), 300);
    EXPECT_GT(s.Count(200, 400, 427, 435, gfx::kLightRed), 2000);
    EXPECT_EQ(s.At(5, 5), gfx::kCyan);
  };
  const auto expectNoResultScreen = [this] {
    // The hall of fame came straight after the battlefield: its grey over the whole screen.
    const PaletteScreen s = Shot("hall.png");
    EXPECT_EQ(s.At(5, 470), gfx::kDarkGrey);
    EXPECT_EQ(s.At(630, 300), gfx::kDarkGrey);
  };
  const struct {
    const char* name;
    const char* edition;
    std::string script;        // from the battle's first tick
    int battleScore;           // -1: any
    int lostAtTheEnd;          // taken from the score at the battle's end, not below 0
    bool hallOfFame;
    std::function<void()> look;
  } cases[] = {
      {"ejected in time", "kelvo", ShotInWave1After(7) + kEjectInTime + kNameInHallOfFame, 6, 0,
       true,
       [&] {
         expectCrash();
         expectRescue();
       }},
      {"ejected after the help", "kelvo", kShotInWave1 + kEjectAfterHelp + kNameInHallOfFame, 0,
       0, true,
       [&] {
         ExpectMessage("help.png", 2);
         EXPECT_EQ(Reported("help.txt", "counter"), Reported("help_later.txt", "counter"));
         EXPECT_LT(ReportedNumber("help.txt", "counter"), 450);
         EXPECT_EQ(Reported("help.txt", "pointerShown"), "true");
         expectRescue();
       }},
      {"too late with 6", "kelvo", ShotInWave1After(7) + kTooLateAfterAMiss + kNameInHallOfFame,
       6, 10, true, expectTooLate},
      {"too late with 25", "kelvo",
       ShotInWave1After(26) + kTooLateAfterAMiss + kNameInHallOfFame, 25, 10, true,
       expectTooLate},
      {"shot in wave 4", "kelvo", kShotInWave4 + kEjectInTime + kNameInHallOfFame, -1, 0, true,
       [&] {
         EXPECT_EQ(Reported("battle.txt", "playerDown"), "true");
         EXPECT_EQ(ReportedNumber("battle.txt", "activeSlots"), 4);
         EXPECT_GT(Shot("orders.png").Count(10, 100, 639, 187, gfx::kLightCyan), 1500);
         EXPECT_EQ(ReportedNumber("snipers.txt", "weakPointsLeft"), 8);
         expectCrash();
         expectRescue();
       }},
      {"too many tanks", "kelvo",
       "bot helicopters\n" + kShotInWave1 + "wait 300\nshot tanks.png\nkey Enter\n" +
           kNameInHallOfFame,
       -1, 0, true, [&] { ExpectMessage("tanks.png", 5); }},
      {"too many tanks", "kelvobhc",
       "bot helicopters\n" + kShotInWave1 + "wait 300\nshot tanks.png\nkey Enter\n" +
           kNameInHallOfFame,
       -1, 0, true, [&] { ExpectMessage("tanks.png", 5); }},
      {"a key in wave 2", "kelvo",
       "bot on\nuntil activeSlots=2\nwait 2000\nkey x\n" + kShotInWave1 + kNameInHallOfFame, -1,
       0, true, expectNoResultScreen},
      {"a key against the snipers", "kelvo",
       "bot on\nuntil battleLoop=none\nstate battle.txt\nwait 300\nclick left 300 300\n"
       "until battleLoop=boss\nbot off\nwait 1000\nkey x\nuntil exit\nstate end.txt\n",
       -1, 0, false, [&] { EXPECT_EQ(ReportedNumber("end.txt", "weakPointsLeft"), 8); }},
  };
  // Each outcome also in the English edition, which plays them as KELVO does.
  for (const auto& c : cases) {
    for (const char* edition : {c.edition, "kelvoen"}) {
      SCOPED_TRACE(std::string(c.name) + " " + edition);
      std::filesystem::remove(HallOfFameFile());
      PlayScript(edition, kUntouchedProgress1, kFromMenu + c.script);
      ASSERT_TRUE(result.ended);
      EXPECT_EQ(result.exitCode, 0);
      const int battleScore = ReportedNumber("battle.txt", "score");
      if (c.battleScore >= 0) {
        EXPECT_EQ(battleScore, c.battleScore);
      } else {
        EXPECT_GT(battleScore, 0);
      }
      const int finalScore = std::max(0, battleScore - c.lostAtTheEnd);
      EXPECT_EQ(ReportedNumber("end.txt", "score"), finalScore);
      if (c.hallOfFame) {
        EXPECT_EQ(BestHiscore(), std::make_pair(finalScore, std::string("Pilot")));
        EXPECT_FALSE(gfx::InGraphicsMode());
      } else {
        // Ended at once: no hall of fame, the graphics screen left as it was.
        EXPECT_FALSE(HasHiscores());
        EXPECT_TRUE(gfx::InGraphicsMode());
      }
      EXPECT_EQ(Progress(), kUntouchedProgress1);
      c.look();
    }
  }
}

// The battle's counters set at its first tick: ten tanks through are not too many, so a key in
// the first wave still ends the mission with no result screen; and when a helicopter fires in
// the tick in which the eleventh tank gets through, the tanks' message comes and no crash.
TEST_F(UsaMissionTest, TenTanksAreNotTooManyAndTheTanksComeBeforeTheShot) {
  const struct {
    const char* name;
    std::function<void()> set;
    std::string rest;
    const char* tanksPassed;
    const char* playerDown;
    std::function<void()> look;
  } cases[] = {
      {"ten through and a key", [] { game.tanksPassed = 10; }, "wait 1000\nkey x\n", "10", "false",
       [&] {
         const PaletteScreen s = Shot("hall.png");
         EXPECT_EQ(s.At(5, 470), gfx::kDarkGrey);
         EXPECT_EQ(s.At(630, 300), gfx::kDarkGrey);
       }},
      {"a shot and the eleventh tank",
       [] {
         game.tanksPassed = 10;
         // On its last advance, under a helicopter about to fire.
         game.tanks[0] = {100, 338, true};
         game.helicopters[0] = {300, 212, 20, true, false};
       },
       "wait 2000\nshot tanks.png\nkey Enter\n", "11", "true",
       [&] { ExpectMessage("tanks.png", 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(HallOfFameFile());
    UseEdition("kelvo");
    WriteProgress(kUntouchedProgress1);
    Script(kFromMenu + c.rest + kNameInHallOfFame);
    Look(100, c.set);
    std::string passed, down;
    Look(1900, [&] {
      passed = State("tanksPassed");
      down = State("playerDown");
    });
    Play();
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(passed, c.tanksPassed);
    EXPECT_EQ(down, c.playerDown);
    EXPECT_EQ(BestHiscore().second, "Pilot");
    c.look();
  }
}

// Keys turn the briefing pages as clicks do, and the battle then goes on: the last page's key is
// no key pressed in the battle.
TEST_F(UsaMissionTest, KeysTurnTheBriefingPagesAndTheBattleGoesOn) {
  options.maxTimeMs = 40'000;
  PlayScript("kelvo", kProgress1,
             kToMenu + kChooseUsa + "wait 300\nkey Space\nwait 300\nkey Enter\n" +
                 "until battleLoop=battle\nwait 1000\nstate battle.txt\n");
  EXPECT_EQ(Reported("battle.txt", "battleLoop"), "battle");
  EXPECT_EQ(Reported("battle.txt", "activeSlots"), "1");
}

// So does a key on the palace's orders page: the snipers' phase then runs its course.
TEST_F(UsaMissionTest, AKeyTurnsTheOrdersPageAndTheSnipersWait) {
  PlayScript("kelvo", kProgress1,
             kFromMenu + "bot on\nuntil battleLoop=none\nbot off\nwait 300\nkey Space\n" +
                 "until battleLoop=boss\nwait 1000\nstate snipers.txt\n");
  EXPECT_EQ(Reported("snipers.txt", "battleLoop"), "boss");
  EXPECT_EQ(Reported("snipers.txt", "weakPointsLeft"), "8");
}

// The fire latch is set before the snipers: a shot held down to the battle's end leaves it
// closed, yet a button pressed over a sniper during the fly-in and held fires at the phase's
// first look.
TEST_F(UsaMissionTest, AButtonHeldIntoTheSnipersFiresAtOnce) {
  PlayScript("kelvo", kProgress1,
             kFromMenu +
                 "bot on\nuntil activeSlots=4\nbot off\nmouse 600 40\npress left\n"
                 "until battleLoop=none\nstate battle.txt\nrelease left\nwait 300\n"
                 "click left 300 300\nwait 300\nmouse 180 232\npress left\n"
                 "until battleLoop=boss\nwait 300\nstate snipers.txt\nkey x\n");
  EXPECT_EQ(Reported("battle.txt", "buttonReleased"), "false");
  EXPECT_EQ(Reported("snipers.txt", "weakPointsLeft"), "7");
}

// Without the cockpit's picture the battle is fought over the plain field after the message;
// without the palace's sprites and the hit mark the snipers are still there to be shot, and the
// mission is won as usual.
TEST_F(UsaMissionTest, MissingPicturesAreReportedAndTheMissionGoesOn) {
  for (const char* file : {"USA1.oud", "bagdad1.ods", "bagdad2.ods", "ck.omo"})
    ASSERT_TRUE(std::filesystem::remove(gameDir / file)) << file;
  PlayScript("kelvo", kProgress1,
             kToMenu + kIntoUsaBattle + "wait 1500\nshot missing.png\nclick left 300 300\n" +
                 "until battleLoop=battle\n" + kToSnipers + "shot palace.png\n" + kCelebrate +
                 kHallOfFame);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  // The message in light grey on black at the strip's top-left, the ground below it.
  const PaletteScreen missing = Shot("missing.png");
  EXPECT_GT(missing.Count(20, 380, 639, 389, gfx::kLightGrey), 300);
  EXPECT_GT(missing.Count(20, 380, 639, 389, gfx::kBlack), 3000);
  EXPECT_EQ(missing.Count(0, 400, 639, 479, gfx::kDarkGrey), 0);
  // Only the far palace's grey bar where the palace would stand.
  const PaletteScreen palace = Shot("palace.png");
  EXPECT_EQ(palace.Count(120, 208, 469, 253, gfx::kYellow), 0);
  EXPECT_GT(palace.Count(270, 254, 320, 260, gfx::kDarkGrey), 300);
  const int battleScore = ReportedNumber("battle.txt", "score");
  EXPECT_EQ(ReportedNumber("end.txt", "score"), battleScore + 8 * 3 + 10);
  EXPECT_EQ(Progress(), kProgress2);
  EXPECT_EQ(BestHiscore(), std::make_pair(battleScore + 34, std::string("Pilot")));
}

// The heap is used up while the Apache is shown, just before the missile is taken from it: the
// run-time library's stop ends the program, with nothing saved.
TEST_F(UsaMissionTest, NoRoomForTheMissileStopsTheProgram) {
  UseEdition("kelvo");
  WriteProgress(kUntouchedProgress1);
  Script(kFromMenu + kToSnipers + "until weakPointsLeft=0\nuntil exit\nstate end.txt\n");
  std::uint32_t leftFree = 0;
  script.AddCall(500, [&] {
    while (heap::MaxAvail() >= 8) heap::GetMem(heap::MaxAvail());
    leftFree = heap::MemAvail();
  });
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, heap::kOutOfMemoryExit);
  EXPECT_EQ(leftFree, 0u);
  EXPECT_EQ(Reported("end.txt", "missileImage"), "empty");
  EXPECT_EQ(Reported("end.txt", "wideSprite"), "loaded");
  EXPECT_NE(replay::TextScreen().find("Runtime error 203"), std::string::npos);
  EXPECT_FALSE(HasHiscores());
  EXPECT_EQ(Progress(), kUntouchedProgress1);
}

// The folder of the progress file turns into a plain file during the battle: the victory is
// not saved, nothing says so, the old file elsewhere is untouched and the run ends as usual.
TEST_F(UsaMissionTest, AnUnwritableProgressFileIsSilent) {
  UseEdition("kelvo");
  WriteProgress(kUntouchedProgress1);
  const std::filesystem::path moved = root / "config-moved";
  Script(kFromMenu + kToSnipers + kCelebrate + kNameInHallOfFame);
  // In the homecoming message, before the progress is written.
  script.AddCall(100, [&] {
    std::filesystem::rename(configDir, moved);
    WriteFile(configDir, "not a folder");
  });
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_EQ(replay::TextScreen().find("rror"), std::string::npos);
  EXPECT_EQ(ReportedNumber("end.txt", "progress"), 2);
  EXPECT_EQ(BestHiscore().first, ReportedNumber("end.txt", "score"));
  EXPECT_EQ(ReadFile(moved / "kelvo.cfg"), kUntouchedProgress1);
  EXPECT_EQ(ReadFile(configDir), "not a folder");
}

}  // namespace
