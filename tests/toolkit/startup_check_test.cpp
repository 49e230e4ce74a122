// The hardware check, the logo screen and the graphics start, called directly on a fresh
// virtual machine.
#include "toolkit/startup_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_end.h"
#include "platform/virtual/virtual_host.h"
#include "support/edition.h"
#include "support/sound_switch.h"
#include "tests/common/scratch_folder.h"
#include "toolkit/mouse.h"

namespace {

class StartupCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    dir = MakeScratchFolder("kelvo-check");
    ASSERT_FALSE(dir.empty());
    std::ofstream(dir / "EGAVGA.BGI", std::ios::binary) << gfx::kDriverFileSignature;
    config.host = &host;
    config.gameDir = dir.string();
    config.heapBytes = 4096;
    host.SetTimeLimitUs(60'000'000);
    BindSoundSwitch(&soundOn);
  }

  void TearDown() override {
    SetEdition(Edition::Kelvo);
    BindSoundSwitch(nullptr);
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir);
  }

  // Runs the check as a program: its exit code, or -1 when it returned.
  int Check(bool graphics, bool mouse, bool logo) {
    platform::StartRun(config);
    ResetMouseLayer();
    bool returned = false;
    const int code = platform::RunProgram([&] {
      StartupCheck({graphics, mouse, logo}, lastKey);
      returned = true;
    });
    return returned ? -1 : code;
  }

  static std::string Row(int row) {
    std::string text;
    for (int column = 1; column <= platform::kTextColumns; ++column) text += Cell(row, column).ch;
    return platform::Cp852ToUtf8(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  static platform::TextCell Cell(int row, int column) {
    return platform::CurrentDisplay().cells[(row - 1) * platform::kTextColumns + column - 1];
  }
  static bool AllColour(int row, int from, int to, int colour) {
    for (int column = from; column <= to; ++column) {
      if (Cell(row, column).colour != colour) return false;
    }
    return true;
  }
  void Key(std::uint64_t atMs, kbd::Keystroke key) {
    host.At(atMs * 1000, [key] { kbd::PushKey(key); });
  }
  void Key(std::uint64_t atMs, std::uint8_t ch) { Key(atMs, kbd::CharKey(ch)); }
  // The tones switched on, with their start in ms.
  std::vector<std::pair<int, std::uint64_t>> Tones() const {
    std::vector<std::pair<int, std::uint64_t>> tones;
    for (const auto& change : host.Tones()) {
      if (change.hz != 0) tones.push_back({change.hz, change.atUs / 1000});
    }
    return tones;
  }

  platform::VirtualHost host;
  platform::MachineConfig config;
  std::filesystem::path dir;
  bool soundOn = true;
  std::uint8_t lastKey = 0;

 private:
  std::filesystem::path previousDir_;
};

TEST_F(StartupCheckTest, AllInOrderReportsInGreyAndStartsGraphics) {
  platform::SetHostPointer(100, 100, 1);
  ASSERT_EQ(Check(true, true, false), -1);
  const std::vector<std::string> rows = {Row(1), Row(2), Row(3), Row(4), Row(5), Row(6), Row(7)};
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "",
                      "Detekce hardwaru:",
                      " graficka karta .........VGA - OK",
                      " mys ....................OK",
                      " soubor EGAVGA.BGI.......OK",
                      " graphdevice,graphmode...9 - OK, 2 - OK",
                      "",
                  }));
  for (int row = 2; row <= 6; ++row) EXPECT_TRUE(AllColour(row, 1, 80, 7)) << row;
  EXPECT_TRUE(gfx::InGraphicsMode());
  EXPECT_EQ(con::CurrentTextColor(), 7);
  EXPECT_FALSE(pointerShown);
  EXPECT_FALSE(platform::DriverPointer().shown);
  EXPECT_EQ(lastKey, 0);
  EXPECT_EQ(host.NowUs() / 1000, 0u);  // without the logo nothing waits
}

