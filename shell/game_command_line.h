// The game's command line, read as getopt_long reads it:
//   kelvo [--fullscreen] [--window WxH | --scale N] [--scaling sharp|integer] [--record FILE]
//   kelvo --help | --version
// The short forms -f, -w, -s, -S, -r, -h and -V group (-fs2); a long option takes its value as the
// next word or as --option=VALUE, and may be shortened to any start that names it alone; --
// ends the options, and the game takes no other words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window_settings.h"

struct GameCommandLine {
  bool help = false;
  bool version = false;
  bool fullscreen = false;
  int windowWidth = 0, windowHeight = 0;     // 0: the window follows the scale
  int scale = 0;                             // 0: the largest that fits the desktop
  std::optional<platform::Scaling> scaling;  // none: as the player left it, else sharp
  std::string recordPath;                    // empty: nothing recorded
};

// The largest window side and scale taken.
constexpr int kLargestWindowSide = 16384;
constexpr int kLargestScale = 16;

// Parses the arguments after the program's name; returns the fault, empty when all is good.
// Uses getopt_long's global state, so two parses must not run at once.
std::string ParseGameCommandLine(const std::vector<std::string>& args, GameCommandLine& line);

// The window a run starts with: what the command line asks for, and for what it leaves open,
// the window as the player left it last time. A size on the command line asks for a window,
// so a remembered fullscreen gives way to it.
struct StartingWindow {
  bool fullscreen = false;
  int scale = 0;  // as GameCommandLine's
  int width = 0, height = 0;
  platform::Scaling scaling = platform::Scaling::kSharp;
  bool operator==(const StartingWindow&) const = default;
};
StartingWindow WindowToStart(const GameCommandLine& line,
                             const platform::WindowSettings& remembered);

// What --help prints, for the program named `program`.
std::string GameUsage(const std::string& program);
