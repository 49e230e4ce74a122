/*
 * Keeps the crosshair colour, the sound switch and the progress in a text file, one number a line.
 * A save takes the lock, reads what the file holds now, merges the caller's changes into it and
 * writes the result. The lines carry no names, so reading and writing must keep the same order.
 */
#include "support/progress_file.h"

#include "platform/file_lock.h"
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
  // Any number but 0 leaves soundOn as the caller set it, while the other two fields are
  // overwritten.
  if (static_cast<std::uint8_t>(dos::ReadIntLine(file)) == 0) values.soundOn = false;
  values.progress = static_cast<std::uint8_t>(dos::ReadIntLine(file));
  dos::Close(file);
  dos::IOResult();
  return true;
}

// A field is taken from `mine` only where it differs from `read`, so a setting the caller did not
// change cannot undo a newer stored one.
StoredProgress MergeProgress(const StoredProgress& read, const StoredProgress& mine,
                             const StoredProgress& stored) {
  StoredProgress merged = stored;
  if (mine.crosshairColour != read.crosshairColour) merged.crosshairColour = mine.crosshairColour;
  if (mine.soundOn != read.soundOn) merged.soundOn = mine.soundOn;
  if (mine.progress != read.progress) {
    const bool won = mine.progress > read.progress && mine.progress <= kUsaWon;
    const bool wonMore = stored.progress > mine.progress && stored.progress <= kUsaWon;
    // A win does not replace a further one: with read 1, mine 2 and stored 3, none above kUsaWon,
    // 3 stays. A progress lower than the one read is written.
    if (!(won && wonMore)) merged.progress = mine.progress;
  }
  return merged;
}

void SaveProgressFile(const StoredProgress& read, const StoredProgress& mine) {
  // Held until the function returns, so no other holder of this lock can write between the read
  // and the write.
  const dos::FileLock lock(ProgressFilePath());
  StoredProgress stored;
  WriteProgressFile(ReadProgressFile(stored) ? MergeProgress(read, mine, stored) : mine);
}
