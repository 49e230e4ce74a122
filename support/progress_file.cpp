#include "support/progress_file.h"

#include "platform/files.h"
#include "platform/machine.h"

std::string ProgressFilePath() { return platform::ConfigDir() + "/" + kProgressFileName; }

void WriteProgressFile(const StoredProgress& values) {
  dos::TextFile file;
  dos::Rewrite(file, ProgressFilePath());
  if (dos::IOResult() != dos::kOk) return;
  dos::WriteIntLine(file, values.crosshairColour);
  dos::WriteIntLine(file, values.soundOn ? 1 : 0);
  dos::WriteIntLine(file, values.progress);
  dos::Close(file);
  dos::IOResult();
}

bool ReadProgressFile(StoredProgress& values) {
  dos::TextFile file;
  dos::Reset(file, ProgressFilePath());
  if (dos::IOResult() != dos::kOk) return false;
  values.crosshairColour = static_cast<std::uint8_t>(dos::ReadIntLine(file));
  if (static_cast<std::uint8_t>(dos::ReadIntLine(file)) == 0) values.soundOn = false;
  values.progress = static_cast<std::uint8_t>(dos::ReadIntLine(file));
  dos::Close(file);
  dos::IOResult();
  return true;
}
