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
// Puts `entry` into the table as the file holds it now, which another game may have added to
// since this one read it: under the file's lock (dos::FileLock; unlocked when the lock cannot
// be had in time) reads the table again, moves the entries from the entry's place down one
// (the last drops out) and rewrites the file. `table` becomes the table as it then stands.
// Returns the place taken, or -1 when every entry there is higher, and then writes nothing.
int AddHiscore(const HiscoreEntry& entry, HiscoreTable& table);

// The last screen of a run: lets a player whose `score` (of the game-state record) has a place
// in the table enter a name, adds it to the table (AddHiscore), shows the table as it then
// stands with the new row marked, and waits with the crosshair for a key or a click. When
// another game's entries have meanwhile taken every place above the score, the table is shown
// without a new row, as for a score with no place. The key stays waiting; the crosshair stays
// drawn.
void ShowHallOfFame();
