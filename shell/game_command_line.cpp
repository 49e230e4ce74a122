#include "shell/game_command_line.h"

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

}  // namespace

std::string ParseGameCommandLine(const std::vector<std::string>& args, GameCommandLine& line) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool hasValue = false;
    if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 &&
                                                   equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
      hasValue = true;
    }
    const bool takesValue = name == "--window" || name == "--scale" || name == "--record";
    if (!takesValue && hasValue) return name + " takes no value";
    if (takesValue && !hasValue) {
      if (i + 1 == args.size()) return name + " needs a value";
      value = args[++i];
    }
    if (name == "--help" || name == "-h") {
      line.help = true;
    } else if (name == "--version") {
      line.version = true;
    } else if (name == "--fullscreen") {
      line.fullscreen = true;
    } else if (name == "--window") {
      if (!WindowSize(value, line.windowWidth, line.windowHeight))
        return "--window takes WIDTHxHEIGHT in pixels, such as 1280x960";
    } else if (name == "--scale") {
      if (!Whole(value, line.scale, 1, kLargestScale))
        return "--scale takes a whole number 1.." + std::to_string(kLargestScale);
    } else if (name == "--record") {
      if (value.empty()) return "--record takes a file name";
      line.recordPath = value;
    } else {
      return "unknown option " + name;
    }
  }
  if (line.windowWidth > 0 && line.scale > 0) return "--window and --scale cannot go together";
  return {};
}

std::string GameUsage(const std::string& program) {
  return "usage: " + program +
         " [--fullscreen] [--window WxH | --scale N] [--record FILE]\n"
         "       " + program + " --help | --version\n"
         "  --fullscreen     start on the whole screen (Alt+Enter switches at any time)\n"
         "  --window WxH     a window of W by H pixels\n"
         "  --scale N        a window of N times 640x480 (default: the largest that fits)\n"
         "  --record FILE    write the session to FILE as a kelvo-replay script\n"
         "  --help           print this and end\n"
         "  --version        print the version and end\n";
}
