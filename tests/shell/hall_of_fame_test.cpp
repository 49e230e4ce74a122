// The hall of fame: the place a score takes, the name typed in the dialog, the exact bytes of
// "Hiscores.dat", the table's layout and the closing wait with the crosshair.
#include "shell/hall_of_fame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "tests/shell/shell_screen_fixture.h"

namespace {

using HallOfFameTest = ShellScreenTest;

struct Entry {
  std::uint16_t score;
  std::string name;  // code page 852
};

// The file's bytes for these entries: score low byte first, the length, the name, zeros.
std::string FileBytes(const std::vector<Entry>& entries) {
  std::string bytes;
  for (const Entry& e : entries) {
    bytes += static_cast<char>(e.score & 0xFF);
    bytes += static_cast<char>(e.score >> 8);
    bytes += static_cast<char>(e.name.size());
    bytes += e.name;
    bytes += std::string(20 - e.name.size(), '\0');
  }
  return bytes;
}

std::vector<Entry> WithDefaults(std::vector<Entry> entries) {
  while (entries.size() < 10) entries.push_back({0, "-"});
  return entries;
}

const std::vector<Entry> kFull = {{1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"},
                                  {700, "Dana"},   {600, "Emil"},   {500, "Franta"},
                                  {400, "Gustav"}, {300, "Hana"},   {200, "Ivo"},
                                  {100, "Jana"}};

std::vector<Stroke> Typed(const std::string& cp852) {
  std::vector<Stroke> strokes;
  for (unsigned char ch : cp852) strokes.push_back({ch, 0});
  strokes.push_back(kEnterKey);
  return strokes;
}

TEST_F(HallOfFameTest, PlaceRuleNameAndTheBytesWritten) {
  const std::string cestmir = "\xAC" "estm\xA1r";  // Čestmír
  const struct {
    const char* what;
    const char* file;  // nullptr: no file
    std::vector<Entry> before;
    std::uint16_t score;
    std::vector<Stroke> keys;
    std::vector<Entry> after;  // empty: no place, the file stays as it was
  } cases[] = {
      {"no file", nullptr, {}, 0, Typed("Pepa"), WithDefaults({{0, "Pepa"}})},
      {"equal score", "", kFull, 700, Typed(cestmir),
       {{1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}, {700, cestmir}, {700, "Dana"},
        {600, "Emil"}, {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}, {200, "Ivo"}}},
      {"equal to the best", "", kFull, 1000, Typed("Zdenek Novy"),
       {{1000, "Zdenek Novy"}, {1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}, {700, "Dana"},
        {600, "Emil"}, {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}, {200, "Ivo"}}},
      {"the last place", "", kFull, 100, Typed("x"),
       {{1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}, {700, "Dana"}, {600, "Emil"},
        {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}, {200, "Ivo"}, {100, "x"}}},
      {"below all ten", "", kFull, 99, {}, {}},
      {"an empty name", "", kFull, 65535, {kEnterKey},
       {{65535, "Anonym"}, {1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}, {700, "Dana"},
        {600, "Emil"}, {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}, {200, "Ivo"}}},
      {"a cancelled name", "", kFull, 650, {{'a', 0}, kEscKey},
       {{1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}, {700, "Dana"}, {650, "Anonym"},
        {600, "Emil"}, {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}, {200, "Ivo"}}},
      {"a short file", "", {{1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}}, 850, Typed("Kuba"),
       WithDefaults({{1000, "Alena"}, {900, "Bohous"}, {850, "Kuba"}, {800, "Cyril"}})},
      // A record cut short counts as missing, like the ones after it.
      {"a record cut short", "partial", {{1000, "Alena"}, {900, "Bohous"}}, 1, Typed("Ota"),
       WithDefaults({{1000, "Alena"}, {900, "Bohous"}, {1, "Ota"}})},
  };
  for (const auto& c : cases) {
    StartMachine(384 * 1024);
    FreshRecord();
    std::filesystem::remove(kHiscoreFileName);
    std::string before;
    if (c.file != nullptr) {
      before = FileBytes(c.before);
      if (std::string(c.file) == "partial") before += FileBytes({{700, "Cyril"}}).substr(0, 10);
      WriteFile(kHiscoreFileName, before);
    }
    game.score = c.score;
    const auto dialog = ScreenAt(50);
    const std::uint64_t typed = Keys(100, c.keys);
    Key(typed + 200, 'x');
    ShowHallOfFame();
    // The dialog's window stands at (230, 210), its title bar blue.
    EXPECT_EQ(At(*dialog, 233, 213) == 1, !c.after.empty()) << c.what;
    if (c.after.empty()) {
      EXPECT_EQ(ReadFile(kHiscoreFileName), before) << c.what;
    } else {
      EXPECT_EQ(ReadFile(kHiscoreFileName), FileBytes(c.after)) << c.what;
    }
    EXPECT_TRUE(kbd::KeyPressed()) << c.what;  // the closing key stays waiting
    EXPECT_EQ(kbd::ReadKey(), 'x') << c.what;
  }
}

TEST_F(HallOfFameTest, ReadingTakesTheDefaultsForWhatTheFileLacks) {
  std::string damaged = FileBytes({{300, "Hana"}});
  damaged[2] = static_cast<char>(200);  // a length beyond the field
  WriteFile(kHiscoreFileName, damaged + FileBytes({{200, "Ivo"}}));
  const HiscoreTable table = ReadHiscores();
  EXPECT_EQ(table[0].Score, 300);
  EXPECT_EQ(table[0].Name, std::string("Hana") + std::string(16, '\0'));
  EXPECT_EQ(table[1].Name, "Ivo");
  for (int i = 2; i < 10; ++i) {
    EXPECT_EQ(table[i].Score, 0);
    EXPECT_EQ(table[i].Name, "-");
  }
  std::filesystem::remove(kHiscoreFileName);
  for (const HiscoreEntry& e : ReadHiscores()) EXPECT_EQ(e.Name, "-");
  EXPECT_EQ(HiscorePlace(ReadHiscores(), 0), 0);
}

TEST_F(HallOfFameTest, TheTableLivesInTheSaveFolderWhenTheRunHasOne) {
  const std::filesystem::path saved = std::filesystem::current_path() / "saved";
  std::filesystem::create_directories(saved);
  platform::MachineConfig config = platform::Config();
  config.saveDir = saved.string();
  platform::StartRun(config);
  const std::string inGameDir = FileBytes(WithDefaults({{500, "Eva"}}));
  WriteFile(kHiscoreFileName, inGameDir);
  WriteFile((saved / kHiscoreFileName).string(), FileBytes(WithDefaults({{300, "Hana"}})));

  HiscoreTable table = ReadHiscores();
  EXPECT_EQ(table[0].Name, "Hana");
  table[0].Score = 400;
  WriteHiscores(table);
  EXPECT_EQ(ReadFile((saved / kHiscoreFileName).string()),
            FileBytes(WithDefaults({{400, "Hana"}})));
  EXPECT_EQ(ReadFile(kHiscoreFileName), inGameDir);
}

// The ink of `colour` in a rectangle: its leftmost and rightmost columns.
struct Span {
  int left = 10000, right = -1;
};
Span InkColumns(const Screen& s, int x1, int y1, int x2, int y2, int colour) {
  Span span;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (At(s, x, y) != colour) continue;
      span.left = std::min(span.left, x);
      span.right = std::max(span.right, x);
    }
  }
  return span;
}

