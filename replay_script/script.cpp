/*
 * Reads a replay script line by line into timed commands, start files, conditions and settings,
 * and gathers the errors with their line numbers. ParseScript cuts each line into a word and its
 * arguments, stamps the command with its line and segment, and lets LineParser fill in the rest.
 * Both share one clock: wait, type and click move it on, and an until with conditions sets it back
 * to zero and opens the next segment. A command's time therefore means something only together
 * with its segment. Names in the out folder are checked here as well, and error texts are escaped
 * before they are shown.
 */
#include "replay_script/script.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "replay_script/clock_text.h"
#include "replay_script/key_names.h"

namespace replay {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The words are views into `text`, which must outlive them. None is empty, however many blanks
// stand together, so a caller may look at a word's first character.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && Blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !Blank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Signs, trailing characters and numbers too large for the type are all refused; the bounds of the
// script's own commands are left to the caller.
template <typename Number>
bool ParseNumber(std::string_view word, Number& value) {
  if (word.empty() || word[0] < '0' || word[0] > '9') return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc{} && end == word.data() + word.size();
}

// The bits are those of the host's buttons; 0 stands for an unknown word.
int ButtonBit(std::string_view word) {
  if (word == "left") return 1;
  if (word == "right") return 2;
  if (word == "middle") return 4;
  return 0;
}

bool EndsWithPng(std::string_view name) {
  if (name.size() < 4) return false;
  std::string end(name.substr(name.size() - 4));
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return end == ".png";
}

// Parses one line into `command`; returns the error message, empty when the line is good.
class LineParser {
 public:
  LineParser(std::uint64_t& clockMs, Script& script) : clockMs_(clockMs), script_(script) {}

  // `word` is the command, `rest` everything after it, `args` the words of `rest` up to a
  // comment.
  std::string Parse(std::string_view word, std::string_view rest,
                    const std::vector<std::string_view>& args, Command& command, bool& untilExit) {
    // Stamped before the command can move the clock, so type and click keep the time at which they
    // begin.
    command.atMs = clockMs_;
    const bool first = !started_;
    // Set even when the line turns out bad, so a version line after a faulty first command is
    // still refused. Blank lines and comments never come here.
    started_ = true;
    if (word == "version") {
      int version;
      if (args.size() != 1 || !ParseNumber(args[0], version) || version < 1)
        return "version takes the format's number";
      if (!first) return "the version comes before every other command";
      if (version > kScriptVersion)
        return "the script is of version " + std::string(args[0]) +
               ", newer than this runner reads (" + std::to_string(kScriptVersion) + ")";
      return {};
    }
    // Type gets the raw rest of the line, because blanks and '#' belong to its text.
    if (word == "type") return Type(rest, command);
    if (word == "wait") {
      std::uint64_t ms;
      if (args.size() != 1 || !ParseNumber(args[0], ms) || ms > kLongestWaitMs)
        return "wait takes the milliseconds to wait, a whole number";
      // With the clock at 1000, "wait 500" gives the next command the time 1500; the wait itself
      // leaves no command behind.
      clockMs_ += ms;
      return {};
    }
    if (word == "key") {
      if (args.size() != 1) return "key takes one key name";
      const auto key = KeyForName(args[0]);
      if (!key) return "unknown key \"" + std::string(args[0]) + "\"";
      command.kind = CommandKind::Key;
      command.keys.push_back(*key);
      return {};
    }
    if (word == "mouse") {
      command.kind = CommandKind::Mouse;
      if (args.size() != 2) return "mouse takes X Y";
      return Position(args[0], args[1], command);
    }
    if (word == "press" || word == "release" || word == "click") {
      command.kind = word == "press"     ? CommandKind::Press
                     : word == "release" ? CommandKind::Release
                                         : CommandKind::Click;
      const bool click = command.kind == CommandKind::Click;
      // A click takes one word or three; two would be an X without its Y.
      if (args.empty() || args.size() > (click ? 3u : 1u) || args.size() == 2)
        return click ? "click takes left, right or middle, and may take X Y"
                     : std::string(word) + " takes left, right or middle";
      command.button = ButtonBit(args[0]);
      if (command.button == 0) return "unknown mouse button \"" + std::string(args[0]) + "\"";
      if (click) {
        if (args.size() == 3) {
          if (std::string error = Position(args[1], args[2], command); !error.empty()) return error;
        }
        // The click keeps its own starting time, and what follows is timed kClickHoldMs later.
        clockMs_ += kClickHoldMs;
      }
      return {};
    }
    if (word == "shot" || word == "text" || word == "state") {
      command.kind = word == "shot"   ? CommandKind::Shot
                     : word == "text" ? CommandKind::Text
                                      : CommandKind::State;
      if (args.size() != 1) return std::string(word) + " takes one file name";
      if (command.kind == CommandKind::Shot && !EndsWithPng(args[0]))
        return "shot writes a .png file";
      // Must come before File, which builds its paths on outDir.
      if (script_.outDir.empty())
        return std::string(word) + " writes into the out folder, and none is given (--out DIR)";
      return File(args[0], command);
    }
    if (word == "close") {
      if (!args.empty()) return "close takes nothing";
      command.kind = CommandKind::Close;
      return {};
    }
    if (word == "program") {
      if (args.size() != 1 || (args[0] != "kelvo" && args[0] != "kelvobhc" &&
                               args[0] != "kelvoen" && args[0] != "uninstall"))
        return "program takes kelvo, kelvobhc, kelvoen or uninstall";
      if (!script_.program.empty()) return "the program is named once";
      script_.program = args[0];
      return {};
    }
    if (word == "clock") {
      std::uint32_t ms;
      if (args.size() != 1 || !ParseTimeOfDay(args[0], ms))
        return "clock takes a time of day HH:MM:SS.hh";
      if (script_.clockMs) return "the clock is given once";
      script_.clockMs = ms;
      return {};
    }
    if (word == "file") return StartFileLine(args, command.line);
    if (word == "bot") {
      if (args.size() != 1 || (args[0] != "on" && args[0] != "off" && args[0] != "helicopters"))
        return "bot takes on, off or helicopters";
      command.kind = CommandKind::Bot;
      // "helicopters" also switches the bot on, with spareTanks set besides.
      command.on = args[0] != "off";
      command.spareTanks = args[0] == "helicopters";
      return {};
    }
    if (word == "until") {
      // Only raises the flag that ParseScript copies into the commands after this line; the clock
      // runs on and no new segment begins.
      if (args.size() == 1 && args[0] == "exit") {
        untilExit = true;
        return {};
      }
      return Until(args, command);
    }
    return "unknown command \"" + std::string(word) + "\"";
  }

