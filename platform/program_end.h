// Ending the program "at once": Halt unwinds to the program's entry (or to the replay runner),
// which catches ProgramEnd and returns its code. Nothing of the screen is closed on the way.
#pragma once

#include <functional>

namespace platform {

struct ProgramEnd {
  int code;
};

[[noreturn]] void Halt(int code);

// Runs a program's body and returns its exit code: 0 when the body returns, the code of Halt
// otherwise.
int RunProgram(const std::function<void()>& body);

}  // namespace platform
