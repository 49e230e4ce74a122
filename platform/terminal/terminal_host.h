// The terminal host of the uninstaller: the text screen mirrored to the real terminal with ANSI
// colours (only what changed is sent), keys read from the terminal in raw mode without echo,
// or from a pipe.
//
// On a terminal every key is a key, Ctrl+C and Ctrl+Z too, as they were to the DOS program's
// key reads. When the input ends (a pipe or file at its end), a program that keeps polling
// for a tenth of a second without a keystroke gets an Esc, and another each tenth after: a
// wait for a key ends instead of hanging, and Esc answers no wherever a question is asked.
// The terminal is given back as it was on every way out: the program's end, Halt, and the
// signals that end a process (the last text stays on the screen, the cursor below it).
#pragma once

#include <functional>

#include "platform/machine.h"

namespace platform {

// Starts a run on the terminal (`config.host` is ignored), runs `program` through RunProgram
// and puts the terminal back as it was. Returns the program's exit code.
int RunOnTerminal(MachineConfig config, const std::function<void()>& program);

}  // namespace platform
