/*
 * Feeds script texts and an out folder to ParseScript and checks both halves of the ParsedScript
 * that comes back: the errors, with their line numbers and messages, and the script itself. Broken
 * texts come from a table with one fault per row; further tests cover the out folder, symbolic
 * links and escaped echoes. The tests of good scripts follow the script clock, which stamps
 * commands with atMs, starts anew in each segment and ends in endMs. Messages are compared as
 * text, so rewording one in the parser means changing it here.
 */
#include "replay_script/script.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/common/scratch_folder.h"

namespace replay {
namespace {

// A script with a single fault, and where and how it is reported. Lines count from 1, blank and
// comment lines included.
struct BadLine {
  const char* script;
  int line;
  const char* message;  // part of the error's message
};

class BadScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScript, NamesTheLineAndTheFault) {
  const BadLine& bad = GetParam();
  // A real out folder, so that rows with shot, text or state fail for the fault they name and not
  // for want of a folder.
  ScratchFolder base{"kelvo-script-test"};
  const ParsedScript parsed = ParseScript(bad.script, base.Path());
  // One error and no more: "version 2" followed by "fly 5" gives the version fault alone, though
  // fly is no command. Fatal, because errors[0] is read next.
  ASSERT_EQ(parsed.errors.size(), 1u) << bad.script;
  EXPECT_EQ(parsed.errors[0].line, bad.line);
  EXPECT_NE(parsed.errors[0].message.find(bad.message), std::string::npos)
      << parsed.errors[0].ToString();
}

// The long row of nines does not fit 64 bits, so the wait must be refused and not wrapped. Of the
// texts that are not UTF-8, a\xC3 ends inside a two-byte character, \xC0\x80 is an overlong zero
// and \xED\xA0\x80 encodes the surrogate U+D800. In the last row the lines end in CR LF, and the
// CR must stay out of the quoted key name.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    ::testing::Values(
        BadLine{"wait", 1, "wait takes"}, BadLine{"wait -5", 1, "wait takes"},
        BadLine{"wait 1.5", 1, "wait takes"}, BadLine{"wait 10 20", 1, "wait takes"},
        BadLine{"wait 99999999999999999999", 1, "wait takes"},
        BadLine{"key", 1, "key takes one key name"}, BadLine{"key a b", 1, "key takes"},
        BadLine{"key Foo", 1, "unknown key \"Foo\""}, BadLine{"key Ctrl+1", 1, "unknown key"},
        BadLine{"key 日", 1, "unknown key"}, BadLine{"type", 1, "type takes a text"},
        BadLine{"type 日本", 1, "no key types U+65E5"}, BadLine{"type a\xC3", 1, "not UTF-8"},
        BadLine{"type \xC0\x80", 1, "not UTF-8"}, BadLine{"type \xED\xA0\x80", 1, "not UTF-8"},
        BadLine{"mouse 1", 1, "mouse takes X Y"}, BadLine{"mouse 640 0", 1, "X must be"},
        BadLine{"mouse 0 480", 1, "Y must be"}, BadLine{"mouse -1 0", 1, "X must be"},
        BadLine{"press", 1, "press takes left"}, BadLine{"press up", 1, "unknown mouse button"},
        BadLine{"release left right", 1, "release takes"},
        BadLine{"click left 5", 1, "click takes"}, BadLine{"click left 1 2 3", 1, "click takes"},
        BadLine{"click left 700 2", 1, "X must be"}, BadLine{"shot", 1, "shot takes"},
        BadLine{"shot screen.bmp", 1, "shot writes a .png file"},
        BadLine{"text a b", 1, "text takes"}, BadLine{"text .", 1, "not a file name"},
        BadLine{"text sub/", 1, "not a file name"},
        BadLine{"shot /tmp/a.png", 1, "\"/tmp/a.png\" is no name inside the out folder"},
        BadLine{"state ../s.txt", 1, "steps out of its folder with .."},
        BadLine{"text sub/../s.txt", 1, "steps out of its folder with .."},
        BadLine{"until now", 1, "until takes \"exit\""},
        BadLine{"until =5", 1, "until takes \"exit\""},
        BadLine{"until exit\nuntil score=1", 2, "cannot follow until exit"},
        BadLine{"bot maybe", 1, "bot takes on, off or helicopters"}, BadLine{"bot", 1, "bot takes"},
        BadLine{"Key Enter", 1, "unknown command \"Key\""},
        BadLine{"close now", 1, "close takes nothing"},
        BadLine{"file game kelvo.cfg", 1, "file takes game or config"},
        BadLine{"file disk a 00", 1, "file takes game or config"},
        BadLine{"file game ../a 00", 1, "plain file name"},
        BadLine{"file config .. none", 1, "plain file name"},
        BadLine{"file game a 0", 1, "pairs of hex digits"},
        BadLine{"file game a 0g", 1, "pairs of hex digits"},
        BadLine{"file game a -1", 1, "pairs of hex digits"},
        BadLine{"file game a 00\nfile game a none", 2, "given once"},
        BadLine{"program doom", 1, "program takes kelvo, kelvobhc, kelvoen or uninstall"},
        BadLine{"program kelvo\nprogram kelvo", 2, "named once"},
        BadLine{"clock 25:00:00", 1, "clock takes a time of day"},
        BadLine{"clock 10:00:00.00\nclock 11:00:00.00", 2, "given once"},
        BadLine{"version", 1, "version takes"}, BadLine{"version 0", 1, "version takes"},
        BadLine{"version 2\nfly 5", 1, "of version 2, newer than this runner reads (1)"},
        BadLine{"wait 10\nversion 1", 2, "before every other command"},
        BadLine{"# a recording\nversion 1\nfly 5", 3, "unknown command \"fly\""},
        BadLine{"\n\n# a comment\n  wait 10\n\nfly 5", 6, "unknown command \"fly\""},
        BadLine{"wait 1\r\nkey Enter\r\nkey Nope\r\n", 3, "unknown key \"Nope\""}));

