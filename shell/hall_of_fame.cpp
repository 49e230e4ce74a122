/*
 * Keeps the score table on disk as fixed-size records and runs the screen that shows it.
 * ShowHallOfFame reads the table to see whether the score earns a place, asks for a name if so,
 * and hands the entry to AddHiscore, which reads the table afresh under a lock and rewrites it.
 * The table is drawn only after that, so the screen matches what AddHiscore settled. File failures
 * are passed over silently and cost at most the saved scores.
 */
#include "shell/hall_of_fame.h"

#include <algorithm>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "support/edition.h"
#include "support/int_to_text.h"
#include "support/text_boxes.h"
#include "toolkit/dialogs.h"
#include "toolkit/mouse.h"

namespace {

using Record = std::array<std::uint8_t, kHiscoreRecordBytes>;

// A record's name bytes beyond the length are written as 0. A length above 20 in a damaged
// file is taken as 20, so no name outgrows its field.
Record Encode(const HiscoreEntry& entry) {
  // Starting from zeros gives the unused name bytes their value. The low byte of the score goes
  // first: 300 is stored as 44, 1.
  Record record{};
  const std::size_t length = std::min(entry.Name.size(), kHiscoreNameLength);
  record[0] = static_cast<std::uint8_t>(entry.Score);
  record[1] = static_cast<std::uint8_t>(entry.Score >> 8);
  record[2] = static_cast<std::uint8_t>(length);
  std::copy_n(entry.Name.begin(), length, record.begin() + 3);
  return record;
}

HiscoreEntry Decode(const Record& record) {
  HiscoreEntry entry;
  entry.Score = static_cast<std::uint16_t>(record[0] | record[1] << 8);
  const std::size_t length = std::min<std::size_t>(record[2], kHiscoreNameLength);
  entry.Name.assign(record.begin() + 3, record.begin() + 3 + static_cast<std::ptrdiff_t>(length));
  return entry;
}

void SetSize(int size) { gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, size); }

// The ten rows at y = 145, 175, ... 415: place, score and name; the new entry in light red.
void DrawTable(const HiscoreTable& table, int newRow) {
  SetSize(2);
  for (int i = 0; i < kHiscoreEntries; ++i) {
    const std::int16_t y = static_cast<std::int16_t>(145 + 30 * i);
    gfx::SetColor(i == newRow ? 12 : 14);
    gfx::SetTextJustify(gfx::kRightText, gfx::kTopText);
    ShadowText(75, y, 5, IntToText(i + 1) + ".");
    ShadowText(595, y, 5, IntToText(table[i].Score));
    gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
    ShadowText(315, y, 5, table[i].Name);
  }
  // Justification is drawing state that outlasts this call, so left is put back for whatever is
  // drawn next.
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

}  // namespace

HiscoreTable ReadHiscores() {
  HiscoreTable table;
  dos::RecordFile file;
  dos::Reset(file, platform::SavePath(kHiscoreFileName), kHiscoreRecordBytes);
  if (dos::IOResult() != dos::kOk) return table;
  for (HiscoreEntry& entry : table) {
    Record record{};
    dos::ReadRecord(file, record.data());
    // Stopping here keeps the entries read so far; the rest keep their defaults, and the file is
    // still closed below.
    if (dos::IOResult() != dos::kOk) break;
    entry = Decode(record);
  }
  dos::Close(file);
  dos::IOResult();
  return table;
}

void WriteHiscores(const HiscoreTable& table) {
  dos::RecordFile file;
  dos::Rewrite(file, platform::SavePath(kHiscoreFileName), kHiscoreRecordBytes);
  if (dos::IOResult() != dos::kOk) return;
  for (const HiscoreEntry& entry : table) {
    const Record record = Encode(entry);
    dos::WriteRecord(file, record.data());
  }
  dos::Close(file);
  dos::IOResult();
}

int HiscorePlace(const HiscoreTable& table, std::uint16_t score) {
  for (int i = 0; i < kHiscoreEntries; ++i) {
    // Equality counts, which puts a newer entry above its equals: with 500, 300, 200 a new 300
    // gets index 1. A score of 0 takes the first place in a default table.
    if (table[i].Score <= score) return i;
  }
  return -1;
}

int AddHiscore(const HiscoreEntry& entry, HiscoreTable& table) {
  // The lock lives until the function returns, so it spans both the reading and the rewriting.
  // Releasing it between them would let another game's entry be lost.
  const dos::FileLock lock(platform::SavePath(kHiscoreFileName));
  table = ReadHiscores();
  const int place = HiscorePlace(table, entry.Score);
  if (place < 0) return place;
  // The ranges overlap, so the move runs from the end. For place 3, entries 3 to 8 land on 4 to 9
  // and the old entry 9 is overwritten; for place 9 nothing moves.
  std::move_backward(table.begin() + place, table.end() - 1, table.end());
  table[place] = entry;
  WriteHiscores(table);
  return place;
}

void ShowHallOfFame() {
  MouseHide();
  gfx::ClearDevice();
  HiscoreTable table = ReadHiscores();
  gfx::SetFillStyle(gfx::kSolidFill, 8);
  gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
  SetSize(7);
  gfx::SetColor(11);
  ShadowText(62, 16, 8, Text("Síň slávy", "Champions"));
  SetSize(2);
  gfx::SetColor(9);
  // Each heading above its column: the places end at x 75, the names centre on 315 and the
  // scores end at 595.
  ShadowText(
      10, 100, 5,
      Text("pořadí:         jméno:          body:", "rank:            name:         score:"));

  // This place is provisional and only decides whether to ask for a name. AddHiscore may return a
  // lower one, or -1, if the file has changed while the player typed.
  int place = HiscorePlace(table, game.score);
  if (place >= 0) {
    std::string name =
        InputDialog(Text("Napiš své jméno.", "Enter your name."), kHiscoreNameLength, "", false);
    if (name.empty()) name = Text("Anonym", "Anonymous");
    MouseHide();
    place = AddHiscore({game.score, name.substr(0, kHiscoreNameLength)}, table);
  }
  if (place >= 0) {
    SetSize(2);
    gfx::SetColor(11);
    // Centred where the Czech stands from x 215.
    const std::string congratulations = Text("Blahopřejeme!", "Congratulations!");
    // The default font is 8 pixels wide, 16 at size 2: the 13 Czech letters take 208, giving 319 -
    // 104 = 215, and the 16 English ones take 256, giving 191.
    ShadowText(static_cast<std::int16_t>(319 - gfx::TextWidth(congratulations) / 2), 450, 5,
               congratulations);
  } else {
    SetSize(2);
    gfx::SetColor(12);
    ShadowText(185, 450, 5, Text("Tvoje skóre:   ", "Your score:    ") + IntToText(game.score));
  }
  // A place of -1 matches no row, so every row is then drawn in the ordinary colour.
  DrawTable(table, place);

  // The crosshair is the pointer until a key or a click ends the screen.
  MouseSetLimits(16, 16, 624, 464);
  // Without this wait, a key or button still held from before would end the screen at once.
  WaitForRelease();
  MouseHide();
  PlaceCrosshair();
  do {
    MoveCrosshair();
  } while (!kbd::KeyPressed() && !MouseButtonDown());
}
