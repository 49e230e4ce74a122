#include "tools/replay/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tests/replay/replay_test_support.h"
#include "tools/replay/programs.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(CommandLine, TakesEveryOption) {
  Invocation invocation;
  ASSERT_EQ(ParseCommandLine(Words("--program uninstall --game-dir / --config-dir cfg "
                                   "--clock 07:05:09.25 --seed 4000000000 --heap 65536 "
                                   "--no-mouse --adapter 4 --max-time 2.5 --trace --out / -"),
                             invocation),
            "");
  const ReplayOptions& options = invocation.options;
  EXPECT_EQ(invocation.program, "uninstall");
  EXPECT_EQ(invocation.script, "-");
  EXPECT_EQ(options.gameDir, "/");
  EXPECT_EQ(options.configDir, "cfg");
  EXPECT_EQ(options.clockMs, ((7u * 60 + 5) * 60 + 9) * 1000 + 250);
  EXPECT_EQ(options.seed, 4'000'000'000u);
  EXPECT_EQ(options.heapBytes, 65536u);
  EXPECT_FALSE(options.mouse);
  EXPECT_EQ(options.adapter, 4);
  EXPECT_EQ(options.maxTimeMs, 2500u);
  EXPECT_TRUE(options.trace);
  EXPECT_EQ(invocation.outDir, "/");
}

TEST(CommandLine, DefaultsToTheGameAtNoonForTenMinutes) {
  Invocation invocation;
  ASSERT_EQ(ParseCommandLine({"--clock=23:59:59", "--max-time=0.05", "play.txt"}, invocation), "");
  EXPECT_EQ(invocation.program, "kelvo");
  EXPECT_EQ(invocation.script, "play.txt");
  EXPECT_EQ(invocation.options.clockMs, 86'399'000u);
  EXPECT_EQ(invocation.options.maxTimeMs, 50u);
  EXPECT_EQ(Invocation{}.options.maxTimeMs, 600'000u);
  EXPECT_EQ(Invocation{}.options.clockMs, 12u * 3600 * 1000);
  EXPECT_FALSE(Invocation{}.options.seed.has_value());
}

struct BadArgs {
  const char* args;
  const char* message;
};

class BadCommandLine : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BadCommandLine, EndsWithCodeTwoAndSaysWhy) {
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(ReplayMain(Words(GetParam().args), in, out, err), 2);
  EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("usage: kelvo-replay"), std::string::npos);
  EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Args, BadCommandLine,
    ::testing::Values(
        BadArgs{"", "no script"}, BadArgs{"a b", "one script only"},
        BadArgs{"--program doom -", "--program takes"},
        BadArgs{"--clock 24:00:00.00 -", "--clock takes"},
        BadArgs{"--clock 12:60:00 -", "--clock takes"},
        BadArgs{"--clock 12:00:00.5 -", "--clock takes"},
        BadArgs{"--clock 12:00 -", "--clock takes"}, BadArgs{"--seed -1 -", "--seed takes"},
        BadArgs{"--seed 4294967296 -", "--seed takes"}, BadArgs{"--heap 0 -", "--heap takes"},
        BadArgs{"--heap 16777217 -", "--heap takes"}, BadArgs{"--adapter 256 -", "--adapter takes"},
        BadArgs{"--max-time 1.2345 -", "--max-time takes"},
        BadArgs{"--max-time . -", "--max-time takes"},
        BadArgs{"--game-dir /no/such/folder -", "no folder /no/such/folder"},
        BadArgs{"--config-dir " KELVO_BINARY_DIR "/CMakeCache.txt -",
                "--config-dir: no folder " KELVO_BINARY_DIR "/CMakeCache.txt"},
        BadArgs{"--out /no/such/folder -", "--out: no folder /no/such/folder"},
        BadArgs{"--trace=yes -", "--trace takes no value"},
        BadArgs{"- --clock", "--clock needs a value"},
        BadArgs{"--fast -", "unknown option --fast"}));

