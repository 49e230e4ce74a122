/*
 * Takes a replay run from its arguments to an exit status. ReplayMain parses the arguments, reads
 * and parses the script, fills in from the script what the command line left open, looks up the
 * program and runs it. A stage that fails ends the run with a message on the error stream, so the
 * program starts only once the stages before it have passed. The number helpers report failure by
 * their return value, and ParseCommandLine by a text that is empty on success.
 */
#include "tools/replay/command_line.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>

#include "replay_script/clock_text.h"

namespace replay {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: kelvo-replay [--program kelvo|kelvobhc|kelvoen|uninstall] [--game-dir DIR]\n"
    "                    [--config-dir DIR] [--out DIR] [--clock HH:MM:SS.hh] [--seed N]\n"
    "                    [--heap BYTES] [--no-mouse] [--adapter CODE] [--max-time SECONDS]\n"
    "                    [--trace] SCRIPT\n"
    "--out DIR: the folder that shot, text and state write in, and nowhere else; their names\n"
    "  are relative, without .. and without symbolic links on the way, and folders inside it\n"
    "  are made as needed. A script with such lines is refused without --out; a recording,\n"
    "  which has none, needs none. A script is at most 64 MiB.\n"
    "script lines:\n"
    "  wait MS | key NAME | type TEXT | mouse X Y | press|release left|right|middle\n"
    "  click BUTTON [X Y] | shot FILE.png | text FILE | state FILE\n"
    "  bot on|off                      a built-in player plays the battles and boss phases\n"
    "  bot helicopters                 the same, but it lets every tank through\n"
    "  until FIELD=VALUE [FIELD=VALUE]  wait until a line of the state report reads so;\n"
    "                                  the script's clock starts again at 0 from then\n"
    "  until exit                      what follows happens once the program has ended\n"
    "  close                           the window is closed\n"
    "  version N                       the script's format, a recording's first line; a\n"
    "                                  newer one than this runner reads is refused\n"
    "  program NAME | clock HH:MM:SS.hh  the program and the start time, where the command\n"
    "                                  line gives none (a session the game recorded)\n"
    "  file game|config NAME HEX|none  a file of the fresh game or configuration folder\n"
    "                                  at the start, or that it is missing\n";

// Far beyond any game, small enough that microseconds of it fit 64 bits.
constexpr std::uint64_t kLongestMaxTimeMs = 1'000'000'000'000ull;
// The game lived in 640 KiB; anything above this is a slip of the finger.
constexpr std::size_t kLargestHeap = 16u << 20;

// The whole text must be one number. The first-digit test refuses "-5" for signed types as well,
// the end test refuses "12x", and a number too large for the type comes back as an error.
template <typename Number>
bool Whole(std::string_view text, Number& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// Seconds, to the millisecond: "600", "2.5".
bool Seconds(std::string_view text, std::uint64_t& ms) {
  const std::size_t dot = text.find('.');
  std::uint64_t whole;
  // The bound is checked before the multiplication below, so that cannot overflow. An empty whole
  // part fails, so ".5" is refused.
  if (!Whole(text.substr(0, dot), whole) || whole > kLongestMaxTimeMs / 1000) return false;
  std::uint64_t fraction = 0;
  if (dot != text.npos) {
    const std::string_view digits = text.substr(dot + 1);
    if (digits.empty() || digits.size() > 3 || !Whole(digits, fraction)) return false;
    // Pads the fraction to three digits: for "2.5" the 5 becomes 50, then 500, and the result is
    // 2500 ms. For "2.05" the digits "05" give 5, then 50.
    for (std::size_t i = digits.size(); i < 3; ++i) fraction *= 10;
  }
  ms = whole * 1000 + fraction;
  return true;
}

enum class ScriptRead { kRead, kCannot, kTooLarge };

// Stops one buffer past the largest script, so that an endless stream (/dev/zero) ends at once.
ScriptRead ReadAtMost(std::istream& in, std::string& text) {
  char buffer[1 << 16];
  text.clear();
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last read usually comes up short and sets the fail bit, yet gcount still tells how much
    // arrived. Appending before the loop tests the stream again keeps that tail.
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestScriptBytes) return ScriptRead::kTooLarge;
  }
  // Reaching the end is the normal way out; only a real read error counts as a failure. Empty
  // input is read successfully as an empty text.
  return in.bad() ? ScriptRead::kCannot : ScriptRead::kRead;
}

ScriptRead ReadScript(const std::string& name, std::istream& in, std::string& text) {
  if (name == "-") return ReadAtMost(in, text);
  // A folder opens as a stream of nothing; it is no script.
  std::error_code ec;
  // With the error code this does not throw. A name that does not exist is no folder here and is
  // refused when the open below fails.
  if (fs::is_directory(name, ec)) return ScriptRead::kCannot;
  std::ifstream file(name, std::ios::binary);
  if (!file) return ScriptRead::kCannot;
  return ReadAtMost(file, text);
}

}  // namespace

