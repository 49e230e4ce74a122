// kelvo-replay's command line:
//   kelvo-replay [options] SCRIPT        (SCRIPT "-" reads the standard input)
//   --program kelvo|kelvobhc|kelvoen|uninstall   the program to run (kelvo)
//   --game-dir DIR                       the game directory (a fresh copy of the data files)
//   --config-dir DIR                     where kelvo.cfg lives (a fresh empty folder)
//   --out DIR                            the folder shot, text and state write in; a script
//                                        that writes is refused without one
//   --clock HH:MM:SS.hh                  time of day at the start (12:00:00.00)
// (a script's own `program` and `clock` lines stand where the command line gives neither)
//   --seed N                             the random seed, instead of the time of day
//   --heap BYTES                         the heap's size
//   --no-mouse                           no mouse driver answers
//   --adapter CODE                       the display combination code (8, VGA)
//   --max-time SECONDS                   virtual time after which the run stops (600)
//   --trace                              one line per speaker change and per program end
//   kelvo-replay --help                  prints the usage
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace replay {

struct Invocation {
  ReplayOptions options;  // without the program, which FindProgram gives by name
  std::string program = "kelvo";
  bool programGiven = false;  // by --program, over the script's `program`
  bool clockGiven = false;    // by --clock, over the script's `clock`
  std::string script;         // a file name, or "-"
  std::string outDir;         // "": none given
};

// Parses the options and the script's name; returns the fault, empty when all is good.
std::string ParseCommandLine(const std::vector<std::string>& args, Invocation& invocation);

// Where ReplayMain finds a program by its name (FindProgram, or a test's own).
using ProgramFinder = std::function<std::optional<Program>(std::string_view)>;

// Runs kelvo-replay with `args` (without the program's own name). Prints the run's lines to
// `out`, errors and warnings to `err`. Returns the program's exit code, 3 when the time limit
// stopped it, 2 for a bad command line, a script that is bad or too large, a program `find`
// does not know or a look that could not be written, 1 when the run could not be carried out.
int ReplayMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, const ProgramFinder& find = FindProgram);

}  // namespace replay