// A recorded session carries its program and clock; the command line's own stand over them.
TEST(CommandLine, TheScriptsProgramStandsWhereTheCommandLineNamesNone) {
  if (!FindProgram("uninstall")) GTEST_SKIP() << "no uninstaller in this build";
  const std::string script =
      "program uninstall\nclock 23:59:59.00\nwait 100\nkey n\nwait 100\nkey x\n";
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(ReplayMain({"--trace", "-"}, in, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "200 ms exit 0\nexit 0 at 200 ms\n") << "the uninstaller ran";

  // The kelvo game would not end on these keys: the time limit stops it.
  std::istringstream again(script);
  std::ostringstream out2, err2;
  EXPECT_EQ(ReplayMain({"--program", "kelvo", "--max-time", "0.5", "-"}, again, out2, err2), 3);
}

TEST(CommandLine, ABadScriptEndsWithCodeTwoBeforeAnythingRuns) {
  std::istringstream in("wait 10\nkey Nope\nshot a.gif\n");
  std::ostringstream out, err;
  EXPECT_EQ(ReplayMain({"-"}, in, out, err), 2);
  EXPECT_EQ(err.str(), "line 2: unknown key \"Nope\"\nline 3: shot writes a .png file\n");
  EXPECT_EQ(out.str(), "");
}

// A program of the test's own that only notes that it ran.
ProgramFinder Noting(bool& ran) {
  return [&ran](std::string_view) {
    return std::optional<Program>(Program{"test", [&ran] { ran = true; }, {}, {}});
  };
}

// A script with a line that writes is refused before it runs when no --out is given; a
// recording, which writes nothing, plays without one.
TEST(CommandLine, AScriptThatWritesNeedsAnOutFolder) {
  bool ran = false;
  std::istringstream writes("wait 10\nkey a\nstate s.txt\n");
  std::ostringstream out, err;
  EXPECT_EQ(ReplayMain({"-"}, writes, out, err, Noting(ran)), 2);
  EXPECT_EQ(err.str(), "line 3: state writes into the out folder, and none is given (--out DIR)\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(ran);

  std::istringstream recording("version 1\nprogram kelvo\nclock 10:00:00.00\nwait 5\nkey a\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(ReplayMain({"-"}, recording, out2, err2, Noting(ran)), 0) << err2.str();
  EXPECT_TRUE(ran);
}

// Whatever a script names, it writes inside --out or not at all: a name out of the folder, or
// through a link planted in it, is refused before the program runs and nothing is written.
TEST(CommandLine, AScriptWritesOnlyInsideTheOutFolder) {
  testing::ScratchFolder scratch;
  const fs::path out = scratch / "out", theirs = scratch / "theirs";
  fs::create_directory(out);
  fs::create_directory(theirs);
  fs::create_directory_symlink(theirs, out / "sub");
  for (const std::string& name :
       {std::string("sub/bashrc"), std::string("../theirs/bashrc"), (theirs / "bashrc").string()}) {
    bool ran = false;
    std::istringstream in("wait 10\nstate " + name + "\n");
    std::ostringstream output, err;
    EXPECT_EQ(ReplayMain({"--out", out.string(), "-"}, in, output, err, Noting(ran)), 2) << name;
    EXPECT_EQ(err.str().rfind("line 2: \"" + name + "\" ", 0), 0u) << err.str();
    EXPECT_FALSE(ran) << name;
  }
  EXPECT_TRUE(fs::is_empty(theirs));

  bool ran = false;
  std::istringstream in("wait 10\nstate inner/s.txt\n");
  std::ostringstream output, err;
  EXPECT_EQ(ReplayMain({"--out", out.string(), "-"}, in, output, err, Noting(ran)), 0) << err.str();
  EXPECT_TRUE(fs::is_regular_file(out / "inner" / "s.txt"));
  EXPECT_TRUE(fs::is_empty(theirs));
}

// Endless bytes, from a file or the standard input: no more than one buffer past the limit is
// drawn from them.
class Endless : public std::streambuf {
 public:
  std::size_t drawn = 0;

 protected:
  int_type underflow() override {
    // A stop far past the limit, so that a reader that does not keep to it still ends.
    if (drawn >= 2 * kLargestScriptBytes) return traits_type::eof();
    std::fill(std::begin(chunk_), std::end(chunk_), '#');
    drawn += sizeof chunk_;
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  char chunk_[4096];
};

TEST(CommandLine, AScriptOfMoreThan64MiBIsRefusedAsItIsRead) {
  const std::string tooMuch = " holds more than 64 MiB, too much for a script\n";
  bool ran = false;
  Endless endless;
  std::istream in(&endless);
  std::ostringstream out, err;
  EXPECT_EQ(ReplayMain({"-"}, in, out, err, Noting(ran)), 2);
  EXPECT_EQ(err.str(), "kelvo-replay: -" + tooMuch);
  EXPECT_LE(endless.drawn, kLargestScriptBytes + (1u << 17));

  testing::ScratchFolder scratch;
  const fs::path large = scratch / "large.txt";
  testing::WriteWholeFile(large, "");
  fs::resize_file(large, kLargestScriptBytes + 1);
  std::istringstream none;
  std::ostringstream out2, err2;
  EXPECT_EQ(ReplayMain({large.string()}, none, out2, err2, Noting(ran)), 2);
  EXPECT_EQ(err2.str(), "kelvo-replay: " + large.string() + tooMuch);
  EXPECT_FALSE(ran);
}

// A script that is not there, or a folder, cannot be read.
TEST(CommandLine, AScriptThatCannotBeReadEndsWithCodeTwo) {
  testing::ScratchFolder scratch;
  for (const std::string& name : {std::string("/no/such/script.txt"), scratch.Path().string()}) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(ReplayMain({name}, in, out, err), 2);
    EXPECT_EQ(err.str(), "kelvo-replay: cannot read " + name + "\n");
    EXPECT_EQ(out.str(), "");
  }
}

TEST(CommandLine, AProgramMissingFromTheBuildEndsWithCodeTwo) {
  const ProgramFinder none = [](std::string_view) { return std::optional<Program>(); };
  for (const char* name : {"kelvo", "kelvobhc", "kelvoen", "uninstall"}) {
    std::istringstream in("wait 1\n");
    std::ostringstream out, err;
    EXPECT_EQ(ReplayMain({"--program", name, "-"}, in, out, err, none), 2);
    EXPECT_EQ(err.str(), "kelvo-replay: " + std::string(name) + " is not part of this build\n");
    EXPECT_EQ(out.str(), "");
  }
}

// The built executable plays the game: the script comes from the standard input, its files
// land in the folder given with --out, the trace has the title's tones and the end, and
// the runner exits with the game's code. A key in the main menu ends the game at once.
TEST(CommandLine, TheExecutableRunsAScript) {
  if (!FindProgram("kelvo")) GTEST_SKIP() << "no game in this build";
  testing::ScratchFolder scratch;
  fs::create_directory(scratch / "shots");
  testing::WriteWholeFile(scratch / "play.txt",
                          "wait 1000\ntext logo.txt\nuntil crosshairX=320\nshot menu.png\nkey x\n");
  const std::string command = "cd '" + scratch.Path().string() +
                              "' && '" KELVO_BINARY_DIR
                              "/bin/kelvo-replay' --seed 1 --max-time 20 --trace --out shots - "
                              "< play.txt";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  // The end, a moment after the menu came up, in the trace and in the last line.
  std::uint64_t endMs = 0;
  EXPECT_EQ(std::sscanf(lines.back().c_str(), "exit 0 at %" SCNu64 " ms", &endMs), 1);
  EXPECT_EQ(lines.back(), "exit 0 at " + std::to_string(endMs) + " ms");
  EXPECT_EQ(lines[lines.size() - 2], std::to_string(endMs) + " ms exit 0");
  EXPECT_GT(endMs, 1000u);
  int tones = 0;
  std::uint64_t lastMs = 0;
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    std::istringstream trace(lines[i]);
    std::uint64_t atMs = 0;
    std::string ms, event;
    int hz = 0;
    const bool timed = static_cast<bool>(trace >> atMs >> ms >> event) && ms == "ms";
    const bool complete = event == "silence"
                              ? trace.peek() == EOF
                              : event == "tone" && trace >> hz && hz >= 19 && trace.peek() == EOF;
    EXPECT_TRUE(timed && complete && atMs >= lastMs) << lines[i];
    lastMs = atMs;
    tones += event == "tone";
  }
  EXPECT_GT(tones, 0);

  // The logo is drawn in full blocks on the text screen.
  const std::string text = testing::ReadWholeFile(scratch / "shots" / "logo.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_NE(text.find("\u2588\u2588"), std::string::npos) << text;
  const testing::Picture menu = testing::ReadPng(scratch / "shots" / "menu.png");
  EXPECT_EQ(menu.width, 640);
  EXPECT_EQ(menu.height, 480);
}

}  // namespace
}  // namespace replay
