// A replay script: what the player does and what is looked at, at given times of the run.
//
// A recording starts with `version N`, the format it is written in; a script without one is read
// as the current format, as scripts written before the line existed are.
// One command a line, `#` starts a comment line; any command but `type` may end in a comment
// that starts with " #". The script's clock starts at 0 and only `wait`, `click` and `type`
// move it on; every other command happens at the script's time of its line. An `until` with
// conditions on the state starts the clock again at 0 from the moment one of them holds.
//   version N                        the format of the script, before any other command
//   wait MS                          the script's clock moves on MS milliseconds
//   key NAME                         a character, or Enter, Esc, F1, Ctrl+K, Alt+F4, ...
//   type TEXT                        each character a key, 10 ms apart (TEXT is UTF-8)
//   mouse X Y                        the pointer moves to screen pixel X, Y
//   press|release left|right|middle  a mouse button goes down or up
//   click BUTTON [X Y]               move, press, 50 ms, release
//   shot FILE.png                    the screen as the player sees it
//   text FILE                        the text screen as 25 lines of UTF-8
//   state FILE                       the program's state report as name=value lines
//                                    (the files of shot, text and state are named inside
//                                    the script's out folder, and written there only)
//   bot on|off                       the built-in player plays the battles and boss phases
//   bot helicopters                  the same, but it lets every tank through
//   until FIELD=VALUE [FIELD=VALUE]  wait until a line of the state report reads so (any one
//                                    of them; checked every 10 ms of the program's time)
//   until exit                       what follows happens once the program has ended
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keystroke.h"

namespace replay {

// The script format the recording writes and the reader takes; a higher version is refused.
constexpr int kScriptVersion = 1;
// The most a script or recording may hold; a reader stops just past it.
constexpr std::size_t kLargestScriptBytes = 64u << 20;

// Milliseconds between the characters of `type`, so a long text never overruns the keyboard
// buffer of a program that reads it.
constexpr std::uint64_t kTypeIntervalMs = 10;
// How long `click` holds the button.
constexpr std::uint64_t kClickHoldMs = 50;

enum class CommandKind {
  Key,
  Type,
  Mouse,
  Press,
  Release,
  Click,
  Close,
  Shot,
  Text,
  State,
  Call,
  Bot
};

struct Command {
  CommandKind kind = CommandKind::Key;
  int line = 0;                      // line of the script; 0 for a command added in C++
  int segment = 0;                   // how many `until FIELD=VALUE` lines come before it
  std::uint64_t atMs = 0;            // the script's time of the command, from its segment's start
  bool afterExit = false;            // follows `until exit`
  std::vector<kbd::Keystroke> keys;  // Key: one; Type: one per character
  int button = 0;                    // host button bit: 1 left, 2 right, 4 middle
  bool moves = false;                // Mouse, and Click with a position
  bool on = false;                   // Bot
  bool spareTanks = false;           // Bot: helicopters only
  int x = 0, y = 0;
  std::filesystem::path path;  // Shot, Text, State: relative to the script's out folder
  std::function<void()> call;  // Call: a look at the machine from a C++ test

  // Shot, Text, State and Call still run against the last screen once the program has ended.
  bool Observes() const;
};

// An `until FIELD=VALUE ...` line: the segment before it ends when one of its lines is a line
// of the state report.
struct StateCondition {
  int line = 0;
  std::uint64_t atMs = 0;          // the script's time of the line, in its segment
  std::vector<std::string> lines;  // "FIELD=VALUE"
};

// A `file` line: a file of the run's folders as it is at the start.
struct StartFile {
  int line = 0;
  bool inConfig = false;             // the configuration folder; else the game folder
  std::string name;                  // a plain file name
  std::optional<std::string> bytes;  // none: the folder does not hold the file
};

struct Script {
  std::vector<Command> commands;         // in the order they happen
  std::filesystem::path outDir;          // where shot, text and state write; absolute, or
                                         // empty for a script that writes nothing
  std::vector<StateCondition> untils;    // untils[k] ends segment k
  std::uint64_t endMs = 0;               // the script's clock after its last line
  std::string program;                   // named by `program`; empty: not named
  std::optional<std::uint32_t> clockMs;  // given by `clock`
  std::vector<StartFile> files;          // given by `file`

  // Adds a look at the machine at `atMs` of the script's time (after the commands of that
  // time) in its last segment, so after the last `until FIELD=VALUE`; like `shot`, it still
  // runs once the program has ended if it was not reached.
  void AddCall(std::uint64_t atMs, std::function<void()> call);
};

struct ScriptError {
  int line;
  std::string message;
  // "line N: message", with control bytes, bytes that are no UTF-8 and C1 controls shown as
  // \xNN and a backslash doubled: a bad line echoed cannot steer the terminal it is shown on.
  std::string ToString() const;
};

struct ParsedScript {
  Script script;
  std::vector<ScriptError> errors;  // empty when the script is good
};

// Parses a whole script. The files of shot, text and state are names inside `outDir`, the one
// folder the script may write in (an empty `outDir`: none, and a line that writes is refused);
// a name that is absolute, has a `..` step or goes through a symbolic link below `outDir` as
// the folder is now is refused. Folders on the way that are not there yet are the runner's to
// make.
ParsedScript ParseScript(std::string_view text, const std::filesystem::path& outDir);

}  // namespace replay