 private:
  bool started_ = false;  // a command came before
  // A day: far beyond any run's time limit, small enough that the clock cannot overflow.
  static constexpr std::uint64_t kLongestWaitMs = 24ull * 3600 * 1000;

  std::string StartFileLine(const std::vector<std::string_view>& args, int line) {
    constexpr const char* kUsage = "file takes game or config, a file name, and HEX or none";
    if (args.size() != 3 || (args[0] != "game" && args[0] != "config")) return kUsage;
    StartFile file;
    file.line = line;
    file.inConfig = args[0] == "config";
    file.name = std::string(args[1]);
    // Only a file of the folder itself: a script never reaches outside the run's folders.
    if (file.name == "." || file.name == ".." || file.name.find('/') != std::string::npos)
      return "file takes a plain file name, not \"" + file.name + "\"";
    if (args[2] != "none") {
      std::string bytes;
      if (!Unhex(args[2], bytes)) return "file: the bytes are not pairs of hex digits";
      file.bytes = std::move(bytes);
    }
    // The folder is part of the identity: the same name may be given once for game and once for
    // config.
    for (const StartFile& other : script_.files)
      if (other.inConfig == file.inConfig && other.name == file.name)
        return "file " + file.name + " is given once";
    script_.files.push_back(std::move(file));
    return {};
  }