// A script that writes needs an out folder; a recording, which writes nothing, needs none.
TEST(ScriptParser, ALineThatWritesNeedsAnOutFolder) {
  // The empty path means no out folder. Each of the three writing lines is reported by itself;
  // wait and key do without one.
  const ParsedScript writes =
      ParseScript("wait 10\nkey a\nshot a.png\ntext t.txt\nstate s.txt\n", {});
  std::vector<std::string> lines;
  for (const ScriptError& error : writes.errors) lines.push_back(error.ToString());
  const std::string none = " writes into the out folder, and none is given (--out DIR)";
  EXPECT_EQ(lines, (std::vector<std::string>{"line 3: shot" + none, "line 4: text" + none,
                                             "line 5: state" + none}));

  const ParsedScript recording = ParseScript(
      "version 1\nprogram kelvo\nclock 08:30:05.25\nfile config kelvo.cfg 00\nwait 5\n"
      "key a\nmouse 1 2\npress left\nrelease left\nclose\n",
      {});
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(recording.errors.empty()) << recording.errors.front().ToString();
  EXPECT_EQ(recording.script.outDir, std::filesystem::path());
  // key, mouse, press, release and close become commands; version, program, clock, file and wait
  // do not.
  EXPECT_EQ(recording.script.commands.size(), 5u);
}

// A symbolic link anywhere on a file's way inside the out folder, to a folder, a file or
// nowhere, as the folder is when the script is read; folders not there yet are no fault.
TEST(ScriptParser, ANameThroughASymbolicLinkIsRefused) {
  ScratchFolder out{"kelvo-script-test"}, theirs{"kelvo-script-test"};
  namespace fs = std::filesystem;
  fs::create_directory(out / "real");
  fs::create_directory_symlink(theirs.Path(), out / "sub");
  fs::create_directory_symlink(theirs.Path(), out / "real" / "inner");
  // bashrc is not created in theirs, so this link points nowhere. A check that followed links and
  // asked whether the target exists would miss it.
  fs::create_symlink(theirs / "bashrc", out / "rc");
  struct Case {
    const char* line;
    const char* link;  // nullptr: the line is good
  };
  // In sub/new/a.png the link comes before a missing folder and is still a fault; in
  // new/deeper/a.png folders are missing but no link is met, so the line is good.
  for (const Case& c : {Case{"state sub/bashrc", "sub"}, Case{"shot sub/new/a.png", "sub"},
                        Case{"text real/inner/x.txt", "real/inner"}, Case{"text rc", "rc"},
                        Case{"text ./sub/x.txt", "sub"}, Case{"text real/x.txt", nullptr},
                        Case{"shot new/deeper/a.png", nullptr}}) {
    const ParsedScript parsed = ParseScript(c.line, out.Path());
    if (c.link == nullptr) {
      EXPECT_TRUE(parsed.errors.empty()) << c.line << ": " << parsed.errors.front().ToString();
      continue;
    }
    ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
    EXPECT_EQ(parsed.errors[0].message,
              "\"" + std::string(c.line).substr(std::string(c.line).find(' ') + 1) +
                  "\" goes through the symbolic link " + (out.Path() / c.link).string())
        << c.line;
  }
}

