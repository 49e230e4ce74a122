// The hall of fame's reader on any bytes: ten entries, none with a name beyond 20 bytes, and
// a table written and read again is the same table.
#include <cstdint>
#include <cstdlib>

#include "shell/hall_of_fame.h"
#include "tests/fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzMachine machine;
  machine.Start();
  machine.Write(kHiscoreFileName, data, size);
  const HiscoreTable table = ReadHiscores();
  for (const HiscoreEntry& entry : table)
    if (entry.Name.size() > kHiscoreNameLength) std::abort();
  const int place = HiscorePlace(table, size > 1 ? data[0] | data[1] << 8 : 0);
  if (place < -1 || place >= kHiscoreEntries) std::abort();
  WriteHiscores(table);
  const HiscoreTable again = ReadHiscores();
  for (int i = 0; i < kHiscoreEntries; ++i)
    if (again[i].Score != table[i].Score || again[i].Name != table[i].Name) std::abort();
  return 0;
}