  // Each pair of digits makes one byte: "4b31" gives 0x4B and 0x31. After a failure `bytes` may
  // hold the pairs before the bad one, so the caller must not use it.
  static bool Unhex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
      unsigned value = 0;
      const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
      // Without the test of `end`, "4g" would pass as 4.
      if (error != std::errc{} || end != hex.data() + i + 2) return false;
      bytes += static_cast<char>(value);
    }
    return true;
  }

  // Ends the current segment with a condition. After "wait 500", "until A=1" and "wait 200", the
  // condition has time 500 and a following key has time 200 in the next segment.
  std::string Until(const std::vector<std::string_view>& args, const Command& command) {
    if (command.afterExit) return "until FIELD=VALUE cannot follow until exit";
    StateCondition condition;
    condition.line = command.line;
    condition.atMs = clockMs_;
    for (std::string_view arg : args) {
      // The field needs a name, so "=5" is refused, but the value may be empty or hold another
      // '='.
      const std::size_t equals = arg.find('=');
      if (equals == 0 || equals == std::string_view::npos)
        return "until takes \"exit\" or FIELD=VALUE conditions";
      condition.lines.emplace_back(arg);
    }
    if (condition.lines.empty()) return "until takes \"exit\" or FIELD=VALUE conditions";
    // ParseScript takes the segment number from the size of this list, so adding the condition is
    // what moves later commands into the next segment.
    script_.untils.push_back(std::move(condition));
    clockMs_ = 0;
    return {};
  }

  std::string Type(std::string_view rest, Command& command) {
    command.kind = CommandKind::Type;
    // The text is everything after the one blank that follows the word.
    const std::string_view text = rest.empty() ? rest : rest.substr(1);
    const auto chars = DecodeUtf8(text);
    if (!chars) return "type: the text is not UTF-8";
    if (chars->empty()) return "type takes a text";
    for (char32_t ch : *chars) {
      const auto key = KeyForCharacter(ch);
      if (!key) return "type: no key types U+" + Hex(ch);
      command.keys.push_back(*key);
    }
    // One interval for each character, the last included, so the next command comes a full
    // interval after the last key.
    clockMs_ += kTypeIntervalMs * command.keys.size();
    return {};
  }

  // At least four digits, as code points are commonly written: 0x41 gives "0041" and 0x1F600 gives
  // "1F600".
  static std::string Hex(char32_t ch) {
    char digits[8];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(ch), 16);
    std::string hex(digits, end);
    for (char& c : hex)
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
  }

  // Only the upper bounds need a test, since ParseNumber already refuses a minus sign. `moves` is
  // set once both numbers are good.
  static std::string Position(std::string_view xWord, std::string_view yWord, Command& command) {
    if (!ParseNumber(xWord, command.x) || command.x >= kScreenWidth)
      return "X must be a whole number 0..639";
    if (!ParseNumber(yWord, command.y) || command.y >= kScreenHeight)
      return "Y must be a whole number 0..479";
    command.moves = true;
    return {};
  }

  // A name inside the out folder: relative, no step out of it, and no symbolic link on the way
  // as the folder is now (the runner looks again as it writes).
  std::string File(std::string_view name, Command& command) {
    namespace fs = std::filesystem;
    const std::string quoted = "\"" + std::string(name) + "\"";
    const fs::path path(name);
    if (path.is_absolute()) return quoted + " is no name inside the out folder";
    fs::path relative;
    // Rebuilds the name without its "." steps, so "a/./b.png" becomes "a/b.png".
    for (const fs::path& step : path) {
      if (step == "..") return quoted + " steps out of its folder with ..";
      if (!step.empty() && step != ".") relative /= step;
    }
    // A name that ends in a slash, such as "shots/", has no file name; one that ends in "/." would
    // name a folder.
    if (!path.has_filename() || path.filename() == "." || relative.empty())
      return quoted + " is not a file name";
    // Looks at every step below the out folder in turn: for "a/b.png" first at "a", then at
    // "a/b.png". symlink_status reports a link itself instead of following it, and the walk stops
    // at the first step that does not exist, as nothing can lie below it.
    fs::path onTheWay = script_.outDir;
    for (const fs::path& step : relative) {
      onTheWay /= step;
      std::error_code error;
      const fs::file_status status = fs::symlink_status(onTheWay, error);
      if (fs::is_symlink(status))
        return quoted + " goes through the symbolic link " + onTheWay.string();
      if (!fs::exists(status)) break;
    }
    // Kept relative: whoever writes the file must join it to outDir.
    command.path = relative;
    return {};
  }

  std::uint64_t& clockMs_;
  Script& script_;
};

// A UTF-8 sequence at the start of `text` that is a character to show: its length, or 0 for a
// byte that starts none, or one of a C1 control (U+0080..U+009F), which terminals obey too.
std::size_t ShownCharacter(std::string_view text) {
  // `text` must not be empty. An ASCII byte gives 0 here, as Printable deals with those itself.
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || length > text.size()) return 0;
  const auto chars = DecodeUtf8(text.substr(0, length));
  // C2 9B is well-formed but decodes to U+009B, so it gives 0 and Printable writes it as two
  // escaped bytes.
  if (!chars || chars->size() != 1 || chars->front() < 0xA0) return 0;
  return length;
}

