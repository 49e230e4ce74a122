// The game's command line: each option and its value, both spellings of a value, the short
// forms and their groups, the end of the options, and every kind of bad input the usage is
// printed for.
#include "shell/game_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(GameCommandLine, OptionsTakeTheirValues) {
  GameCommandLine line;
  // A value may be the next word or follow an =. The result is the fault, empty when there is
  // none, and the options land in line.
  ASSERT_EQ(ParseGameCommandLine({"--fullscreen", "--window", "1024x768", "--record=s.txt"}, line),
            "");
  EXPECT_TRUE(line.fullscreen);
  EXPECT_EQ(line.windowWidth, 1024);
  EXPECT_EQ(line.windowHeight, 768);
  // 0 means that no scale was asked for; the accepted values start at 1.
  EXPECT_EQ(line.scale, 0);
  EXPECT_EQ(line.recordPath, "s.txt");
  EXPECT_FALSE(line.help || line.version);

  GameCommandLine scaled;
  // --help does not stop the parse: the --version after it is noted too.
  ASSERT_EQ(ParseGameCommandLine({"--scale=3", "--help", "--version"}, scaled), "");
  EXPECT_EQ(scaled.scale, 3);
  EXPECT_EQ(scaled.windowWidth, 0);
  EXPECT_TRUE(scaled.help && scaled.version);

  GameCommandLine none;
  ASSERT_EQ(ParseGameCommandLine({}, none), "");
  EXPECT_FALSE(none.fullscreen);
  EXPECT_TRUE(none.recordPath.empty());
}

TEST(GameCommandLine, ShortFormsGroupAndTakeTheirValues) {
  // In a group, an option that takes a value uses up the rest of the word: -fs2 is -f and -s with
  // 2. If the word ends there, the next word is the value even when it looks like an option, so
  // -fr -s records to a file named -s and sets no scale. Long names may be cut short as long as
  // one option fits, as with --full.
  const struct {
    Args args;
    bool fullscreen, help, version;
    int scale, width, height;
    const char* record;
  } cases[] = {
      {{"-f", "-s", "3"}, true, false, false, 3, 0, 0, ""},
      {{"-fs2"}, true, false, false, 2, 0, 0, ""},
      {{"-hV"}, false, true, true, 0, 0, 0, ""},
      {{"-fw800x600", "-rs.txt"}, true, false, false, 0, 800, 600, "s.txt"},
      {{"-fr", "-s"}, true, false, false, 0, 0, 0, "-s"},
      {{"--full", "--scale=4"}, true, false, false, 4, 0, 0, ""},
      {{"--record", "--fullscreen"}, false, false, false, 0, 0, 0, "--fullscreen"},
      {{"-V", "--"}, false, false, true, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    GameCommandLine line;
    // Failures name a row by its first word, so no row may have empty args. A fault here is fatal
    // and skips the rows after it.
    ASSERT_EQ(ParseGameCommandLine(c.args, line), "") << c.args.front();
    EXPECT_EQ(line.fullscreen, c.fullscreen) << c.args.front();
    EXPECT_EQ(line.help, c.help) << c.args.front();
    EXPECT_EQ(line.version, c.version) << c.args.front();
    EXPECT_EQ(line.scale, c.scale) << c.args.front();
    EXPECT_EQ(line.windowWidth, c.width) << c.args.front();
    EXPECT_EQ(line.windowHeight, c.height) << c.args.front();
    EXPECT_EQ(line.recordPath, c.record) << c.args.front();
  }
}

TEST(GameCommandLine, BadInputIsNamed) {
  // A missing value is reported under the short letter if that was used, -s for -fs, and a
  // shortened long name is written out, --record for --rec. A bad value is reported under the long
  // name, so -s0 names --scale. In a group just the unknown letter is named, -x for -fx. --sc and
  // --scal fit two options and are refused, whereas --scali, used in a test below, fits one.
  const struct {
    Args args;
    const char* fault;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"game.txt"}, "unknown option game.txt"},
      {{"--scale"}, "--scale needs a value"},
      {{"--scale", "0"}, "--scale takes a whole number 1..16"},
      {{"--scale", "17"}, "--scale takes a whole number 1..16"},
      {{"--scale=2x"}, "--scale takes a whole number 1..16"},
      {{"--scale", "-1"}, "--scale takes a whole number 1..16"},
      {{"--window", "800"}, "--window takes WIDTHxHEIGHT in pixels, such as 1280x960"},
      {{"--window", "0x600"}, "--window takes WIDTHxHEIGHT in pixels, such as 1280x960"},
      {{"--window", "800x"}, "--window takes WIDTHxHEIGHT in pixels, such as 1280x960"},
      {{"--window", "99999x600"}, "--window takes WIDTHxHEIGHT in pixels, such as 1280x960"},
      {{"--window=800x600", "--scale=2"}, "--window and --scale cannot go together"},
      {{"--record="}, "--record takes a file name"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--full=yes"}, "--fullscreen takes no value"},
      {{"--bogus=3"}, "unknown option --bogus"},
      {{"--scaling", "smooth"}, "--scaling takes sharp or integer"},
      {{"-S", "Sharp"}, "--scaling takes sharp or integer"},
      {{"--scaling"}, "--scaling needs a value"},
      {{"-fS"}, "-S needs a value"},
      // Two options start with "sc".
      {{"--sc=4"}, "--sc could be --scale or --scaling"},
      {{"--scal", "2"}, "--scal could be --scale or --scaling"},
      {{"-x"}, "unknown option -x"},
      {{"-fx"}, "unknown option -x"},
      {{"-"}, "unknown option -"},
      {{"-s"}, "-s needs a value"},
      {{"-fs"}, "-s needs a value"},
      {{"--rec"}, "--record needs a value"},
      {{"-s0"}, "--scale takes a whole number 1..16"},
      {{"-w", "800"}, "--window takes WIDTHxHEIGHT in pixels, such as 1280x960"},
      {{"-r", ""}, "--record takes a file name"},
      {{"-w800x600", "-s2"}, "--window and --scale cannot go together"},
      // After -- every word is a file name, and the game takes none.
      {{"--", "--fullscreen"}, "unknown option --fullscreen"},
      {{"-f", "--", "game.txt"}, "unknown option game.txt"},
  };
  for (const auto& c : cases) {
    GameCommandLine line;
    EXPECT_EQ(ParseGameCommandLine(c.args, line), c.fault) << c.args.front();
  }
}

