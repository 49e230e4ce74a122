// The real host: a resizable window that keeps the 4:3 picture, the keyboard and the mouse,
// and the speaker as a square wave.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"

namespace platform {

struct SdlOptions {
  std::string title = "Kelvo";
  bool fullscreen = false;
};

// Opens the window and the audio, starts a run on them (`config.host` is ignored), runs
// `program` through RunProgram and closes everything again. Closing the window ends the program
// with exit code 0. Returns the program's exit code; 1 when SDL cannot start.
int RunOnSdl(const SdlOptions& options, MachineConfig config, const std::function<void()>& program);

}  // namespace platform
