/*
 * Tests for a file by opening it and closing it at once.
 */
#include "support/file_exists.h"

#include "platform/files.h"

bool FileExists(std::string_view name) {
  dos::RecordFile file;
  dos::Reset(file, name.substr(0, kFileNameLength), 128);
  const bool opened = dos::IOResult() == dos::kOk;
  if (opened) {
    dos::Close(file);
    // Takes the close's result so that it is not left for the next check.
    dos::IOResult();
  }
  return opened;
}
