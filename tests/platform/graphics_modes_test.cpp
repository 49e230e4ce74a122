/*
 * Checks how graphics mode is detected, started, closed and reset. InitGraph needs a driver file
 * that begins with a known signature, so the fixture writes such files, good or broken, into the
 * run's directory before a start. Display settings go into config first and take effect through
 * Restart. Results are read from GraphResult and from the driver and mode variables, which
 * InitGraph may overwrite. The display's version count shows whether a change would reach the
 * hosts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "tests/platform/service_run.h"

namespace {

using platform::ServiceRun;

class GraphicsModes : public ServiceRun {
 protected:
  void WriteDriver(const std::string& name, std::string_view contents) {
    // The temporary stream is closed at the end of the statement, so the contents are on disk
    // before a start reads them. Binary mode keeps the bytes as given.
    std::ofstream(dir / name, std::ios::binary) << contents;
  }
  void WriteGoodDriver(const std::string& name = "EGAVGA.BGI") {
    // What follows the signature is arbitrary, since a start succeeds with this text.
    WriteDriver(name, std::string(gfx::kDriverFileSignature) + "driver body");
  }
  int Start(std::string_view driverDir = "") {
    // InitGraph takes both by reference and replaces the driver with the error code on failure, so
    // they are fresh variables here.
    int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
    gfx::InitGraph(driver, mode, driverDir);
    return gfx::GraphResult();
  }
};

struct DetectCase {
  int displayCode, driver, mode;
};

class Detection : public GraphicsModes, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(Detection, ReportsTheAdapterOfTheDisplayCode) {
  config.displayCode = GetParam().displayCode;
  Restart();
  // The value -99 is not among the expected results, so a variable that DetectGraph leaves unset
  // fails the test. The display code must be in config before Restart, because the new run picks
  // it up from there.
  int driver = -99, mode = -99;
  gfx::DetectGraph(driver, mode);
  EXPECT_EQ(driver, GetParam().driver);
  EXPECT_EQ(mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayCodes, Detection,
    ::testing::Values(DetectCase{8, 9, 2}, DetectCase{7, 9, 2}, DetectCase{4, 3, 1},
                      DetectCase{5, 3, 1}, DetectCase{2, 1, 4}, DetectCase{1, 7, 0},
                      DetectCase{10, 2, 5}, DetectCase{12, 2, 5},
                      DetectCase{0, gfx::kGrNotDetected, 0},
                      DetectCase{0xFF, gfx::kGrNotDetected, 0}));

// Settings are first moved away from their defaults, so the checks after the start prove a reset
// instead of values that had not changed. Text size 4, for example, would make "ab" 64 wide rather
// than 16.
TEST_F(GraphicsModes, StartsWithTheDefaultsOnACleanScreen) {
  WriteGoodDriver();
  gfx::PutPixel(5, 5, 4);
  gfx::SetColor(2);
  gfx::SetBkColor(3);
  gfx::SetFillStyle(gfx::kInterleaveFill, 6);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 4);
  gfx::SetTextJustify(gfx::kRightText, gfx::kBottomText);
  gfx::MoveTo(100, 100);

  ASSERT_EQ(Start(), gfx::kGrOk);
  EXPECT_TRUE(gfx::InGraphicsMode());
  EXPECT_TRUE(platform::CurrentDisplay().graphics);
  EXPECT_EQ(gfx::GetPixel(5, 5), 0);
  EXPECT_EQ(gfx::GetColor(), 15);
  EXPECT_EQ(gfx::GetBkColor(), 0);
  EXPECT_EQ(gfx::GetX(), 0);
  EXPECT_EQ(gfx::GetY(), 0);
  EXPECT_EQ(gfx::TextWidth("ab"), 16);
  EXPECT_EQ(gfx::TextHeight("ab"), 8);
  gfx::Bar(10, 10, 17, 11);  // solid white
  // Row 11 is odd, so a leftover interleave pattern would leave columns 12, 13, 16 and 17 to show
  // colour 0 or gaps at the others; solid white fills the whole row.
  for (int x = 10; x <= 17; ++x) EXPECT_EQ(gfx::GetPixel(x, 11), 15) << x;
  gfx::OutText("a");  // left/top: the position moves on
  EXPECT_EQ(gfx::GetX(), 8);
}

TEST_F(GraphicsModes, FindsTheDriverFileWithoutRegardToCase) {
  WriteGoodDriver("egavga.bgi");
  EXPECT_EQ(Start(), gfx::kGrOk);
}

TEST_F(GraphicsModes, LooksInTheGivenDriverDirectory) {
  std::filesystem::create_directory(dir / "bgi");
  WriteGoodDriver("bgi/EGAVGA.BGI");
  // The driver exists just in the subdirectory, so an empty directory argument does not find it.
  // The second start also shows that a failed one does not block a later success.
  EXPECT_EQ(Start(), gfx::kGrFileNotFound);
  EXPECT_EQ(Start((dir / "bgi").string()), gfx::kGrOk);
}

TEST_F(GraphicsModes, DetectsWhenAskedTo) {
  WriteGoodDriver();
  // With kDetect the mode passed in does not matter: InitGraph writes back the pair it chose.
  int driver = gfx::kDetect, mode = 0;
  gfx::InitGraph(driver, mode, "");
  EXPECT_EQ(gfx::GraphResult(), gfx::kGrOk);
  EXPECT_EQ(driver, gfx::kDriverVga);
  EXPECT_EQ(mode, gfx::kModeVgaHi);
}

// One way for a start to fail. The result is expected twice, from GraphResult and in the driver
// variable.
struct StartFailure {
  const char* what;
  int displayCode, driver, mode;
  bool writeDriver;
  std::string_view driverContents;
  int result;
};

class FailedStart : public GraphicsModes, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(FailedStart, StaysInTextModeWithANegativeResult) {
  const StartFailure& c = GetParam();
  config.displayCode = c.displayCode;
  Restart();
  if (c.writeDriver) WriteDriver("EGAVGA.BGI", c.driverContents);
  int driver = c.driver, mode = c.mode;
  gfx::InitGraph(driver, mode, "");
  EXPECT_EQ(gfx::GraphResult(), c.result) << c.what;
  EXPECT_EQ(driver, c.result) << c.what;
  EXPECT_FALSE(gfx::InGraphicsMode()) << c.what;
}

// StartFailure keeps a string_view of the contents, so these strings must outlive the cases; a
// temporary in the table below would leave a dangling view.
const std::string kGood = std::string(gfx::kDriverFileSignature) + "body";
const std::string kShort(gfx::kDriverFileSignature.substr(0, 10));

// A valid signature is not enough: driver 3 in mode 1, which display code 4 reports on detection,
// is still refused, and so is mode 1 of driver 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStart,
    ::testing::Values(
        StartFailure{"no driver file", 8, 9, 2, false, "", gfx::kGrFileNotFound},
        StartFailure{"someone else's file", 8, 9, 2, true, "MZ not ours",
                     gfx::kGrInvalidDriver},
        StartFailure{"a cut-off signature", 8, 9, 2, true, kShort, gfx::kGrInvalidDriver},
        StartFailure{"an empty file", 8, 9, 2, true, "", gfx::kGrInvalidDriver},
        StartFailure{"the EGA driver", 4, 3, 1, true, kGood, gfx::kGrInvalidDriver},
        StartFailure{"another VGA mode", 8, 9, 1, true, kGood, gfx::kGrInvalidMode},
        StartFailure{"nothing detected", 0, gfx::kDetect, 0, true, kGood, gfx::kGrNotDetected}));

TEST_F(GraphicsModes, ClosingReturnsToTheTextScreen) {
  WriteGoodDriver();
  ASSERT_EQ(Start(), gfx::kGrOk);
  const auto version = platform::CurrentDisplay().version;
  // Leaving graphics mode must raise the version as well, or hosts would go on showing the old
  // picture.
  gfx::CloseGraph();
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_GT(platform::CurrentDisplay().version, version);
}

TEST_F(GraphicsModes, ANewRunForgetsTheSettings) {
  WriteGoodDriver();
  ASSERT_EQ(Start(), gfx::kGrOk);
  gfx::SetColor(3);
  gfx::SetBkColor(9);
  gfx::PutPixel(1, 1, 7);
  // Taken before Restart, so the last check shows that the count carries on across runs while the
  // colours and pixels are reset.
  const auto version = platform::CurrentDisplay().version;
  Restart();
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_EQ(gfx::GetColor(), 15);
  EXPECT_EQ(gfx::GetBkColor(), 0);
  EXPECT_EQ(gfx::GetPixel(1, 1), 0);
  EXPECT_GT(platform::CurrentDisplay().version, version);  // hosts still see the change
}

}  // namespace