// Places right-aligned at x 75, scores at 595, names centred on 315; the new row light red.
// A glyph's ink may leave up to three of its eight columns blank (six pixels at size 2).
TEST_F(HallOfFameTest, TableLayoutWithTheNewRowInLightRed) {
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  game.score = 850;
  const std::uint64_t typed = Keys(100, Typed("HHHH"));
  Key(typed + 200, 'x');
  ShowHallOfFame();
  const Screen s = Now();
  for (int i = 0; i < 10; ++i) {
    const int y = 145 + 30 * i;
    const int colour = i == 2 ? 12 : 14;
    EXPECT_EQ(Count(s, 0, y, 639, y + 15, colour == 12 ? 14 : 12), 0) << i;
    const Span place = InkColumns(s, 0, y, 200, y + 15, colour);
    EXPECT_LE(place.right, 74) << i;
    EXPECT_GE(place.right, 74 - 6) << i;
    const Span score = InkColumns(s, 420, y, 639, y + 15, colour);
    EXPECT_LE(score.right, 594) << i;
    EXPECT_GE(score.right, 594 - 6) << i;
    EXPECT_GE(score.left, 595 - 16 * 4) << i;
  }
  // "HHHH": 64 pixels from x 283 to 346.
  const Span name = InkColumns(s, 200, 205, 420, 220, 12);
  EXPECT_GE(name.left, 283);
  EXPECT_LE(name.left, 283 + 6);
  EXPECT_LE(name.right, 346);
  EXPECT_GE(name.right, 346 - 6);
  // The heading, the column titles and the congratulation; the rest of the screen dark grey.
  EXPECT_GT(Count(s, 62, 16, 62 + 9 * 56, 16 + 55, 11), 1000);
  EXPECT_GT(Count(s, 10, 100, 10 + 37 * 16, 115, 9), 300);
  EXPECT_GT(Count(s, 215, 450, 215 + 13 * 16, 465, 11), 200);
  EXPECT_EQ(At(s, 5, 5), 8);
  EXPECT_EQ(At(s, 639, 479), 8);
}

TEST_F(HallOfFameTest, NoPlaceShowsTheScoreInLightRedAndNoNewRow) {
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  game.score = 42;
  Key(100, 'x');
  ShowHallOfFame();
  const Screen s = Now();
  // "Tvoje skóre:   42": 17 characters of 16 pixels from x 185.
  const Span line = InkColumns(s, 0, 450, 639, 465, 12);
  EXPECT_GE(line.left, 185);
  EXPECT_LE(line.right, 185 + 17 * 16 - 1);
  EXPECT_GE(line.right, 185 + 16 * 16);
  EXPECT_EQ(Count(s, 0, 145, 639, 430, 12), 0);
  EXPECT_EQ(Count(s, 0, 450, 639, 470, 11), 0);
}

// The crosshair follows the pointer until a button goes down; the screen ends with it drawn.
TEST_F(HallOfFameTest, ClosingWaitFollowsThePointerWithTheCrosshairUntilAClick) {
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  game.score = 1;
  game.crosshairColour = 13;
  platform::SetHostPointer(300, 300, 0);
  Pointer(200, 100, 50, 0);
  const auto moved = ScreenAt(300);
  Pointer(400, 620, 470, 1);  // clamped to the limits (624, 464)
  ShowHallOfFame();
  EXPECT_GE(NowMs(), 400u);
  EXPECT_TRUE(MouseButtonDown());
  EXPECT_FALSE(pointerShown);
  EXPECT_EQ(At(*moved, 100, 50), 13);
  EXPECT_EQ(At(*moved, 115, 50), 13);
  EXPECT_EQ(Count(*moved, 285, 285, 315, 315, 13), 0);
  EXPECT_EQ(game.crosshairX, 620);
  EXPECT_EQ(game.crosshairY, 464);
  EXPECT_EQ(At(Now(), 620, 449), 13);
}

}  // namespace
