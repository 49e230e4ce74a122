// The progress file kelvo.cfg in the per-user configuration directory: three lines with the
// crosshair colour, the sound switch (1 or 0) and the progress, each ending in CR LF.
#pragma once

#include <cstdint>
#include <string>

// What the file keeps from run to run.
struct StoredProgress {
  std::uint8_t crosshairColour = 0;
  bool soundOn = true;
  std::uint8_t progress = 0;
};

// The progress values: 0 none won, 1 Iraq won, 2 the USA won too, 3 all opened by the cheat.
constexpr std::uint8_t kIraqWon = 1;
constexpr std::uint8_t kUsaWon = 2;
constexpr std::uint8_t kAllOpened = 3;

constexpr const char* kProgressFileName = "kelvo.cfg";
std::string ProgressFilePath();

// Rewrites the file with `values` as they are; silent when it cannot be written.
void WriteProgressFile(const StoredProgress& values);
// Reads the file over `values`: false, and `values` untouched, when it cannot be opened. Only
// the low 8 bits of each value count; only a sound value of 0 switches sound off.
bool ReadProgressFile(StoredProgress& values);

// What a game's save writes, field by field: the game's value (`mine`) where the game changed
// it since `read` (its values at its last read or save of the file), else the value `stored`
// in the file now, which another game may have saved meanwhile. A won mission never takes back
// a greater one: a progress this game raised to kIraqWon or kUsaWon yields to a higher one up
// to kUsaWon stored by another game. The cheat's kAllOpened and the reset from it are changes
// like any other.
StoredProgress MergeProgress(const StoredProgress& read, const StoredProgress& mine,
                             const StoredProgress& stored);
// A game's save: under the file's lock (dos::FileLock) reads the file again and writes
// MergeProgress of it, or `mine` whole when there is no file to read. When the lock cannot be
// had in time it saves the same way unlocked. Silent when the file cannot be written.
void SaveProgressFile(const StoredProgress& read, const StoredProgress& mine);
