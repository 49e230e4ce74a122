// The game's command line:
//   kelvo [--fullscreen] [--window WxH | --scale N] [--record FILE]
//   kelvo --help | --version
// Each option with a value also takes it as --option=VALUE.
#pragma once

#include <string>
#include <vector>

struct GameCommandLine {
  bool help = false;
  bool version = false;
  bool fullscreen = false;
  int windowWidth = 0, windowHeight = 0;  // 0: the window follows the scale
  int scale = 0;                          // 0: the largest that fits the desktop
  std::string recordPath;                 // empty: nothing recorded
};

// The largest window side and scale taken.
constexpr int kLargestWindowSide = 16384;
constexpr int kLargestScale = 16;

// Parses the arguments after the program's name; returns the fault, empty when all is good.
std::string ParseGameCommandLine(const std::vector<std::string>& args, GameCommandLine& line);

// What --help prints, for the program named `program`.
std::string GameUsage(const std::string& program);