// A bad line is echoed as it was, but for the bytes that would steer a terminal.
TEST(ScriptParser, ABadLineIsEchoedWithItsControlBytesEscaped) {
  struct Case {
    const char* script;
    const char* shown;
  };
  // Judged by character, not by byte: the lone byte 9b and the pair c2 9b, which is U+009B, are
  // escaped, while the byte 88 inside the letter ň stays. A backslash in the script is doubled, so
  // a typed \x1b shows as \\x1b and cannot be taken for an escaped byte.
  for (const Case& c : {
           // The script of the c2 9b row is split into two literals because a C++ hex escape takes
           // in the hex digits after it, here the 1 of "1m".
           Case{"key \x1b[2J", "line 1: unknown key \"\\x1b[2J\""},
           Case{"\x1b]0;pwned\x07 x", "line 1: unknown command \"\\x1b]0;pwned\\x07\""},
           Case{"press a\rb\x7f", "line 1: unknown mouse button \"a\\x0db\\x7f\""},
           Case{"press \x9b", "line 1: unknown mouse button \"\\x9b\""},
           Case{"press \xc2\x9b"
                "1m",
                "line 1: unknown mouse button \"\\xc2\\x9b1m\""},
           Case{"press \\x1b", "line 1: unknown mouse button \"\\\\x1b\""},
           Case{"press Kůň", "line 1: unknown mouse button \"Kůň\""},
       }) {
    const ParsedScript parsed = ParseScript(c.script, {});
    ASSERT_EQ(parsed.errors.size(), 1u) << c.shown;
    EXPECT_EQ(parsed.errors[0].ToString(), c.shown);
  }
}

TEST(ScriptParser, ReportsEveryBadLine) {
  const ParsedScript parsed = ParseScript("key Enter\nkey X Y\nwait 5\nmouse\nfly on\n", ".");
  std::vector<std::string> lines;
  for (const ScriptError& error : parsed.errors) lines.push_back(error.ToString());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"line 2: key takes one key name", "line 4: mouse takes X Y",
                                      "line 5: unknown command \"fly\""}));
}