// What ScriptError::ToString promises of the message.
std::string Printable(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string shown;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      // A backslash is doubled so that one written in the script cannot be mistaken for the start
      // of an escaped byte.
      if (byte == '\\') shown += '\\';
      shown += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = byte < 0x80 ? 0 : ShownCharacter(text.substr(i))) {
      shown += text.substr(i, length);
      i += length;
    } else {
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 15];
      ++i;
    }
  }
  return shown;
}

}  // namespace

bool Command::Observes() const {
  return kind == CommandKind::Shot || kind == CommandKind::Text || kind == CommandKind::State ||
         kind == CommandKind::Call;
}

// Puts the call into the last segment, so it belongs after parsing, when all the conditions are
// known. The search relies on the order in which ParseScript leaves the commands: by segment, then
// by time, with those after the exit at the end. With commands at 100, 200 and 300, a call at 200
// lands between the second and the third.
void Script::AddCall(std::uint64_t atMs, std::function<void()> call) {
  Command command;
  command.kind = CommandKind::Call;
  command.segment = static_cast<int>(untils.size());
  command.atMs = atMs;
  command.call = std::move(call);
  auto place = commands.begin();
  while (place != commands.end() && !place->afterExit &&
         (place->segment < command.segment ||
          (place->segment == command.segment && place->atMs <= atMs)))
    ++place;
  commands.insert(place, std::move(command));
}

std::string ScriptError::ToString() const {
  // Messages quote words of the script as they stand, so the escaping has to happen here, before
  // they are shown.
  return "line " + std::to_string(line) + ": " + Printable(message);
}

// A bad line is reported and left out, and reading goes on, so one pass finds the faults of many
// lines. The result may therefore hold both errors and commands, and the caller has to look at the
// errors first.
ParsedScript ParseScript(std::string_view text, const std::filesystem::path& outDir) {
  ParsedScript parsed;
  if (!outDir.empty()) {
    std::filesystem::path& dir = parsed.script.outDir;
    // Made absolute so that a later change of the working folder does not move it.
    dir = std::filesystem::absolute(outDir).lexically_normal();
    // A trailing slash leaves an empty last part, which parent_path drops; the root "/" has no
    // relative part and stays as it is.
    if (!dir.has_filename() && dir.has_relative_path()) dir = dir.parent_path();  // "out/"
  }
  std::uint64_t clockMs = 0;
  bool untilExit = false;
  LineParser parser(clockMs, parsed.script);
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its newline; `start` then passes the end and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counts blank lines and comments too, so that the number matches the line in the script's
    // text.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::size_t first = 0;
    while (first < line.size() && Blank(line[first])) ++first;
    line.remove_prefix(first);
    if (line.empty() || line[0] == '#') continue;

    std::size_t wordEnd = 0;
    while (wordEnd < line.size() && !Blank(line[wordEnd])) ++wordEnd;
    const std::string_view word = line.substr(0, wordEnd);
    // Still begins with the blank after the word, unless it is empty; Type removes exactly that
    // one.
    const std::string_view rest = line.substr(wordEnd);
    std::vector<std::string_view> args = Words(rest);
    // A comment starts at a word that begins with '#'; the key named "#" is not one.
    for (std::size_t i = word == "key" ? 1 : 0; i < args.size(); ++i) {
      if (args[i][0] == '#') {
        // "click left 10 20 # fire" keeps three arguments, while a '#' inside a word, as in "shot
        // a#1.png", stays part of it.
        args.resize(i);
        break;
      }
    }

    Command command;
    command.line = lineNumber;
    // Both marks are taken before the line is parsed, so an until counts to the segment it closes
    // and only later lines feel its effect.
    command.afterExit = untilExit;
    command.segment = static_cast<int>(parsed.script.untils.size());
    const std::string error = parser.Parse(word, rest, args, command, untilExit);
    if (!error.empty()) {
      parsed.errors.push_back({lineNumber, error});
      // What follows a version this reader does not know may mean anything else.
      if (word == "version") break;
    } else if (word != "version" && word != "wait" && word != "until" && word != "program" &&
               word != "clock" && word != "file")
      parsed.script.commands.push_back(std::move(command));
  }
  // Counted from the start of the last segment, with any wait at the script's end included.
  parsed.script.endMs = clockMs;
  return parsed;
}

}  // namespace replay
