// The hardware report of a whole run, read from the text screen: what a bad finding looks
// like, the question, and what each answer does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/common/game_run.h"

namespace {

using StartupReportTest = GameRun;

constexpr int kGrey = 7, kRed = 12;
constexpr int kLabel = 25;  // every label is 25 characters wide
const std::string kQuestion = " Porad jeste chcete tento program spustit? (A/N)";

// Without a mouse driver: the label in grey, the finding in red, the question; "n" ends the
// run there with exit code 0, before the logo and before graphics.
TEST_F(StartupReportTest, NoMouseAsksAndNEndsTheProgram) {
  options.mouse = false;
  Script("wait 300\nkey n\n");
  std::vector<std::string> rows;
  bool mouseLabelGrey = false, mouseFindingRed = false, othersGrey = false;
  Look(200, [&] {
    for (int row = 1; row <= 9; ++row) rows.push_back(Row(row));
    mouseLabelGrey = AllColour(4, 1, kLabel, kGrey);
    mouseFindingRed = AllColour(4, kLabel + 1, 12, kRed);
    othersGrey = AllColour(3, 1, 30, kGrey) && AllColour(5, 1, 27, kGrey) &&
                 AllColour(6, 1, 39, kGrey) && AllColour(8, 1, 48, kGrey);
  });
  Play();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "",
                      "Detekce hardwaru:",
                      " graficka karta .........VGA - OK",
                      " mys .................... - NEFUNGUJE",
                      " soubor EGAVGA.BGI.......OK",
                      " graphdevice,graphmode...9 - OK, 2 - OK",
                      "",
                      kQuestion,
                      "",
                  }));
  EXPECT_TRUE(mouseLabelGrey);
  EXPECT_TRUE(mouseFindingRed);
  EXPECT_TRUE(othersGrey);
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_LT(result.endUs, 310'000u);
  EXPECT_EQ(Row(9), " Program byl prerusen.");
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_EQ(State("lastKey"), std::to_string('n'));
}

// "a" goes on as if all were well: the logo screen follows.
TEST_F(StartupReportTest, NoMouseAndAGoesOnToTheLogo) {
  options.mouse = false;
  Script("wait 300\nkey a\n");
  std::string logoRow;
  Look(2500, [&] { logoRow = Row(8); });
  Play();
  EXPECT_NE(logoRow.find("██"), std::string::npos);
  EXPECT_EQ(State("lastKey"), std::to_string('a'));
}

// An EGA: its name and the verdict in red, and the detection's numbers are not VGA's either.
// Going on, the graphics cannot start: a clear line, a key, and the end with exit code 0.
TEST_F(StartupReportTest, EgaAdapterIsIncompatibleAndGraphicsCannotStart) {
  options.adapter = 4;
  Script("wait 300\nkey A\nwait 9000\nkey x\n");
  std::vector<std::string> rows;
  bool labelGrey = false, findingRed = false, driverRed = false, modeRed = false;
  std::string failure;
  Look(200, [&] {
    for (int row = 3; row <= 9; ++row) rows.push_back(Row(row));
    labelGrey = AllColour(3, 1, kLabel, kGrey) && AllColour(6, 1, kLabel, kGrey);
    findingRed = AllColour(3, kLabel + 1, 20, kRed);
    driverRed = AllColour(6, kLabel + 1, 11, kRed);
    modeRed = AllColour(7, 1, 10, kRed);
  });
  Look(9000, [&] { failure = replay::TextScreen(); });
  Play();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      " graficka karta .........EGA - nekompatibilni",
                      " mys ....................OK",
                      " soubor EGAVGA.BGI.......OK",
                      " graphdevice,graphmode...3 - NEZNAM,",
                      "1 - NEZNAM",
                      "",
                      kQuestion,
                  }));
  EXPECT_TRUE(labelGrey);
  EXPECT_TRUE(findingRed);
  EXPECT_TRUE(driverRed);
  EXPECT_TRUE(modeRed);
  EXPECT_NE(failure.find(" Graficky rezim se nepodarilo spustit (chyba -4)."), std::string::npos)
      << failure;
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_GE(result.endUs, 9'300'000u);
  EXPECT_FALSE(gfx::InGraphicsMode());
}

TEST_F(StartupReportTest, UnknownAdapterShowsNeznamyAndNoDriver) {
  options.adapter = -1;
  Script("wait 300\nkey Esc\n");
  std::string adapterRow, driverRow, modeRow, endRow;
  Look(200, [&] {
    adapterRow = Row(3);
    driverRow = Row(6);
    modeRow = Row(7);
  });
  Play();
  EXPECT_EQ(adapterRow, " graficka karta .........neznamy - nekompatibilni");
  EXPECT_EQ(driverRow, " graphdevice,graphmode...-2 - NEZNAM,");
  EXPECT_EQ(modeRow, "0 - NEZNAM");
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Row(10), " Program byl prerusen.");
}

TEST_F(StartupReportTest, MissingDriverFileIsNotFound) {
  std::filesystem::remove(gameDir / "EGAVGA.BGI");
  Script("wait 300\nkey a\nwait 9000\nkey Enter\n");
  std::string fileRow, failure;
  bool red = false;
  Look(200, [&] {
    fileRow = Row(5);
    red = AllColour(5, kLabel + 1, 9, kRed);
  });
  Look(9000, [&] { failure = replay::TextScreen(); });
  Play();
  EXPECT_EQ(fileRow, " soubor EGAVGA.BGI.......NENALEZEN");
  EXPECT_TRUE(red);
  EXPECT_NE(failure.find("(chyba -3)"), std::string::npos) << failure;
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