TEST_F(StartupCheckTest, SwitchesLeaveOutTheirLines) {
  config.mousePresent = false;
  std::filesystem::remove(dir / "EGAVGA.BGI");
  ASSERT_EQ(Check(false, false, false), -1);
  EXPECT_EQ(Row(3), " graficka karta .........VGA - OK");
  EXPECT_EQ(Row(4), "");
  EXPECT_FALSE(gfx::InGraphicsMode());
}

// Only A goes on, in either case; every other key, plain or extended, ends with exit code 0.
TEST_F(StartupCheckTest, OnlyAGoesOnAfterABadFinding) {
  config.mousePresent = false;
  const struct {
    kbd::Keystroke key;
    bool goesOn;
  } cases[] = {{{'a', 0}, true},       {{'A', 0}, true},        {{'n', 0}, false},
               {{'N', 0}, false},      {{kbd::kEsc, 0}, false}, {{kbd::kEnter, 0}, false},
               {{0, kbd::kF1}, false}, {{' ', 0}, false},       {{0xA0, 0}, false},
               {{'y', 0}, false},      {{'Y', 0}, false}};
  for (const auto& c : cases) {
    const int ch = c.key.Char;
    Key(host.NowUs() / 1000 + 100, c.key);
    lastKey = 99;
    const int code = Check(true, true, false);
    EXPECT_EQ(lastKey, ch) << ch;
    if (c.goesOn) {
      EXPECT_EQ(code, -1) << ch;
      EXPECT_TRUE(gfx::InGraphicsMode());
    } else {
      EXPECT_EQ(code, 0) << ch;
      EXPECT_EQ(Row(9), " Program byl prerusen.") << ch;
      EXPECT_FALSE(gfx::InGraphicsMode());
    }
  }
}

// In English the report and its question say the same, the findings from the same column, and
// Y goes on beside A.
TEST_F(StartupCheckTest, InEnglishTheReportAsksYesOrNoAndYGoesOn) {
  SetEdition(Edition::KelvoEn);
  config.mousePresent = false;
  const struct {
    std::uint8_t key;
    bool goesOn;
  } cases[] = {{'y', true}, {'Y', true}, {'a', true}, {'n', false}, {'x', false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Key(host.NowUs() / 1000 + 100, c.key);
    const int code = Check(true, true, false);
    EXPECT_EQ(Row(2), "Hardware detection:");
    EXPECT_EQ(Row(3), " graphics card ..........VGA - OK");
    EXPECT_EQ(Row(4), " mouse .................. - NOT WORKING");
    EXPECT_EQ(Row(5), " file EGAVGA.BGI.........OK");
    EXPECT_EQ(Row(8), " Do you still want to start this program? (Y/N)");
    EXPECT_EQ(code, c.goesOn ? -1 : 0);
    EXPECT_EQ(gfx::InGraphicsMode(), c.goesOn);
    if (!c.goesOn) {
      EXPECT_EQ(Row(9), " The program was stopped.");
    }
  }
}

// The logo rises with the tones 100..600 Hz, then 700 and 800; the closing line is typed and
// everything scrolls off.
TEST_F(StartupCheckTest, LogoScreenPlaysItsTonesAndScrollsOff) {
  std::vector<std::string> logo;
  std::vector<int> colours;
  host.At(4'300'000, [&] {
    for (int row = 8; row <= 14; ++row) {
      logo.push_back(Row(row));
      colours.push_back(Cell(row, 12).colour);
    }
    logo.push_back(Row(17));
  });
  ASSERT_EQ(Check(false, false, true), -1);
  ASSERT_EQ(logo.size(), 8u);
  EXPECT_EQ(colours, (std::vector<int>{4, 12, 14, 10, 2, 1, 9}));
  for (int line = 0; line < 7; ++line) {
    EXPECT_NE(logo[line].find("██"), std::string::npos) << line;
    EXPECT_LE(platform::Utf8ToCp852(logo[line]).size(), 79u) << line;
  }
  EXPECT_EQ(logo[7].find_first_not_of(' '), 18u);
  const std::size_t typed = platform::Utf8ToCp852(logo[7]).size();

  std::vector<std::pair<int, std::uint64_t>> beeps;
  for (const auto& tone : Tones()) {
    if (tone.first != 4000) beeps.push_back(tone);
  }
  const std::vector<std::pair<int, std::uint64_t>> expected = {
      {100, 400},  {200, 560},  {300, 720},  {400, 880},
      {500, 1040}, {600, 1200}, {700, 1360}, {800, 1520}};
  ASSERT_EQ(beeps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(beeps[i].first, expected[i].first);
    EXPECT_NEAR(double(beeps[i].second), double(expected[i].second), 2) << i;
  }
  // 400 ms first, six times 160, 160 + 400 + 500; the typing at 30 ms a character; eight steps
  // of 100 ms; 25 scrolled lines of 60 ms. Each of the hundred or so polls costs 0.1 ms.
  const double expectedMs = 400 + 6 * 160 + 160 + 400 + 500 + 30.0 * typed + 800 + 25 * 60;
  EXPECT_NEAR(host.NowUs() / 1000.0, expectedMs, 15);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), "") << row;
  EXPECT_EQ(con::CurrentTextColor(), 7);
}

