// The progress file's reader on any bytes: it never fails, takes each value's low byte, and
// a file it has just written reads back as written.
#include <cstdint>
#include <cstdlib>

#include "support/progress_file.h"
#include "tests/fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzMachine machine;
  machine.Start();
  machine.Write("kelvo.cfg", data, size);
  StoredProgress read;
  if (!ReadProgressFile(read)) std::abort();
  WriteProgressFile(read);
  StoredProgress again{1, true, 1};
  if (!ReadProgressFile(again)) std::abort();
  if (again.crosshairColour != read.crosshairColour || again.soundOn != read.soundOn ||
      again.progress != read.progress)
    std::abort();
  return 0;
}
