// The real host: a resizable window that keeps the 4:3 picture (letterboxed, sharp pixels),
// the keyboard and the mouse, and the speaker as a square wave.
//
// Closing the window ends the program with exit code 0 at the end of the poll or delay that
// takes the close, through the same Halt as every other end; the close is latched, so one seen
// inside a nested loop is never lost. Window managers take Alt+F4 for themselves and ask the
// window to close instead: a close asked for while Alt is down is given to the game as its
// Alt+F4 keystroke. Alt+Enter toggles fullscreen. Print Screen saves the screen, as the game
// shows it at 640×480 (or 640×400), as the next numbered PNG in the player's pictures folder
// and says where on standard error; the game never sees that key, nor a recording. Without audio
// (no device, SDL_AUDIODRIVER=dummy) the speaker is silent; SDL's dummy video driver runs
// everything without a display.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/input_journal.h"
#include "platform/machine.h"
#include "platform/window_settings.h"

namespace platform {

struct SdlOptions {
  std::string title = "Kelvo";
  bool fullscreen = false;
  int scale = 0;        // the window as whole multiples of 640×480, at most the largest
                        // that fits the desktop; 0: that largest
  int windowWidth = 0;  // a window of its own size instead (with windowHeight)
  int windowHeight = 0;
  Scaling scaling = Scaling::kSharp;
  // Time of day at the start, in milliseconds after midnight; none: the local time, to the
  // hundredth of a second.
  std::optional<std::uint32_t> startTimeOfDayMs;
  InputJournal* journal = nullptr;  // where the given input is written down; not owned
  // Where the window is described as the run left it (its size out of fullscreen, fullscreen,
  // the scaling), for the next run to start so; not owned.
  WindowSettings* leftAs = nullptr;
};

// Opens the window and the audio, starts a run on them (`config.host` is ignored), runs
// `program` through RunProgram and closes everything again. Returns the program's exit code;
// 1 when SDL cannot start.
int RunOnSdl(const SdlOptions& options, MachineConfig config, const std::function<void()>& program);

// The local time of day in milliseconds, to the hundredth of a second, as a recorded session
// can give it again.
std::uint32_t SessionStartTimeOfDayMs();

}  // namespace platform
