#include "shell/game_command_line.h"

#include <getopt.h>

#include <charconv>
#include <string_view>

namespace {

bool Whole(std::string_view text, int& value, int least, int most) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= least &&
         value <= most;
}

bool WindowSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  return x != std::string_view::npos && Whole(text.substr(0, x), width, 1, kLargestWindowSide) &&
         Whole(text.substr(x + 1), height, 1, kLargestWindowSide);
}

// Every option has its letter, so getopt_long's optopt names the option whichever way it was
// written. The leading '-' hands back each word that is no option, in its place; the ':'
// tells a missing value from an unknown option and keeps getopt_long's own messages quiet.
constexpr char kShortOptions[] = "-:fw:s:S:r:hV";
constexpr option kLongOptions[] = {
    {"fullscreen", no_argument, nullptr, 'f'},   {"window", required_argument, nullptr, 'w'},
    {"scale", required_argument, nullptr, 's'},  {"scaling", required_argument, nullptr, 'S'},
    {"record", required_argument, nullptr, 'r'}, {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},      {nullptr, 0, nullptr, 0}};

const char* LongName(int letter) {
  for (const option& o : kLongOptions)
    if (o.name != nullptr && o.val == letter) return o.name;
  return nullptr;
}

// A long option getopt_long cannot take: one it does not know, or the start of several.
std::string UnknownLong(std::string_view given) {
  std::string could;
  int matches = 0;
  for (const option& o : kLongOptions) {
    if (o.name == nullptr || given.size() <= 2 ||
        !std::string_view(o.name).starts_with(given.substr(2)))
      continue;
    could += (matches++ == 0 ? "" : " or ") + std::string("--") + o.name;
  }
  if (matches > 1) return std::string(given) + " could be " + could;
  return "unknown option " + std::string(given);
}

}  // namespace

std::string ParseGameCommandLine(const std::vector<std::string>& args, GameCommandLine& line) {
  // getopt_long wants a C argument vector, with the program's name first.
  std::vector<std::string> words{"kelvo"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  opterr = 0;
  optind = 0;  // starts getopt_long afresh, whatever an earlier parse left
  for (;;) {
    const int letter = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (letter == -1) break;
    const std::string value = optarg != nullptr ? optarg : "";
    // The word getopt_long has just stepped over; for a letter inside a group it may still
    // point at the group, which starts with one dash only.
    const std::string_view word = words[optind - 1];
    switch (letter) {
      case 'h':
        line.help = true;
        break;
      case 'V':
        line.version = true;
        break;
      case 'f':
        line.fullscreen = true;
        break;
      case 'w':
        if (!WindowSize(value, line.windowWidth, line.windowHeight))
          return "--window takes WIDTHxHEIGHT in pixels, such as 1280x960";
        break;
      case 's':
        if (!Whole(value, line.scale, 1, kLargestScale))
          return "--scale takes a whole number 1.." + std::to_string(kLargestScale);
        break;
      case 'S':
        line.scaling = platform::ScalingNamed(value);
        if (!line.scaling) return "--scaling takes sharp or integer";
        break;
      case 'r':
        if (value.empty()) return "--record takes a file name";
        line.recordPath = value;
        break;
      case 1:
        return "unknown option " + value;
      case ':':
        // Only the last word can lack its value.
        if (word.starts_with("--")) return std::string("--") + LongName(optopt) + " needs a value";
        return std::string("-") + static_cast<char>(optopt) + " needs a value";
      default:
        // An option of ours getopt_long refuses is one that came with a value it does not take.
        if (const char* name = LongName(optopt); name != nullptr)
          return std::string("--") + name + " takes no value";
        if (optopt != 0) return std::string("unknown option -") + static_cast<char>(optopt);
        return UnknownLong(word.substr(0, word.find('=')));
    }
  }
  // The game takes no file names, also after a "--".
  if (optind < argc) return "unknown option " + words[optind];
  if (line.windowWidth > 0 && line.scale > 0) return "--window and --scale cannot go together";
  return {};
}

StartingWindow WindowToStart(const GameCommandLine& line,
                             const platform::WindowSettings& remembered) {
  const bool sizeGiven = line.scale > 0 || line.windowWidth > 0;
  StartingWindow window;
  window.fullscreen = line.fullscreen || (!sizeGiven && remembered.fullscreen);
  window.scale = line.scale;
  window.width = sizeGiven ? line.windowWidth : remembered.width;
  window.height = sizeGiven ? line.windowHeight : remembered.height;
  window.scaling = line.scaling.value_or(remembered.scaling);
  return window;
}

std::string GameUsage(const std::string& program) {
  const std::string under(program.size() + 8, ' ');
  return "usage: " + program + " [--fullscreen] [--window WxH | --scale N]\n" + under +
         "[--scaling sharp|integer] [--record FILE]\n"
         "       " +
         program +
         " --help | --version\n"
         "  -f, --fullscreen     start on the whole screen (Alt+Enter switches at any time)\n"
         "  -w, --window WxH     a window of W by H pixels\n"
         "  -s, --scale N        a window of N times 640x480 (default: the largest that fits)\n"
         "  -S, --scaling MODE   sharp: any size, every pixel of the game the same size (the\n"
         "                       default); integer: whole multiples only, black borders around\n"
         "  -r, --record FILE    write the session to FILE as a kelvo-replay script\n"
         "  -h, --help           print this and end\n"
         "  -V, --version        print the version and end\n"
         "Short options group (-fs2); a value follows its option as the next word, or after\n"
         "= for a long one (--scale=2); -- ends the options. The window's size, fullscreen\n"
         "and scaling are kept for the next run (in window.ini beside kelvo.cfg); the options\n"
         "given win over them. Print Screen saves the screen in ~/Pictures/Kelvo/.\n";
}
