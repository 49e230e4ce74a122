// The leaders' duel played from the menu through the replay runner: the computer against
// itself from START to the winner and into a second duel, the winner's message for each side,
// a person aiming with the arrows and throwing with Space, and each edition's story on the
// set-up screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "missions/duel_texts.h"
#include "platform/codepage.h"
#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "support/edition.h"
#include "tests/shell/game_run.h"

namespace {

class DuelPlayTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    options.gameDir = "";  // the built pictures and sprites
    options.maxTimeMs = 600'000;
    WriteProgress("15\r\n1\r\n2\r\n");  // the duel's button is open
  }

  // A value of a state report that a `state` line wrote.
  std::string Field(const std::string& file, const std::string& name) const {
    std::istringstream lines(ReadFile(root / file));
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
    }
    return "(missing)";
  }
  // How many pixels differ from `line` in black on the message window's light grey at (x, y),
  // one pixel around it included: where the line drawn alone has ink, and nowhere else.
  int DifferingFromLine(const platform::Display& shown, int x, int y,
                        const std::string& line) const {
    const auto alone = TextAlone(x, y, gfx::kDefaultFont, 1, gfx::kWhite, line);
    const int width = 8 * static_cast<int>(line.size());
    int differing = 0;
    for (int py = y - 1; py <= y + 8; ++py) {
      for (int px = x - 1; px <= x + width; ++px) {
        const int at = py * gfx::kWidth + px;
        differing += shown.pixels[at] != (alone[at] != 0 ? gfx::kBlack : gfx::kLightGrey);
      }
    }
    return differing;
  }
  std::string Hill(const std::string& file) const {
    std::string hill;
    for (int i = 1; i <= 3; ++i)
      hill += Field(file, "hillPoints[" + std::to_string(i) + "].Y") + ' ';
    return hill;
  }
};

// From the menu, once it has placed its crosshair, to the set-up screen, 500 ms after the
// click; the looks' times count from the menu.
const std::string kToSetup = "until crosshairX=320\nclick left 570 250\nwait 500\n";
// Both check boxes cleared: the computer plays both sides.
const std::string kComputerBoth = "click left 145 385\nwait 300\nclick left 445 385\nwait 300\n";
const std::string kUntilWinner = "until usLives=0 iraqLives=0\n";

// On entry the explosions that the main line loaded with the small flash give their memory to
// the duel's four sprites, and both sides start as persons.
TEST_F(DuelPlayTest, EntryTradesTheExplosionsForTheLeadersSprites) {
  Script(kToSetup + "state setup.txt\n");
  Play();
  EXPECT_EQ(Field("setup.txt", "smallFlashSprite"), "loaded");
  EXPECT_EQ(Field("setup.txt", "smallBlastSprite"), "empty");
  EXPECT_EQ(Field("setup.txt", "blastSprite"), "empty");
  for (const char* sprite : {"iraqLeaderSprite", "usLeaderSprite", "corpseSprite", "grenadeSprite"})
    EXPECT_EQ(Field("setup.txt", sprite), "loaded") << sprite;
  EXPECT_EQ(Field("setup.txt", "usHuman"), "true");
  EXPECT_EQ(Field("setup.txt", "iraqHuman"), "true");
  EXPECT_EQ(Field("setup.txt", "usHumanBox.Ticked"), "true");
  EXPECT_EQ(Field("setup.txt", "iraqHumanBox.Ticked"), "true");
}

// START, then no input until the winner's message; it waits there for OK. "Ano" brings the
// set-up screen back with both boxes still cleared; the second duel has a hill and a wind of
// its own and again runs by itself. After "Ne" the program ends: no hall of fame.
TEST_F(DuelPlayTest, ComputerAgainstComputerPlaysToTheWinnerAndAgain) {
  Script(kToSetup + kComputerBoth + "click left 300 390\nwait 200\nstate first.txt\n" +
         kUntilWinner + "wait 3000\nstate end1.txt\nkey Enter\nwait 500\n" +
         "key a\nwait 500\nstate setup2.txt\nkey Space\nwait 200\nstate second.txt\n" +
         kUntilWinner + "wait 3000\nkey Enter\nwait 500\nkey n\nuntil exit\n");
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_FALSE(std::filesystem::exists(gameDir / "Hiscores.dat"));

  EXPECT_EQ(Field("first.txt", "usHuman"), "false");
  EXPECT_EQ(Field("first.txt", "iraqHuman"), "false");
  // The first duel ended with one leader dead, and waited 3 s at its message.
  const std::string usLives = Field("end1.txt", "usLives"),
                    iraqLives = Field("end1.txt", "iraqLives");
  EXPECT_TRUE((usLives == "0") != (iraqLives == "0")) << usLives << ' ' << iraqLives;
  EXPECT_EQ(Field("end1.txt", "grenadeBurst"), "true");
  EXPECT_EQ(Field("end1.txt", "leaderHit"), "true");

  EXPECT_EQ(Field("setup2.txt", "usHumanBox.Ticked"), "false");
  EXPECT_EQ(Field("setup2.txt", "iraqHumanBox.Ticked"), "false");
  EXPECT_EQ(Field("second.txt", "usHuman"), "false");
  EXPECT_EQ(Field("second.txt", "iraqHuman"), "false");
  EXPECT_NE(Hill("second.txt") + Field("second.txt", "wind"),
            Hill("first.txt") + Field("first.txt", "wind"));
}