// Options take effect in the order given, so a repeated one overrides the earlier. On a fault the
// invocation is left partly filled and is not fit to run.
std::string ParseCommandLine(const std::vector<std::string>& args, Invocation& invocation) {
  ReplayOptions& options = invocation.options;
  bool haveScript = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    if (name.rfind("--", 0) == 0) {
      // Splits at the first equals sign only, so "--out=a=b" gives the name "--out" and the value
      // "a=b".
      if (const std::size_t equals = name.find('='); equals != std::string::npos) {
        value = name.substr(equals + 1);
        name.resize(equals);
        inlineValue = true;
      }
    }
    // Handled before a value is fetched, or "--trace SCRIPT" would swallow the script's name.
    if (name == "--no-mouse" || name == "--trace") {
      if (inlineValue) return name + " takes no value";
      if (name == "--trace")
        options.trace = true;
      else
        options.mouse = false;
      continue;
    }
    // Whatever does not start with two dashes is the script's name, a lone "-" included.
    if (name.rfind("--", 0) != 0 || name == "-") {
      if (haveScript) return "one script only";
      invocation.script = args[i];
      haveScript = true;
      continue;
    }
    if (!inlineValue) {
      if (i + 1 == args.size()) return name + " needs a value";
      // Takes the next argument whatever it looks like, and moves the index so that it is not
      // parsed again as an option or script.
      value = args[++i];
    }
    if (name == "--program") {
      if (value != "kelvo" && value != "kelvobhc" && value != "kelvoen" && value != "uninstall")
        return "--program takes kelvo, kelvobhc, kelvoen or uninstall";
      invocation.program = value;
      invocation.programGiven = true;
    } else if (name == "--game-dir") {
      if (!fs::is_directory(value)) return "--game-dir: no folder " + value;
      options.gameDir = value;
    } else if (name == "--config-dir") {
      if (value.empty()) return "--config-dir needs a folder";
      // A folder that is not there yet is the game's to make (or to fail to save in).
      if (fs::exists(value) && !fs::is_directory(value)) return "--config-dir: no folder " + value;
      options.configDir = value;
    } else if (name == "--out") {
      if (!fs::is_directory(value)) return "--out: no folder " + value;
      invocation.outDir = value;
    } else if (name == "--clock") {
      if (!ParseTimeOfDay(value, options.clockMs)) return "--clock takes a time of day HH:MM:SS.hh";
      invocation.clockGiven = true;
    } else if (name == "--seed") {
      std::uint32_t seed;
      // The 32-bit type sets the limit: 4294967295 passes, 4294967296 is out of range.
      if (!Whole(value, seed)) return "--seed takes a whole number below 2^32";
      options.seed = seed;
    } else if (name == "--heap") {
      // Exactly 16777216 bytes is still accepted; 0 is not.
      if (!Whole(value, options.heapBytes) || options.heapBytes == 0 ||
          options.heapBytes > kLargestHeap)
        return "--heap takes a number of bytes, at most 16 MiB";
    } else if (name == "--adapter") {
      if (!Whole(value, options.adapter) || options.adapter > 255)
        return "--adapter takes a display combination code 0..255";
    } else if (name == "--max-time") {
      if (!Seconds(value, options.maxTimeMs)) return "--max-time takes seconds, e.g. 600 or 2.5";
    } else {
      return "unknown option " + name;
    }
  }
  // Tested after the loop, so a bad option is reported ahead of a missing script.
  if (!haveScript) return "no script";
  return {};
}

int ReplayMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, const ProgramFinder& find) {
  // Help is recognised only as the sole argument; next to others it goes through the normal
  // parsing.
  if (args.size() == 1 && args[0] == "--help") {
    out << kUsage;
    return 0;
  }
  Invocation invocation;
  if (const std::string error = ParseCommandLine(args, invocation); !error.empty()) {
    err << "kelvo-replay: " << error << "\n" << kUsage;
    return 2;
  }
  std::string text;
  switch (ReadScript(invocation.script, in, text)) {
    case ScriptRead::kRead:
      break;
    case ScriptRead::kCannot:
      err << "kelvo-replay: cannot read " << invocation.script << "\n";
      return 2;
    case ScriptRead::kTooLarge:
      err << "kelvo-replay: " << invocation.script << " holds more than "
          << (kLargestScriptBytes >> 20) << " MiB, too much for a script\n";
      return 2;
  }
  // The parser gets the output folder as well, since whether a script may write depends on it. All
  // its errors are printed, not just the first.
  const ParsedScript parsed = ParseScript(text, invocation.outDir);
  if (!parsed.errors.empty()) {
    for (const ScriptError& error : parsed.errors) err << error.ToString() << "\n";
    return 2;
  }
  // The flags are needed because a given value can equal the default: "--program kelvo" must still
  // win over a script that names kelvoen.
  if (!invocation.programGiven && !parsed.script.program.empty())
    invocation.program = parsed.script.program;
  if (!invocation.clockGiven && parsed.script.clockMs)
    invocation.options.clockMs = *parsed.script.clockMs;
  // Looked up only now, when both the command line and the script have had their say on the name.
  const std::optional<Program> program = find(invocation.program);
  if (!program) {
    err << "kelvo-replay: " << invocation.program << " is not part of this build\n";
    return 2;
  }
  invocation.options.program = *program;
  ReplayResult result;
  try {
    result = RunReplay(invocation.options, parsed.script);
  } catch (const std::exception& failure) {
    err << "kelvo-replay: " << failure.what() << "\n";
    return 1;
  }
  // Warnings go to the error stream and the log to the output, so the log can be captured by
  // itself.
  for (const std::string& warning : result.warnings) err << warning << "\n";
  out << result.log;
  return result.Status();
}

}  // namespace replay
