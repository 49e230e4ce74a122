/*
 * The host is told of the end once: by Halt before it throws, or here after a normal return.
 */
#include "platform/program_end.h"

#include "platform/machine.h"

namespace platform {

void Halt(int code) {
  CurrentHost().ProgramEnded(code);
  throw ProgramEnd{code};
}

int RunProgram(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramEnd& end) {
    return end.code;
  }
  CurrentHost().ProgramEnded(0);
  return 0;
}

}  // namespace platform