// The script's clock: wait, click and type move it on; everything else happens at the time
// of its line. `until exit` marks what follows.
TEST(ScriptParser, TimesEachCommandOnTheScriptClock) {
  ScratchFolder base{"kelvo-script-test"};
  const ParsedScript parsed = ParseScript(
      "# the start\n"
      "wait 100\n"
      "key Enter      # a comment after a command\n"
      "key #\n"
      "type Ab\n"
      "mouse 10 20\n"
      "click right 30 40\n"
      "press middle\n"
      "wait 5\n"
      "release middle\n"
      "shot out.png\n"
      "until exit\n"
      "text sub/screen.txt\n"
      "state state.txt\n",
      base.Path());
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].ToString();
  const std::vector<Command>& commands = parsed.script.commands;
  // Fourteen lines give ten commands: the comment, the two waits and until exit add none. Fatal,
  // because the loop indexes expected by this count.
  ASSERT_EQ(commands.size(), 10u);

  struct Expected {
    CommandKind kind;
    int line;
    std::uint64_t atMs;
    bool afterExit;
  };
  const Expected expected[] = {
      {CommandKind::Key, 3, 100, false},      {CommandKind::Key, 4, 100, false},
      {CommandKind::Type, 5, 100, false},     {CommandKind::Mouse, 6, 120, false},
      {CommandKind::Click, 7, 120, false},    {CommandKind::Press, 8, 170, false},
      {CommandKind::Release, 10, 175, false}, {CommandKind::Shot, 11, 175, false},
      {CommandKind::Text, 13, 175, true},     {CommandKind::State, 14, 175, true},
  };
  for (std::size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(commands[i].kind, expected[i].kind);
    EXPECT_EQ(commands[i].line, expected[i].line);
    EXPECT_EQ(commands[i].atMs, expected[i].atMs);
    EXPECT_EQ(commands[i].afterExit, expected[i].afterExit);
  }
  EXPECT_EQ(parsed.script.endMs, 175u);

  EXPECT_EQ(commands[0].keys, (std::vector<kbd::Keystroke>{{13, 28}}));
  EXPECT_EQ(commands[1].keys, (std::vector<kbd::Keystroke>{{'#', 0}}));
  EXPECT_EQ(commands[2].keys, (std::vector<kbd::Keystroke>{{'A', 0}, {'b', 0}}));
  EXPECT_TRUE(commands[3].moves);
  EXPECT_EQ(commands[3].x, 10);
  EXPECT_EQ(commands[3].y, 20);
  EXPECT_EQ(commands[4].button, 2);
  EXPECT_TRUE(commands[4].moves);
  EXPECT_EQ(commands[4].x, 30);
  EXPECT_EQ(commands[4].y, 40);
  EXPECT_EQ(commands[5].button, 4);
  EXPECT_FALSE(commands[5].moves);
  EXPECT_EQ(parsed.script.outDir, base.Path());
  // Paths stay as written, relative to outDir; the parser does not join the two.
  EXPECT_EQ(commands[7].path, "out.png");
  EXPECT_EQ(commands[8].path, "sub/screen.txt");
  EXPECT_EQ(commands[9].path, "state.txt");
}

// The text of `type` is everything after the one blank that follows the word, in UTF-8.
TEST(ScriptParser, TypeKeepsItsTextAsWritten) {
  // Two blanks follow the word: the first separates, the second is typed. The # is part of the
  // text here and starts no comment.
  const ParsedScript parsed = ParseScript("type  Kůň # ř\nclick left\n", ".");
  ASSERT_TRUE(parsed.errors.empty());
  // One keystroke per character: ů, ň and ř, two bytes each in UTF-8, become the single bytes
  // 0x85, 0xE5 and 0xFD, their codes in code page 852.
  const std::vector<kbd::Keystroke> expected = {{' ', 0}, {'K', 0}, {0x85, 0}, {0xE5, 0},
                                                {' ', 0}, {'#', 0}, {' ', 0},  {0xFD, 0}};
  EXPECT_EQ(parsed.script.commands[0].keys, expected);
  // Eight keystrokes count, not the eleven UTF-8 bytes: 8 x 10 = 80 ms.
  EXPECT_EQ(parsed.script.commands[1].atMs, 8 * kTypeIntervalMs);
  EXPECT_FALSE(parsed.script.commands[1].moves);
  // The hold of the click counts towards the end although no command follows it: 80 + 50 = 130 ms.
  EXPECT_EQ(parsed.script.endMs, 8 * kTypeIntervalMs + kClickHoldMs);
}

TEST(ScriptParser, CallsGoAfterTheCommandsOfTheirTimeAndBeforeUntilExit) {
  Script script = ParseScript("key a\nwait 10\nkey b\nuntil exit\ntext t.txt\n", ".").script;
  // Calls are placed by time, whatever the order they are added in: the one for 0 lands between
  // the two keys, the one for 10 after key b. The one for 500 still goes before text, which is at
  // 10 but comes after the exit, so atMs need not rise through the whole list.
  script.AddCall(10, [] {});
  script.AddCall(0, [] {});
  script.AddCall(500, [] {});
  std::vector<std::pair<CommandKind, std::uint64_t>> order;
  for (const Command& command : script.commands) order.push_back({command.kind, command.atMs});
  EXPECT_EQ(order, (std::vector<std::pair<CommandKind, std::uint64_t>>{{CommandKind::Key, 0},
                                                                       {CommandKind::Call, 0},
                                                                       {CommandKind::Key, 10},
                                                                       {CommandKind::Call, 10},
                                                                       {CommandKind::Call, 500},
                                                                       {CommandKind::Text, 10}}));
  EXPECT_EQ(script.outDir, std::filesystem::current_path());
  EXPECT_EQ(script.commands.back().path, "t.txt");
}

