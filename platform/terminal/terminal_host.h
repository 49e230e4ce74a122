// The terminal host of the uninstaller: the text screen mirrored to the real terminal with ANSI
// colours, keys read from the terminal in raw mode without echo, or from a pipe.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace platform {

// Starts a run on the terminal (`config.host` is ignored), runs `program` through RunProgram
// and puts the terminal back as it was. Returns the program's exit code.
int RunOnTerminal(MachineConfig config, const std::function<void()>& program);

}  // namespace platform
