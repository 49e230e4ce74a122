#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/replay/replay_test_support.h"
#include "tools/replay/replay.h"

namespace replay {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;

std::uint64_t Now() { return platform::CurrentHost().NowUs(); }

// A run of a small body in a game folder of its own, with the driver file for graphics.
class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(scratch / "game");
    testing::WriteWholeFile(scratch / "game" / "EGAVGA.BGI",
                            std::string(gfx::kDriverFileSignature) + "driver");
    options.gameDir = (scratch / "game").string();
    options.configDir = (scratch / "config").string();
  }

  ReplayResult Run(const std::string& scriptText, std::function<void()> body,
                   std::function<std::string()> state = {}) {
    const ParsedScript parsed = ParseScript(scriptText, scratch.Path());
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front().ToString();
    options.program = Program{"test", std::move(body), std::move(state), {}};
    return RunReplay(options, parsed.script);
  }

  testing::ScratchFolder scratch;
  ReplayOptions options;
};

// What a program that polls saw, and when: it never sees input before its time.
struct Seen {
  std::uint64_t atUs;
  std::string what;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) { *out << seen.atUs << " " << seen.what; }

TEST_F(ReplayRun, TheProgramSeesInputAtItsScriptTime) {
  std::vector<Seen> seen;
  const ReplayResult result = Run(
      "wait 100\n"
      "key Enter\n"
      "key F1\n"
      "wait 50\n"
      "mouse 100 200\n"
      "wait 50\n"
      "click left 300 400\n"  // press at 200 ms, release at 250 ms
      "press right\n"
      "wait 5\n"
      "release right\n"
      "wait 10\n"
      "type ab\n",  // 265 ms and 275 ms
      [&] {
        // Time moves only by the body's delay of 1 ms a pass, so each look is at a whole
        // millisecond and input given for it is there exactly then.
        static_cast<platform::VirtualHost&>(platform::CurrentHost()).SetPollQuantumUs(0);
        platform::Registers mouse;
        mouse.ax = 3;
        platform::MouseInterrupt(mouse);
        platform::Registers last = mouse;
        for (;;) {
          std::string codes;
          while (kbd::KeyPressed()) codes += " " + std::to_string(kbd::ReadKey());
          if (!codes.empty()) seen.push_back({Now(), "key" + codes});
          if (codes == " 98") return;
          mouse.ax = 3;
          platform::MouseInterrupt(mouse);
          if (mouse.bx != last.bx || mouse.cx != last.cx || mouse.dx != last.dx)
            seen.push_back({Now(), "mouse " + std::to_string(mouse.bx) + " " +
                                       std::to_string(mouse.cx) + " " + std::to_string(mouse.dx)});
          last = mouse;
          snd::Delay(1);
        }
      });
  EXPECT_EQ(seen, (std::vector<Seen>{{100'000, "key 13 0 59"},
                                     {150'000, "mouse 0 100 200"},
                                     {200'000, "mouse 1 300 400"},
                                     {250'000, "mouse 2 300 400"},
                                     {255'000, "mouse 0 300 400"},
                                     {265'000, "key 97"},
                                     {275'000, "key 98"}}));
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.endUs, 275'000u);
  EXPECT_TRUE(result.warnings.empty());
}

// A button before any move acts where the driver's pointer is.
TEST_F(ReplayRun, AButtonWithoutAMoveKeepsThePointerWhereItIs) {
  platform::Registers mouse;
  Run("wait 10\npress left\n", [&] {
    snd::Delay(20);
    mouse.ax = 3;
    platform::MouseInterrupt(mouse);
  });
  EXPECT_EQ(mouse.bx, 1);
  EXPECT_EQ(mouse.cx, 320);
  EXPECT_EQ(mouse.dx, 240);
}

TEST_F(ReplayRun, TheProgramsEndGivesItsCodeAndTime) {
  const ReplayResult result = Run("", [] {
    snd::Delay(1234);
    platform::Halt(7);
  });
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 7);
  EXPECT_EQ(result.endUs, 1'234'000u);
  EXPECT_EQ(result.Status(), 7);
  EXPECT_EQ(result.log, "exit 7 at 1234 ms\n");
}

// A look whose file cannot be written is named, and the run ends in code 2 whatever the
// program's own code was, during the run or after it.
TEST_F(ReplayRun, ALookThatCannotBeWrittenEndsInCodeTwo) {
  for (const char* look : {"shot", "text", "state"}) {
    const std::string name = std::string("taken.") + (look == std::string("shot") ? "png" : "txt");
    fs::create_directory(scratch / name);
    for (const char* when : {"wait 10\n", "wait 10\nuntil exit\n"}) {
      const ReplayResult result =
          Run(std::string(when) + look + " " + name + "\n", [] { snd::Delay(100); });
      EXPECT_TRUE(result.ended) << look;
      EXPECT_EQ(result.exitCode, 0) << look;
      EXPECT_EQ(result.Status(), 2) << look << " " << when;
      ASSERT_EQ(result.warnings.size(), 1u) << look;
      EXPECT_EQ(result.warnings[0], "line " + std::to_string(std::string(when).size() > 8 ? 3 : 2) +
                                        ": cannot write " + (scratch / name).string());
    }
    fs::remove(scratch / name);
  }
}

// The looks' files go into folders made inside the out folder as needed; a link that appears
// in it during the run, after the script was read, is not followed, and the file it stood for
// is named as lost.
TEST_F(ReplayRun, LooksStayInsideTheOutFolderEvenWhenALinkAppears) {
  const fs::path theirs = scratch / "theirs";
  fs::create_directory(theirs);
  testing::WriteWholeFile(theirs / "bashrc", "mine");
  const ReplayResult result = Run(
      "wait 50\ntext a/b/screen.txt\nstate a/state.txt\nshot sub/shot.png\ntext rc\n",
      [&] {
        con::Write("screen");
        snd::Delay(10);
        fs::create_directory_symlink(theirs, scratch / "sub");
        fs::create_symlink(theirs / "bashrc", scratch / "rc");
        snd::Delay(100);
      },
      [] { return std::string("phase=1\n"); });
  EXPECT_EQ(ReadWholeFile(scratch / "a" / "b" / "screen.txt").substr(0, 7), "screen\n");
  EXPECT_EQ(ReadWholeFile(scratch / "a" / "state.txt"), "phase=1\n");
  EXPECT_EQ(result.warnings,
            (std::vector<std::string>{"line 4: cannot write " + (scratch / "sub/shot.png").string(),
                                      "line 5: cannot write " + (scratch / "rc").string()}));
  EXPECT_EQ(result.Status(), 2);
  EXPECT_EQ(ReadWholeFile(theirs / "bashrc"), "mine");
  EXPECT_FALSE(fs::exists(theirs / "shot.png"));
}

// Past the time limit the run stops where it was; looks not reached still see the last
// screen.
TEST_F(ReplayRun, TheTimeLimitStopsARunThatGoesOn) {
  options.maxTimeMs = 2000;
  const ReplayResult result = Run("wait 1000\nkey a\nwait 4000\ntext late.txt\n", [] {
    con::Write("waiting");
    for (;;) kbd::KeyPressed();
  });
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(result.endUs, 2'000'000u);
  EXPECT_EQ(result.Status(), 3);
  EXPECT_EQ(result.log, "stopped at 2000 ms\n");
  EXPECT_EQ(ReadWholeFile(scratch / "late.txt").substr(0, 8), "waiting\n");
}

struct TraceCase {
  bool trace;
  const char* log;
};

class Trace : public ReplayRun, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(Trace, LogsEachSpeakerChangeAndTheEnd) {
  options.trace = GetParam().trace;
  const ReplayResult result = Run("", [] {
    snd::Sound(440);
    snd::Delay(100);
    snd::Sound(880);
    snd::Sound(880);
    snd::Delay(50);
    snd::NoSound();
    snd::Delay(10);
  });
  EXPECT_EQ(result.log, GetParam().log);
  ASSERT_EQ(result.tones.size(), 3u);
  EXPECT_EQ(result.tones[1].atUs, 100'000u);
  EXPECT_EQ(result.tones[1].hz, 880);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, Trace,
                         ::testing::Values(TraceCase{true,
                                                     "0 ms tone 440\n"
                                                     "100 ms tone 880\n"
                                                     "150 ms silence\n"
                                                     "160 ms exit 0\n"
                                                     "exit 0 at 160 ms\n"},
                                           TraceCase{false, "exit 0 at 160 ms\n"}));

TEST_F(ReplayRun, TraceLeavesOutTheEndOfAStoppedRun) {
  options.trace = true;
  options.maxTimeMs = 30;
  const ReplayResult result = Run("", [] {
    snd::Sound(1000);
    snd::Delay(50);
  });
  EXPECT_EQ(result.log, "0 ms tone 1000\nstopped at 30 ms\n");
}

// A state report and an `until` line: whether the line ends the wait. A condition holds only
// as a whole line of the report, and any one of a line's conditions is enough.
struct UntilCase {
  const char* report;
  const char* until;
  bool holds;
};

void PrintTo(const UntilCase& c, std::ostream* out) {
  *out << "\"" << c.until << "\" on \"" << c.report << "\"";
}

class Until : public ReplayRun, public ::testing::WithParamInterface<UntilCase> {};

// The program ends at the key that follows the `until`; without it the time limit stops it.
TEST_P(Until, HoldsOnlyForAWholeLineOfTheReport) {
  options.maxTimeMs = 100;
  const std::string report = GetParam().report;
  const ReplayResult result = Run(
      std::string("until ") + GetParam().until + "\nkey a\n",
      [] {
        while (!kbd::KeyPressed()) snd::Delay(1);
      },
      [report] { return report; });
  EXPECT_EQ(result.ended, GetParam().holds);
}

const UntilCase kUntilCases[] = {
    {"x=1\n", "x=1", true},
    {"a=0\nx=1\nb=2\n", "x=1", true},
    {"a=0\nx=1", "x=1", true},  // the last line without its end
    {"x=12\n", "x=1", false},   // the value goes on
    {"x=1\n", "x=12", false},
    {"xy=1\n", "x=1", false},  // the name goes on
    {"ax=1\n", "x=1", false},
    {"name=Pilot X\n", "name=Pilot", false},  // the value goes on after a blank
    {"X=1\n", "x=1", false},
    {"y=1\n", "x=1", false},
    {"", "x=1", false},
    {"x=\n", "x=", true},
    {"x=1\n", "x=", false},
    {"a=b=c\n", "a=b=c", true},  // the first '=' ends the name, the rest is the value
    {"a=b=c\n", "a=b", false},
    {"x=1\ny=2\n", "x=1 y=2", true},
    {"x=1\ny=2\n", "x=3 y=2", true},
    {"x=1\ny=2\n", "x=1 y=3", true},
    {"x=1\ny=2\n", "x=2 y=1", false},
    {"x=12\nxy=1\n", "x=1 y=1 xy=12", false},
};

INSTANTIATE_TEST_SUITE_P(Lines, Until, ::testing::ValuesIn(kUntilCases));

// The wait starts at the line's time and looks at the state every 10 ms; the clock of what
// follows starts at the look that found the line.
TEST_F(ReplayRun, UntilStartsTheNextSegmentAtTheLookThatFoundTheLine) {
  struct Case {
    std::uint64_t lateFromUs, keyUs;
  };
  // Late from the start: the first look, at 20 ms, finds it. From 42 ms: the looks at 20, 30
  // and 40 ms miss it, the one at 50 ms finds it.
  for (const Case c : {Case{0, 25'000}, Case{42'000, 55'000}}) {
    std::uint64_t keyUs = 0;
    const ReplayResult result = Run(
        "wait 20\nuntil phase=late\nwait 5\nkey a\n",
        [&] {
          static_cast<platform::VirtualHost&>(platform::CurrentHost()).SetPollQuantumUs(0);
          while (!kbd::KeyPressed()) snd::Delay(1);
          keyUs = Now();
        },
        [c] { return std::string("phase=") + (Now() >= c.lateFromUs ? "late" : "early") + "\n"; });
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(keyUs, c.keyUs) << "late from " << c.lateFromUs;
  }
}

// A run of days could change the speaker without end: the first changes are kept and logged,
// the rest counted in one line.
TEST_F(ReplayRun, ATraceKeepsTheFirstMillionSpeakerChanges) {
  options.trace = true;
  constexpr std::size_t kLimit = platform::VirtualHost::kToneLimit;
  const ReplayResult result = Run("", [] {
    for (std::size_t i = 0; i < kLimit + 3; ++i) snd::Sound(i % 2 == 0 ? 500 : 600);
    snd::Delay(7);
  });
  ASSERT_EQ(result.tones.size(), kLimit);
  EXPECT_EQ(result.tones.back().hz, 600);
  EXPECT_EQ(result.tonesLeftOut, 3u);
  const std::string end =
      "0 ms tone 600\n3 more speaker changes are not logged\n7 ms exit 0\n"
      "exit 0 at 7 ms\n";
  ASSERT_GT(result.log.size(), end.size());
  EXPECT_EQ(result.log.substr(result.log.size() - end.size()), end);
  EXPECT_EQ(std::count(result.log.begin(), result.log.end(), '\n'), kLimit + 3);
}

// A text file of the screen with the given rows (counted from 1), the others blank.
std::string Screen(const std::map<int, std::string>& rows) {
  std::string screen;
  for (int row = 1; row <= platform::kTextRows; ++row) {
    if (const auto it = rows.find(row); it != rows.end()) screen += it->second;
    screen += "\n";
  }
  return screen;
}

// Looks made while the program runs see the screen of their time; those of a program that has
// ended see the last screen and state; other commands after the end are dropped.
TEST_F(ReplayRun, LooksAfterTheEndSeeTheLastScreenAndState) {
  int phase = 0;
  const ReplayResult result = Run(
      "wait 100\n"
      "text early.txt\n"
      "state early-state.txt\n"
      "wait 900\n"
      "text late.txt\n"
      "key Enter\n"
      "state state.txt\n"
      "shot late.png\n"
      "until exit\n"
      "mouse 5 5\n"
      "text end.txt\n",
      [&] {
        phase = 1;
        con::Write("Hello   ");
        snd::Delay(200);
        con::GotoXY(9, 1);
        con::Write("World");
        con::GotoXY(3, 25);
        con::Write("bottom");
        phase = 2;
        snd::Delay(300);
      },
      [&] { return "phase=" + std::to_string(phase) + "\n"; });
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.endUs, 500'000u);
  EXPECT_EQ(ReadWholeFile(scratch / "early.txt"), Screen({{1, "Hello"}}));
  EXPECT_EQ(ReadWholeFile(scratch / "early-state.txt"), "phase=1\n");
  const std::string last = Screen({{1, "Hello   World"}, {25, "  bottom"}});
  EXPECT_EQ(ReadWholeFile(scratch / "late.txt"), last);
  EXPECT_EQ(ReadWholeFile(scratch / "end.txt"), last);
  EXPECT_EQ(ReadWholeFile(scratch / "state.txt"), "phase=2\n");
  const testing::Picture shot = testing::ReadPng(scratch / "late.png");
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 400);
  EXPECT_TRUE(result.warnings.empty());
}

TEST_F(ReplayRun, AProgramWithoutStateWritesAnEmptyStateFile) {
  testing::WriteWholeFile(scratch / "state.txt", "old");
  Run("state state.txt\n", [] { snd::Delay(5); });
  EXPECT_EQ(ReadWholeFile(scratch / "state.txt"), "");
}

// The text screen first, then a graphics test screen with a background colour and the
// driver's pointer: each as the player sees it, in PNG and as text.
TEST_F(ReplayRun, ShowsTheTextScreenAndThenAGraphicsScreen) {
  const ReplayResult result =
      Run("wait 500\n"
          "shot text.png\n"
          "text text.txt\n"
          "wait 1000\n"
          "mouse 500 400\n"
          "shot graphics.png\n"
          "text graphics.txt\n",
          [] {
            con::TextColor(14);
            con::Write(platform::Utf8ToCp852("Příliš žluťoučký kůň"));
            con::TextColor(7);
            con::GotoXY(1, 3);
            con::Write("text screen");
            snd::Delay(1000);
            int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
            gfx::InitGraph(driver, mode, "");
            if (gfx::GraphResult() != gfx::kGrOk) platform::Halt(1);
            gfx::SetBkColor(1);
            for (int c = 0; c < 16; ++c) {
              gfx::SetFillStyle(gfx::kSolidFill, c);
              gfx::Bar(c * 40, 0, c * 40 + 39, 99);
            }
            gfx::SetColor(15);
            gfx::Circle(320, 300, 80);
            gfx::Line(0, 479, 639, 120);
            gfx::SetColor(14);
            gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
            gfx::OutTextXY(20, 130, "GRAPHICS TEST");
            platform::Registers mouse;
            mouse.ax = 0;
            platform::MouseInterrupt(mouse);
            mouse.ax = 1;
            platform::MouseInterrupt(mouse);
            snd::Delay(1000);
          });
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);

  const std::string text = Screen({{1, "Příliš žluťoučký kůň"}, {3, "text screen"}});
  EXPECT_EQ(ReadWholeFile(scratch / "text.txt"), text);
  EXPECT_EQ(ReadWholeFile(scratch / "graphics.txt"), text);

  const testing::Picture textShot = testing::ReadPng(scratch / "text.png");
  ASSERT_EQ(textShot.width, 640);
  ASSERT_EQ(textShot.height, 400);
  std::set<std::uint32_t> firstRow, thirdRow;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 640; ++x) {
      firstRow.insert(textShot.At(x, y));
      thirdRow.insert(textShot.At(x, y + 32));
    }
  EXPECT_EQ(firstRow, (std::set<std::uint32_t>{0x000000, platform::kPalette[14]}));
  EXPECT_EQ(thirdRow, (std::set<std::uint32_t>{0x000000, platform::kPalette[7]}));

  const testing::Picture shot = testing::ReadPng(scratch / "graphics.png");
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  EXPECT_EQ(shot.At(20, 50), platform::kPalette[1]);  // colour 0 shows the background
  for (int c = 1; c < 16; ++c) EXPECT_EQ(shot.At(c * 40 + 20, 50), platform::kPalette[c]) << c;
  EXPECT_EQ(shot.At(630, 470), platform::kPalette[1]);
  EXPECT_EQ(shot.At(320, 220), platform::kPalette[15]);  // the circle's top
  EXPECT_EQ(shot.At(500, 400), 0x000000u);               // the arrow's tip
  EXPECT_EQ(shot.At(502, 405), 0xFFFFFFu);               // inside the arrow
}

TEST_F(ReplayRun, KeysBeyondAFullKeyboardBufferAreLostWithAWarning) {
  const ReplayResult result = Run("wait 3\ntype abcdefghijklmnopq\n", [] { snd::Delay(1000); });
  ASSERT_EQ(result.warnings.size(), 2u);
  EXPECT_EQ(result.warnings[0], "line 2: a key was lost at 153 ms: the keyboard buffer is full");
  EXPECT_EQ(result.warnings[1], "line 2: a key was lost at 163 ms: the keyboard buffer is full");
}

// A script can lose any number of keys; the warnings stop at a limit and count the rest.
TEST_F(ReplayRun, WarningsStopAtTheirLimitAndCountTheRest) {
  constexpr std::size_t kHeld = 15;  // what the keyboard buffer takes
  const ReplayResult result =
      Run("type " + std::string(kHeld + kWarningLimit + 7, 'a') + "\n", [] { snd::Delay(20'000); });
  ASSERT_EQ(result.warnings.size(), kWarningLimit + 1);
  EXPECT_EQ(result.warnings[kWarningLimit - 1].substr(0, 24), "line 1: a key was lost a");
  EXPECT_EQ(result.warnings.back(), "7 more warnings");
}

TEST_F(ReplayRun, OptionsSetUpTheMachine) {
  options.clockMs = ((13 * 60 + 45) * 60 + 10) * 1000 + 500;
  options.seed = 77;
  options.heapBytes = 50'000;
  options.mouse = false;
  options.adapter = 4;
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  std::uint32_t seed = 0, heapFree = 0;
  platform::Registers mouse, video;
  fs::path dir, configDir;
  Run("", [&] {
    dos::GetTime(hour, minute, second, hundredths);
    rnd::Randomize();
    seed = rnd::Seed();
    heapFree = heap::MemAvail();
    platform::MouseInterrupt(mouse);
    video.ax = 0x1A00;
    platform::VideoInterrupt(video);
    dir = fs::current_path();
    configDir = platform::ConfigDir();
  });
  EXPECT_EQ(hour, 13);
  EXPECT_EQ(minute, 45);
  EXPECT_EQ(second, 10);
  EXPECT_EQ(seed, 77u);
  EXPECT_LE(heapFree, 50'000u);
  EXPECT_GT(heapFree, 40'000u);
  EXPECT_EQ(mouse.ax, 0);
  EXPECT_EQ(video.bx & 0xFF, 4);
  EXPECT_EQ(dir, scratch / "game");
  EXPECT_EQ(configDir, scratch / "config");
}

// By default a run gets a fresh copy of the built data files (without the executables) and a
// fresh configuration folder, both gone afterwards; the runner's current folder comes back.
TEST_F(ReplayRun, DefaultFoldersAreFreshAndRemovedAfterwards) {
  options.gameDir.clear();
  options.configDir.clear();
  std::set<std::string> expected;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(KELVO_GAME_DIR, missing)) {
    struct stat info {};
    if (entry.is_regular_file() && stat(entry.path().c_str(), &info) == 0 &&
        (info.st_mode & 0111) == 0)
      expected.insert(entry.path().filename().string());
  }
  const fs::path before = fs::current_path();
  fs::path gameDir, configDir;
  std::set<std::string> copied;
  bool configEmpty = false;
  Run("", [&] {
    gameDir = fs::current_path();
    configDir = platform::ConfigDir();
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir))
      copied.insert(entry.path().filename().string());
    configEmpty = fs::is_empty(configDir);
  });
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_NE(gameDir, fs::path(KELVO_GAME_DIR));
  EXPECT_EQ(copied, expected);
  EXPECT_TRUE(configEmpty);
  EXPECT_FALSE(fs::exists(gameDir));
  EXPECT_FALSE(fs::exists(configDir));
}

// A recorded session's files: written into the fresh folders (and a missing one taken out of
// the fresh copy of the data), never into a folder given on the command line.
TEST_F(ReplayRun, StartFilesGoIntoFreshFoldersOnly) {
  options.gameDir.clear();
  options.configDir.clear();
  const std::string script =
      "file config kelvo.cfg 31350d0a\nfile game Hiscores.dat 00ff\nfile game EGAVGA.BGI none\n";
  std::string progress, table;
  bool driver = true;
  ReplayResult result = Run(script, [&] {
    progress = ReadWholeFile(fs::path(platform::ConfigDir()) / "kelvo.cfg");
    table = ReadWholeFile("Hiscores.dat");
    driver = fs::exists("EGAVGA.BGI");
  });
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_EQ(progress, "15\r\n");
  EXPECT_EQ(table, std::string("\0\xff", 2));
  EXPECT_FALSE(driver);

  options.gameDir = (scratch / "game").string();
  options.configDir = (scratch / "config").string();
  result = Run(script, [] {});
  EXPECT_TRUE(fs::exists(scratch / "game" / "EGAVGA.BGI"));
  EXPECT_FALSE(fs::exists(scratch / "game" / "Hiscores.dat"));
  EXPECT_FALSE(fs::exists(scratch / "config" / "kelvo.cfg"));
  ASSERT_EQ(result.warnings.size(), 3u);
  EXPECT_EQ(result.warnings[0], "line 1: " + (scratch / "config").string() +
                                    " is used as it is, without this kelvo.cfg");
}

TEST_F(ReplayRun, EachRunStartsFromAFreshMachine) {
  Run("key a\n", [] {
    int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
    gfx::InitGraph(driver, mode, "");
    snd::Sound(300);
    snd::Delay(10);
  });
  bool keyWaiting = true, graphics = true;
  int hz = -1;
  const ReplayResult second = Run("", [&] {
    keyWaiting = kbd::KeyPressed();
    graphics = gfx::InGraphicsMode();
    hz = snd::SpeakerFrequency();
  });
  EXPECT_FALSE(keyWaiting);
  EXPECT_FALSE(graphics);
  EXPECT_EQ(hz, 0);
  EXPECT_TRUE(second.tones.empty());
}

}  // namespace
}  // namespace replay
