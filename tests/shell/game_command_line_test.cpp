// The game's command line: each option and its value, both spellings of a value, and every
// kind of bad input the usage is printed for.
#include "shell/game_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(GameCommandLine, OptionsTakeTheirValues) {
  GameCommandLine line;
  ASSERT_EQ(ParseGameCommandLine({"--fullscreen", "--window", "1024x768", "--record=s.txt"}, line),
            "");
  EXPECT_TRUE(line.fullscreen);
  EXPECT_EQ(line.windowWidth, 1024);
  EXPECT_EQ(line.windowHeight, 768);
  EXPECT_EQ(line.scale, 0);
  EXPECT_EQ(line.recordPath, "s.txt");
  EXPECT_FALSE(line.help || line.version);

  GameCommandLine scaled;
  ASSERT_EQ(ParseGameCommandLine({"--scale=3", "--help", "--version"}, scaled), "");
  EXPECT_EQ(scaled.scale, 3);
  EXPECT_EQ(scaled.windowWidth, 0);
  EXPECT_TRUE(scaled.help && scaled.version);

  GameCommandLine none;
  ASSERT_EQ(ParseGameCommandLine({}, none), "");
  EXPECT_FALSE(none.fullscreen);
  EXPECT_TRUE(none.recordPath.empty());
}

TEST(GameCommandLine, BadInputIsNamed) {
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
  };
  for (const auto& c : cases) {
    GameCommandLine line;
    EXPECT_EQ(ParseGameCommandLine(c.args, line), c.fault) << c.args.front();
  }
}

TEST(GameCommandLine, UsageNamesTheProgramAndEveryOption) {
  const std::string usage = GameUsage("kelvobhc");
  EXPECT_EQ(usage.rfind("usage: kelvobhc ", 0), 0u);
  for (const char* option :
       {"--fullscreen", "--window WxH", "--scale N", "--record FILE", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
