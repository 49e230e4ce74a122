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

// Rewrites the file; silent when it cannot be written.
void WriteProgressFile(const StoredProgress& values);
// Reads the file over `values`: false, and `values` untouched, when it cannot be opened. Only
// the low 8 bits of each value count; only a sound value of 0 switches sound off.
bool ReadProgressFile(StoredProgress& values);