TEST(GameCommandLine, UsageNamesTheProgramAndEveryOption) {
  const std::string usage = GameUsage("kelvobhc");
  // rfind from position 0 can match at the start only, so this asks that the usage begins with
  // these words.
  EXPECT_EQ(usage.rfind("usage: kelvobhc ", 0), 0u);
  for (const char* option :
       {"-f, --fullscreen", "-w, --window WxH", "-s, --scale N", "-S, --scaling MODE",
        "-r, --record FILE", "-h, --help", "-V, --version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The scaling in each spelling; without it the window scales as the player left it.
TEST(GameCommandLine, ScalingIsSharpOrInteger) {
  using platform::Scaling;
  // std::nullopt tells a run without the option from one that asks for sharp; without that
  // difference a remembered integer scaling could not be kept.
  const struct {
    Args args;
    std::optional<Scaling> scaling;
  } cases[] = {
      {{"--scaling", "integer"}, Scaling::kInteger}, {{"--scaling=sharp"}, Scaling::kSharp},
      {{"--scali=integer"}, Scaling::kInteger},      {{"-fSinteger"}, Scaling::kInteger},
      {{"-S", "sharp", "-s2"}, Scaling::kSharp},     {{"-f"}, std::nullopt},
  };
  for (const auto& c : cases) {
    GameCommandLine line;
    ASSERT_EQ(ParseGameCommandLine(c.args, line), "") << c.args.front();
    EXPECT_EQ(line.scaling, c.scaling) << c.args.front();
  }
}

// The window a run starts with: the command line's choices win, and what they leave open comes
// from the window the player left last time (a damaged file reads as none, the defaults).
TEST(GameCommandLine, TheCommandLineWinsOverTheRememberedWindow) {
  using platform::Scaling;
  // Width, height, fullscreen and scaling. StartingWindow has another order, fullscreen, scale,
  // width, height and scaling, so the same window is written differently in the rows below.
  const platform::WindowSettings left{1000, 750, true, Scaling::kInteger};
  const platform::WindowSettings none;
  // A size replaces the remembered size and fullscreen but not the scaling: --scale 2 over
  // 1000x750 gives false, 2, 0, 0 and still integer. With -f and -w 800x600 together, fullscreen
  // is asked for outright and stays.
  const struct {
    Args args;
    platform::WindowSettings remembered;
    StartingWindow expected;
  } cases[] = {
      {{}, left, {true, 0, 1000, 750, Scaling::kInteger}},
      {{}, none, {false, 0, 0, 0, Scaling::kSharp}},
      {{"--scaling=sharp"}, left, {true, 0, 1000, 750, Scaling::kSharp}},
      // A size asks for a window of that size, not the remembered fullscreen.
      {{"--scale", "2"}, left, {false, 2, 0, 0, Scaling::kInteger}},
      {{"-w", "800x600"}, left, {false, 0, 800, 600, Scaling::kInteger}},
      {{"-f", "-w", "800x600"}, left, {true, 0, 800, 600, Scaling::kInteger}},
      {{"-f"}, none, {true, 0, 0, 0, Scaling::kSharp}},
  };
  for (const auto& c : cases) {
    GameCommandLine line;
    ASSERT_EQ(ParseGameCommandLine(c.args, line), "");
    // front() needs a word, so rows without options get a fixed text instead.
    EXPECT_EQ(WindowToStart(line, c.remembered), c.expected)
        << (c.args.empty() ? "no options" : c.args.front());
  }
}

// getopt_long keeps its place between calls; each parse starts from the first word again.
TEST(GameCommandLine, EachParseStartsAfresh) {
  GameCommandLine first;
  // This parse stops inside the word -fs. A place kept within the group, and not just the number
  // of the word, would make the next parse misread -s3.
  ASSERT_EQ(ParseGameCommandLine({"-fs"}, first), "-s needs a value");
  GameCommandLine second;
  ASSERT_EQ(ParseGameCommandLine({"-s3", "--fullscreen"}, second), "");
  EXPECT_EQ(second.scale, 3);
  EXPECT_TRUE(second.fullscreen);
  // The third follows a parse that ran to its end, where a kept place would lie past the last
  // word.
  GameCommandLine third;
  ASSERT_EQ(ParseGameCommandLine({"--scale", "2", "-f"}, third), "");
  EXPECT_EQ(third.scale, 2);
}

}  // namespace