// The computer against itself to the end, the winner by the seed, and the message names the
// side whose leader still has lives, in each edition's letters, also when he has only his last.
TEST_F(DuelPlayTest, TheWinnersMessageNamesTheSideStillAlive) {
  struct Winner {
    const char* edition;
    std::uint32_t seed;
    bool us;
    int livesLeft;
    const char* lines[2];  // UTF-8
  };
  const Winner winners[] = {
      {"kelvo", 1, true, 2, {"      I got him!", "America is the winner!"}},
      {"kelvobhc", 104, true, 1, {"      I got him!", "America is the winner!"}},
      {"kelvo", 9, false, 3, {" Alláh akbar!", "Irák zvítězil!"}},
      {"kelvobhc", 24, false, 1, {" Allah akbar!", "Irak zvitezil!"}},
  };
  for (const Winner& winner : winners) {
    SCOPED_TRACE(std::string(winner.edition) + " seed " + std::to_string(winner.seed));
    UseEdition(winner.edition);
    options.seed = winner.seed;
    // The lives are set at START, so the wait for a leader without lives starts after it.
    Script(kToSetup + kComputerBoth + "click left 300 390\nwait 200\n" + kUntilWinner +
           "wait 3000\nstate end.txt\nwait 100\nkey Enter\nwait 500\nkey n\nuntil exit\n");
    auto shown = std::make_shared<platform::Display>();
    Look(3000, [shown] { *shown = platform::CurrentDisplay(); });
    Play();
    ASSERT_TRUE(result.ended) << result.log;
    EXPECT_EQ(Field("end.txt", winner.us ? "iraqLives" : "usLives"), "0");
    EXPECT_EQ(Field("end.txt", winner.us ? "usLives" : "iraqLives"),
              std::to_string(winner.livesLeft));

    // The window is centred on the longer line, its two lines 20 and 30 pixels under its top
    // at 215 and 5 pixels in from its left side, so they start at 320 less half that width.
    const std::string lines[2] = {platform::Utf8ToCp852(winner.lines[0]),
                                  platform::Utf8ToCp852(winner.lines[1])};
    const int x = 320 - 4 * static_cast<int>(std::max(lines[0].size(), lines[1].size()));
    EXPECT_EQ(DifferingFromLine(*shown, x, 235, lines[0]), 0) << winner.lines[0];
    EXPECT_EQ(DifferingFromLine(*shown, x, 245, lines[1]), 0) << winner.lines[1];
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
    const auto& p = platform::CurrentDisplay().pixels;
    // From (66, 370) towards (110, 346), in the crosshair's colour 15.
    lineEnd = p[346 * gfx::kWidth + 110];
    lineMiddle = p[358 * gfx::kWidth + 88];
    oldEnd = p[370 * gfx::kWidth + 96];  // the end of the first line, erased
  });
  Play();
  EXPECT_EQ(Field("field.txt", "usTurn"), "true");
  EXPECT_EQ(Field("field.txt", "usHuman"), "true");
  EXPECT_NEAR(std::stod(Field("aimed.txt", "usAngle")), 0.5, 1e-9);
  EXPECT_EQ(Field("aimed.txt", "usPower"), "50");
  EXPECT_EQ(Field("aimed.txt", "usTurn"), "true");
  EXPECT_EQ(Field("aimed.txt", "grenadeX"), "0");
  EXPECT_EQ(lineEnd, 15);
  EXPECT_EQ(lineMiddle, 15);
  EXPECT_EQ(oldEnd, 3);
  // Thrown: the grenade went somewhere and it is the Iraqi leader's turn, a person's again.
  EXPECT_NE(Field("thrown.txt", "grenadeX"), "0");
  EXPECT_EQ(Field("thrown.txt", "usTurn"), "false");
  EXPECT_NEAR(std::stod(Field("thrown.txt", "usAngle")), 0.5, 1e-9);
}

// Line 15 of the story as each edition draws it: KELVO keeps two blanks between "by" and
// "mohli", KELVOBHC one. The row is compared with the line drawn alone in green on black.
TEST_F(DuelPlayTest, EachEditionShowsItsOwnLastStoryLine) {
  for (const char* edition : {"kelvo", "kelvobhc"}) {
    SCOPED_TRACE(edition);
    UseEdition(edition);
    Script(kToSetup);
    auto shown = std::make_shared<platform::Display>();
    Look(550, [shown] { *shown = platform::CurrentDisplay(); });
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
        differing += shown->pixels[y * gfx::kWidth + x] != expected[y * gfx::kWidth + x];
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
