// The leaders' duel played from the menu through the replay runner: the computer against
// itself from START to the winner and into a second duel, the winner's message for each side,
// a person aiming with the arrows and throwing with Space, and each edition's story on the
// set-up screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "missions/duel_texts.h"
#include "platform/codepage.h"
#include "platform/graphics.h"
#include "support/edition.h"
#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

// The built pictures and sprites.
class DuelPlayTest : public GameRun {
 protected:
  DuelPlayTest() : GameRun(GameFolder::kBuilt, 600'000) {}
  void SetUp() override {
    GameRun::SetUp();
    WriteProgress("15\r\n1\r\n2\r\n");  // the duel's button is open
  }

  // How many pixels differ from `line` in black on the message window's light grey at (x, y),
  // one pixel around it included: where the line drawn alone has ink, and nowhere else.
  int DifferingFromLine(const PaletteScreen& shown, int x, int y, const std::string& line) const {
    const PaletteScreen alone = TextAlone(x, y, gfx::kDefaultFont, 1, gfx::kWhite, line);
    const int width = 8 * static_cast<int>(line.size());
    int differing = 0;
    for (int py = y - 1; py <= y + 8; ++py) {
      for (int px = x - 1; px <= x + width; ++px) {
        differing += shown.At(px, py) != (alone.At(px, py) != 0 ? gfx::kBlack : gfx::kLightGrey);
      }
    }
    return differing;
  }
  std::string Hill(const std::string& file) const {
    std::string hill;
    for (int i = 1; i <= 3; ++i)
      hill += Reported(file, "hillPoints[" + std::to_string(i) + "].Y") + ' ';
    return hill;
  }
};

// From the menu, once it has placed its crosshair, to the set-up screen, 500 ms after the
// click; the looks' times count from the menu.
const std::string kToSetup = kToMenu + kIntoDuelSetUp;

// On entry the explosions that the main line loaded with the small flash give their memory to
// the duel's four sprites, and both sides start as persons.
TEST_F(DuelPlayTest, EntryTradesTheExplosionsForTheLeadersSprites) {
  Script(kToSetup + "state setup.txt\n");
  Play();
  EXPECT_EQ(Reported("setup.txt", "smallFlashSprite"), "loaded");
  EXPECT_EQ(Reported("setup.txt", "smallBlastSprite"), "empty");
  EXPECT_EQ(Reported("setup.txt", "blastSprite"), "empty");
  for (const char* sprite : {"iraqLeaderSprite", "usLeaderSprite", "corpseSprite", "grenadeSprite"})
    EXPECT_EQ(Reported("setup.txt", sprite), "loaded") << sprite;
  EXPECT_EQ(Reported("setup.txt", "usHuman"), "true");
  EXPECT_EQ(Reported("setup.txt", "iraqHuman"), "true");
  EXPECT_EQ(Reported("setup.txt", "usHumanBox.Ticked"), "true");
  EXPECT_EQ(Reported("setup.txt", "iraqHumanBox.Ticked"), "true");
}

// START, then no input until the winner's message; it waits there for OK. "Ano" brings the
// set-up screen back with both boxes still cleared; the second duel has a hill and a wind of
// its own and again runs by itself. After "Ne" the program ends: no hall of fame.
TEST_F(DuelPlayTest, ComputerAgainstComputerPlaysToTheWinnerAndAgain) {
  Script(kToSetup + kComputerPlaysBoth + kStartDuel + "state first.txt\n" + kUntilTheDuelIsWon +
         "wait 3000\nstate end1.txt\nkey Enter\nwait 500\n" +
         "key a\nwait 500\nstate setup2.txt\nkey Space\nwait 200\nstate second.txt\n" +
         kUntilTheDuelIsWon + "wait 3000\nkey Enter\nwait 500\nkey n\nuntil exit\n");
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_FALSE(std::filesystem::exists(HallOfFameFile()));

  EXPECT_EQ(Reported("first.txt", "usHuman"), "false");
  EXPECT_EQ(Reported("first.txt", "iraqHuman"), "false");
  // The first duel ended with one leader dead, and waited 3 s at its message.
  const std::string usLives = Reported("end1.txt", "usLives"),
                    iraqLives = Reported("end1.txt", "iraqLives");
  EXPECT_TRUE((usLives == "0") != (iraqLives == "0")) << usLives << ' ' << iraqLives;
  EXPECT_EQ(Reported("end1.txt", "grenadeBurst"), "true");
  EXPECT_EQ(Reported("end1.txt", "leaderHit"), "true");

  EXPECT_EQ(Reported("setup2.txt", "usHumanBox.Ticked"), "false");
  EXPECT_EQ(Reported("setup2.txt", "iraqHumanBox.Ticked"), "false");
  EXPECT_EQ(Reported("second.txt", "usHuman"), "false");
  EXPECT_EQ(Reported("second.txt", "iraqHuman"), "false");
  EXPECT_NE(Hill("second.txt") + Reported("second.txt", "wind"),
            Hill("first.txt") + Reported("first.txt", "wind"));
}

// The computer against itself to the end, the winner by the seed, and the message names the
// side whose leader still has lives, in each edition's letters, also when he has only his last.
TEST_F(DuelPlayTest, TheWinnersMessageNamesTheSideStillAlive) {
  struct Winner {
    const char* edition;
    std::uint32_t seed;
    bool us;
    int livesLeft;
    const char* lines[2];  // UTF-8; none: the words are the duel texts' test's to check
  };
  const Winner winners[] = {
      {"kelvo", 1, true, 2, {"      I got him!", "America is the winner!"}},
      {"kelvobhc", 104, true, 1, {"      I got him!", "America is the winner!"}},
      {"kelvo", 9, false, 3, {" Alláh akbar!", "Irák zvítězil!"}},
      {"kelvobhc", 24, false, 1, {" Allah akbar!", "Irak zvitezil!"}},
      {"kelvoen", 1, true, 2, {"      I got him!", "America is the winner!"}},
      {"kelvoen", 9, false, 3, {nullptr, nullptr}},
  };
  for (const Winner& winner : winners) {
    SCOPED_TRACE(std::string(winner.edition) + " seed " + std::to_string(winner.seed));
    UseEdition(winner.edition);
    options.seed = winner.seed;
    // The lives are set at START, so the wait for a leader without lives starts after it.
    Script(kToSetup + kComputerPlaysBoth + kStartDuel + kUntilTheDuelIsWon +
           "wait 3000\nstate end.txt\nwait 100\nkey Enter\nwait 500\nkey n\nuntil exit\n");
    PaletteScreen shown;
    Look(3000, [&] { shown = PaletteScreen::Shown(); });
    Play();
    ASSERT_TRUE(result.ended) << result.log;
    EXPECT_EQ(Reported("end.txt", winner.us ? "iraqLives" : "usLives"), "0");
    EXPECT_EQ(Reported("end.txt", winner.us ? "usLives" : "iraqLives"),
              std::to_string(winner.livesLeft));

    // The message's window of two lines, its blue title bar from 215.
    EXPECT_EQ(shown.At(320, 218), gfx::kBlue);
    if (winner.lines[0] == nullptr) continue;
    // The window is centred on the longer line, its two lines 20 and 30 pixels under its top
    // at 215 and 5 pixels in from its left side, so they start at 320 less half that width.
    const std::string lines[2] = {platform::Utf8ToCp852(winner.lines[0]),
                                  platform::Utf8ToCp852(winner.lines[1])};
    const int x = 320 - 4 * static_cast<int>(std::max(lines[0].size(), lines[1].size()));
    EXPECT_EQ(DifferingFromLine(shown, x, 235, lines[0]), 0) << winner.lines[0];
    EXPECT_EQ(DifferingFromLine(shown, x, 245, lines[1]), 0) << winner.lines[1];
  }
}

// The US president moves first with this seed. Ten Left arrows raise the aim to 0.5, twenty Up
// arrows the strength to 50; the aim line follows; Space throws and the turn passes.
TEST_F(DuelPlayTest, APersonAimsWithTheArrowsAndThrowsWithSpace) {
  options.seed = 5;
  std::string keys = kToSetup + "key Space\nwait 300\nstate field.txt\n";
  for (int i = 0; i < 10; ++i) keys += "key Left\nwait 20\n";
  for (int i = 0; i < 20; ++i) keys += "key Up\nwait 20\n";
  keys += "wait 100\nstate aimed.txt\nshot aim.png\nkey Space\nwait 5000\nstate thrown.txt\n";
  Script(keys);
  int lineEnd = -1, oldEnd = -1, lineMiddle = -1;
  Look(550 + 300 + 600 + 50, [&] {
    const PaletteScreen p = PaletteScreen::Shown();
    // From (66, 370) towards (110, 346), in the crosshair's colour 15.
    lineEnd = p.At(110, 346);
    lineMiddle = p.At(88, 358);
    oldEnd = p.At(96, 370);  // the end of the first line, erased
  });
  Play();
  EXPECT_EQ(Reported("field.txt", "usTurn"), "true");
  EXPECT_EQ(Reported("field.txt", "usHuman"), "true");
  EXPECT_NEAR(std::stod(Reported("aimed.txt", "usAngle")), 0.5, 1e-9);
  EXPECT_EQ(Reported("aimed.txt", "usPower"), "50");
  EXPECT_EQ(Reported("aimed.txt", "usTurn"), "true");
  EXPECT_EQ(Reported("aimed.txt", "grenadeX"), "0");
  EXPECT_EQ(lineEnd, 15);
  EXPECT_EQ(lineMiddle, 15);
  EXPECT_EQ(oldEnd, 3);
  // Thrown: the grenade went somewhere and it is the Iraqi leader's turn, a person's again.
  EXPECT_NE(Reported("thrown.txt", "grenadeX"), "0");
  EXPECT_EQ(Reported("thrown.txt", "usTurn"), "false");
  EXPECT_NEAR(std::stod(Reported("thrown.txt", "usAngle")), 0.5, 1e-9);
}

// Line 15 of the story as each edition draws it: KELVO keeps two blanks between "by" and
// "mohli", KELVOBHC one. The row is compared with the line drawn alone in green on black.
TEST_F(DuelPlayTest, EachEditionShowsItsOwnLastStoryLine) {
  for (const char* edition : {"kelvo", "kelvobhc"}) {
    SCOPED_TRACE(edition);
    UseEdition(edition);
    Script(kToSetup);
    PaletteScreen shown;
    Look(550, [&] { shown = PaletteScreen::Shown(); });
    Play();

    SetEdition(std::string(edition) == "kelvo" ? Edition::Kelvo : Edition::KelvoBhc);
    const std::string line = DuelStory().at(14).Text;
    SetEdition(Edition::Kelvo);
    EXPECT_NE(line.find(std::string(edition) == "kelvo" ? "by  mohli" : "by mohli"),
              std::string::npos);
    const auto expected = TextAlone(10, 150, gfx::kDefaultFont, 1, gfx::kGreen, line);
    int differing = 0;
    for (int y = 148; y < 160; ++y) {
      for (int x = 0; x < gfx::kWidth; ++x) {
        differing += shown.At(x, y) != expected.At(x, y);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
