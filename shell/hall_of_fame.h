// The hall of fame of the two combat missions: the ten best scores with the players' names,
// kept in "Hiscores.dat" in the game directory (in platform::SaveDir when the run has one).
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr const char* kHiscoreFileName = "Hiscores.dat";
constexpr int kHiscoreEntries = 10;
constexpr std::size_t kHiscoreNameLength = 20;
// A record of the file: the score (16-bit, little-endian), the name's length, 20 name bytes.
constexpr std::uint32_t kHiscoreRecordBytes = 2 + 1 + kHiscoreNameLength;

struct HiscoreEntry {
  std::uint16_t Score = 0;
  std::string Name = "-";  // code page 852, at most 20 characters
};

// Best first; among equal scores the newer entry stands higher.
using HiscoreTable = std::array<HiscoreEntry, kHiscoreEntries>;

// The table in the file, or the default table (every score 0, every name "-") when the file
// cannot be opened. Entries that a short file does not supply are default entries.
HiscoreTable ReadHiscores();
// Creates the file anew with the ten records; silent when it cannot be written.
void WriteHiscores(const HiscoreTable& table);
// The place (0 to 9) that `score` takes: the first entry whose score is not above it; -1 when
// every entry is higher.
int HiscorePlace(const HiscoreTable& table, std::uint16_t score);

// The last screen of a run: shows the table with `score` of the game-state record, lets a
// qualifying player enter a name, rewrites the file, and waits with the crosshair for a key or
// a click. The key stays waiting; the crosshair stays drawn.
void ShowHallOfFame();