// Each `until FIELD=VALUE` ends a segment; the clock of the next starts at 0.
TEST(ScriptParser, UntilOnTheStateStartsANewSegment) {
  const ParsedScript parsed =
      ParseScript("bot on\nwait 100\nuntil activeSlots=4 playerDown=true\nwait 30\nbot off\n", ".");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].ToString();
  const Script& script = parsed.script;
  // An until is no command: it is kept in untils with the time in its own segment, its conditions
  // split into one string each.
  ASSERT_EQ(script.untils.size(), 1u);
  EXPECT_EQ(script.untils[0].atMs, 100u);
  EXPECT_EQ(script.untils[0].lines, (std::vector<std::string>{"activeSlots=4", "playerDown=true"}));
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_TRUE(script.commands[0].on);
  EXPECT_EQ(script.commands[0].segment, 0);
  EXPECT_FALSE(script.commands[1].on);
  EXPECT_EQ(script.commands[1].segment, 1);
  EXPECT_EQ(script.commands[1].atMs, 30u);
}

// The built-in player switched on, on for the helicopters only, and off.
TEST(ScriptParser, ARecordedSessionNamesItsProgramAndClockAndEndsInAClose) {
  const ParsedScript parsed = ParseScript(
      "# A session\nprogram kelvobhc\nclock 08:30:05.25\nwait 40\nkey Enter\nwait 5\nclose\n", ".");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].ToString();
  EXPECT_EQ(parsed.script.program, "kelvobhc");
  // The digits after the point are a fraction of a second, .25 being 250 ms, which makes 30605250
  // ms since midnight.
  EXPECT_EQ(parsed.script.clockMs, ((8u * 60 + 30) * 60 + 5) * 1000 + 250);
  ASSERT_EQ(parsed.script.commands.size(), 2u) << "program and clock are no commands";
  EXPECT_EQ(parsed.script.commands[1].kind, CommandKind::Close);
  EXPECT_EQ(parsed.script.commands[1].atMs, 45u);

  // kelvo.cfg may appear twice because one is in the config folder and the other in the game
  // folder; the "given once" fault is for the same name in the same folder. Hex digits may mix
  // cases: 31 35 0D 0a is "15" with a CR LF.
  const ParsedScript files = ParseScript(
      "file config kelvo.cfg 31350D0a\nfile game Hiscores.dat none\n"
      "file game kelvo.cfg 00\n",
      ".");
  ASSERT_TRUE(files.errors.empty()) << files.errors[0].ToString();
  ASSERT_EQ(files.script.files.size(), 3u);
  EXPECT_TRUE(files.script.files[0].inConfig);
  EXPECT_EQ(files.script.files[0].bytes, "15\r\n");
  EXPECT_EQ(files.script.files[1].name, "Hiscores.dat");
  // none leaves bytes without a value, which differs from a file that is there but empty.
  EXPECT_FALSE(files.script.files[1].bytes.has_value());
  // The length is given because a plain "\0" literal would compare as an empty string.
  EXPECT_EQ(files.script.files[2].bytes, std::string(1, '\0'));
  EXPECT_TRUE(files.script.commands.empty());

  const ParsedScript plain = ParseScript("wait 5\n", ".");
  EXPECT_EQ(plain.script.program, "");
  EXPECT_FALSE(plain.script.clockMs.has_value());
}

TEST(ScriptParser, BotLines) {
  const ParsedScript parsed = ParseScript("bot on\nbot helicopters\nbot off\n", ".");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].ToString();
  // Three settings in two flags: helicopters is on with spareTanks set, and off clears both.
  std::vector<std::pair<bool, bool>> onAndSpare;
  for (const Command& command : parsed.script.commands)
    onAndSpare.emplace_back(command.on, command.spareTanks);
  EXPECT_EQ(onAndSpare,
            (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}}));
}

}  // namespace
}  // namespace replay