// The closing line, typed whole, centred on the screen's 40th column in each language.
TEST_F(StartupCheckTest, TheClosingLineIsCentredInEachEdition) {
  const struct {
    Edition edition;
    std::string line;
  } cases[] = {{Edition::Kelvo, "Pripravte si mys, nepritel uz je na ceste..."},
               {Edition::KelvoEn, "Get your mouse ready, the enemy is on the way..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SetEdition(c.edition);
    std::string row;
    host.At(host.NowUs() + 5'000'000, [&] { row = Row(17); });
    ASSERT_EQ(Check(false, false, true), -1);
    const std::size_t start = row.find_first_not_of(' ');
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(row.substr(start), c.line);
    EXPECT_EQ(start + c.line.size() / 2, 40u);
  }
}

TEST_F(StartupCheckTest, LogoWithSoundOffKeepsItsTimingInSilence) {
  soundOn = false;
  ASSERT_EQ(Check(false, false, true), -1);
  EXPECT_TRUE(host.Tones().empty());
  EXPECT_GT(host.NowUs(), 6'000'000u);
}

// A key during the logo: the rest at once, one 100 ms step, no scrolling, the key kept.
TEST_F(StartupCheckTest, KeyDuringTheLogoRunsTheRestThroughAndStays) {
  Key(700, 'x');
  ASSERT_EQ(Check(false, false, true), -1);
  std::vector<int> beeps;
  for (const auto& tone : Tones()) beeps.push_back(tone.first);
  EXPECT_EQ(beeps, (std::vector<int>{100, 200}));
  EXPECT_NEAR(host.NowUs() / 1000.0, 720 + 100, 10);
  for (int row = 8; row <= 14; ++row) EXPECT_NE(Row(row).find("██"), std::string::npos) << row;
  EXPECT_NE(Row(17).find("Pripravte"), std::string::npos);
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'x');
}

// Keys typed before the logo (an answer, a key that ended the tamper warning) are gone.
TEST_F(StartupCheckTest, LogoDropsKeysTypedBeforeIt) {
  platform::StartRun(config);
  kbd::PushChar('q');
  ResetMouseLayer();
  platform::RunProgram(
      [&] { StartupCheck({.graphics = false, .mouse = false, .logo = true}, lastKey); });
  EXPECT_FALSE(kbd::KeyPressed());
  EXPECT_GT(host.NowUs(), 6'000'000u);
}

// The graphics cannot start after the player chose to go on: a line that says so, a key, and
// the end with exit code 0 in text mode.
TEST_F(StartupCheckTest, GraphicsThatCannotStartEndTheProgram) {
  std::filesystem::remove(dir / "EGAVGA.BGI");
  Key(100, 'a');
  Key(500, ' ');
  ASSERT_EQ(Check(true, true, false), 0);
  EXPECT_EQ(Row(9), " Graficky rezim se nepodarilo spustit (chyba -3).");
  EXPECT_TRUE(AllColour(9, 1, 49, 12));
  EXPECT_EQ(Row(10), " Stisknete klavesu.");
  EXPECT_GE(host.NowUs(), 500'000u);
  EXPECT_FALSE(gfx::InGraphicsMode());
}

}  // namespace
