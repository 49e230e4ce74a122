// The hall of fame: the place a score takes, the name typed in the dialog, the exact bytes of
// "Hiscores.dat", the table's layout and the closing wait with the crosshair; and another game
// adding to the table at the same time, in this process's file or in a process of its own.
#include "shell/hall_of_fame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_lock.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "support/edition.h"
#include "tests/common/other_process.h"
#include "tests/shell/shell_screen_fixture.h"

namespace {

// The hall of fame as the Czech editions show it.
std::string CzechText(std::string_view utf8) { return Text(utf8, ""); }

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

std::vector<kbd::Keystroke> Typed(const std::string& cp852) {
  std::vector<kbd::Keystroke> strokes;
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
    std::vector<kbd::Keystroke> keys;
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

// A save that fails at any step leaves the old table whole; the screen goes on as if saved.
TEST_F(HallOfFameTest, AFailedSaveKeepsTheOldFile) {
  using platform::FileStep;
  const platform::FileFault faults[] = {{FileStep::kCreate, 1}, {FileStep::kWrite, 1},
                                        {FileStep::kWrite, 5},  {FileStep::kWrite, 10},
                                        {FileStep::kClose, 1},  {FileStep::kRename, 1}};
  for (const platform::FileFault& fault : faults) {
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(fault.step) << " #"
                                    << fault.nth);
    StartMachine(384 * 1024, platform::VirtualHost::kNoon, fault);
    FreshRecord();
    WriteFile(kHiscoreFileName, FileBytes(kFull));
    game.score = 650;
    const std::uint64_t typed = Keys(100, Typed("Kuba"));
    Key(typed + 200, 'x');
    ShowHallOfFame();
    EXPECT_EQ(ReadFile(kHiscoreFileName), FileBytes(kFull));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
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

// Whether the screen shows `text` with its top-left corner at (x, y) as the hall of fame
// writes: the default font at `size`, in `colour` over a black copy `depth` pixels to the
// lower right, on dark grey. The screen there must equal the text drawn afresh on dark grey.
void ExpectShadowedAt(const Screen& s, int x, int y, int size, int depth, int colour,
                      const std::string& text) {
  SCOPED_TRACE(text);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, size);
  const int w = gfx::TextWidth(text), h = gfx::TextHeight(text);
  gfx::SetFillStyle(gfx::kSolidFill, 8);
  gfx::Bar(x - 2, y - 2, x + w + depth + 1, y + h + depth + 1);
  gfx::SetColor(0);
  gfx::OutTextXY(x + depth, y + depth, text);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, text);
  const Screen reference = Now();
  int wrong = 0;
  for (int py = y - 2; py <= y + h + depth + 1; ++py) {
    for (int px = x - 2; px <= x + w + depth + 1; ++px) wrong += At(s, px, py) != At(reference, px, py);
  }
  EXPECT_EQ(wrong, 0);
}

// The heading and the column titles over the table.
void ExpectHeadings(const Screen& s) {
  ExpectShadowedAt(s, 62, 16, 7, 8, 11, CzechText("Síň slávy"));
  ExpectShadowedAt(s, 10, 100, 2, 5, 9, CzechText("pořadí:         jméno:          body:"));
}

// Rows from y 145, 30 apart: places right-aligned at x 75, scores at 595, names centred on
// 315 (16 pixels a character at size 2); the new row in light red, the others yellow.
TEST_F(HallOfFameTest, TableLayoutWithTheNewRowInLightRed) {
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  game.score = 850;
  platform::SetHostPointer(620, 300, 0);  // the crosshair clear of the texts
  const std::uint64_t typed = Keys(100, Typed("Pepa"));
  Key(typed + 200, 'x');
  ShowHallOfFame();
  const Screen s = Now();
  std::vector<Entry> rows = kFull;
  rows.insert(rows.begin() + 2, {850, "Pepa"});
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const int y = 145 + 30 * i;
    const int colour = i == 2 ? 12 : 14;
    const std::string place = std::to_string(i + 1) + ".";
    const std::string score = std::to_string(rows[i].score);
    ExpectShadowedAt(s, 75 - 16 * static_cast<int>(place.size()), y, 2, 5, colour, place);
    ExpectShadowedAt(s, 595 - 16 * static_cast<int>(score.size()), y, 2, 5, colour, score);
    ExpectShadowedAt(s, 315 - 8 * static_cast<int>(rows[i].name.size()), y, 2, 5, colour,
                     rows[i].name);
  }
  ExpectHeadings(s);
  ExpectShadowedAt(s, 215, 450, 2, 5, 11, CzechText("Blahopřejeme!"));
  EXPECT_EQ(At(s, 5, 5), 8);
  EXPECT_EQ(At(s, 639, 479), 8);
}

TEST_F(HallOfFameTest, NoPlaceShowsTheScoreInLightRedAndNoNewRow) {
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  game.score = 42;
  platform::SetHostPointer(620, 300, 0);
  Key(100, 'x');
  ShowHallOfFame();
  const Screen s = Now();
  ExpectHeadings(s);
  ExpectShadowedAt(s, 185, 450, 2, 5, 12, CzechText("Tvoje skóre:   42"));
  EXPECT_EQ(Count(s, 0, 145, 639, 430, 12), 0);
  EXPECT_EQ(Count(s, 0, 450, 639, 470, 11), 0);
}

// The English screen: its headings where the Czech ones stand, the congratulations centred
// where the Czech ones are, the score's line as long as the Czech one; a name left empty is
// stored as "Anonymous", in the same file the Czech editions keep.
TEST_F(HallOfFameTest, TheEnglishScreenKeepsThePlacesOfTheCzech) {
  SetEdition(Edition::KelvoEn);
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  game.score = 850;
  platform::SetHostPointer(620, 300, 0);
  const std::uint64_t confirmed = Keys(100, Typed(""));
  Key(confirmed + 200, 'x');
  ShowHallOfFame();
  const Screen placed = Now();
  std::vector<Entry> rows = kFull;
  rows.insert(rows.begin() + 2, {850, "Anonymous"});
  rows.pop_back();
  EXPECT_EQ(ReadFile(kHiscoreFileName), FileBytes(rows));
  ExpectShadowedAt(placed, 62, 16, 7, 8, 11, "Champions");
  ExpectShadowedAt(placed, 10, 100, 2, 5, 9, "rank:            name:         score:");
  ExpectShadowedAt(placed, 191, 450, 2, 5, 11, "Congratulations!");
  ExpectShadowedAt(placed, 315 - 8 * 9, 205, 2, 5, 12, "Anonymous");

  game.score = 42;
  Key(Host().NowUs() / kMs + 100, 'x');
  ShowHallOfFame();
  ExpectShadowedAt(Now(), 185, 450, 2, 5, 12, "Your score:    42");
  SetEdition(Edition::Kelvo);
}

// Light red pixels in each of the ten rows: the row marked as new has them, no other does.
std::vector<bool> MarkedRows(const Screen& s) {
  std::vector<bool> marked;
  for (int i = 0; i < 10; ++i)
    marked.push_back(Count(s, 0, 145 + 30 * i, 639, 160 + 30 * i, 12) > 0);
  return marked;
}

std::vector<bool> OnlyRow(int row) {
  std::vector<bool> marked(10, false);
  if (row >= 0) marked[row] = true;
  return marked;
}

// While the name is typed another game adds to the file. The entry goes into the table as the
// file holds it then, and the screen shows that table: the new row where it now stands, or,
// when the other game's entries have left no place for the score, no new row and the score
// below, as for a score with no place.
TEST_F(HallOfFameTest, TheNameGoesIntoTheTableAsStoredWhenItIsTyped) {
  // Zora and Olga came in above 850; Zora and Ivo's 200 leave nothing for 150.
  const std::vector<Entry> twoAbove = {
      {1000, "Alena"}, {950, "Zora"}, {900, "Bohous"}, {870, "Olga"},   {800, "Cyril"},
      {700, "Dana"},   {600, "Emil"}, {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}};
  const std::vector<Entry> withPepa = {
      {1000, "Alena"}, {950, "Zora"}, {900, "Bohous"}, {870, "Olga"},   {850, "Pepa"},
      {800, "Cyril"},  {700, "Dana"}, {600, "Emil"},   {500, "Franta"}, {400, "Gustav"}};
  const std::vector<Entry> noneBelow200 = {
      {1000, "Alena"}, {900, "Bohous"}, {800, "Cyril"}, {700, "Dana"}, {600, "Emil"},
      {500, "Franta"}, {400, "Gustav"}, {300, "Hana"},  {250, "Zora"}, {200, "Ivo"}};
  const struct {
    const char* what;
    std::uint16_t score;
    const std::vector<Entry>& meanwhile;  // what the other game saved
    const std::vector<Entry>& after;
    int row;  // -1: none
  } cases[] = {{"a place lower down", 850, twoAbove, withPepa, 4},
               {"no place left", 150, noneBelow200, noneBelow200, -1}};
  for (const auto& c : cases) {
    StartMachine(384 * 1024);
    FreshRecord();
    WriteFile(kHiscoreFileName, FileBytes(kFull));
    game.score = c.score;
    platform::SetHostPointer(620, 300, 0);
    Host().At(50 * kMs, [&c] { WriteFile(kHiscoreFileName, FileBytes(c.meanwhile)); });
    const std::uint64_t typed = Keys(100, Typed("Pepa"));
    Key(typed + 200, 'x');
    ShowHallOfFame();
    const Screen s = Now();
    EXPECT_EQ(ReadFile(kHiscoreFileName), FileBytes(c.after)) << c.what;
    EXPECT_EQ(MarkedRows(s), OnlyRow(c.row)) << c.what;
    for (int i = 0; i < 10; ++i) {
      const std::string name = c.after[i].name;
      ExpectShadowedAt(s, 315 - 8 * static_cast<int>(name.size()), 145 + 30 * i, 2, 5,
                       i == c.row ? 12 : 14, name);
    }
    if (c.row >= 0) {
      ExpectShadowedAt(s, 215, 450, 2, 5, 11, CzechText("Blahopřejeme!"));
    } else {
      ExpectShadowedAt(s, 185, 450, 2, 5, 12,
                       CzechText("Tvoje skóre:   ") + std::to_string(c.score));
    }
  }
}

class HallOfFameTwoGames : public HallOfFameTest {
 protected:
  void SetUp() override {
    HallOfFameTest::SetUp();
    platform::MachineConfig config = platform::Config();
    config.fileLockWaitMs = 60'000;  // never runs out here: each game waits its turn
    platform::StartRun(config);
  }
};

// The other game is inside its save, holding the lock, and writes its entry only after this
// game has started to add its own: this one waits, then adds to the other's table.
TEST_F(HallOfFameTwoGames, AnEntryWaitsForTheOtherGamesSave) {
  WriteFile(kHiscoreFileName, FileBytes(kFull));
  OtherProcess other([](OtherProcess& self) {
    const dos::FileLock lock(kHiscoreFileName);
    if (!lock.Held()) return 1;
    HiscoreTable table = ReadHiscores();
    self.Tell();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::move_backward(table.begin() + 1, table.end() - 1, table.end());
    table[1] = {950, "Zora"};
    WriteHiscores(table);
    return 0;
  });
  ASSERT_TRUE(other.Hear());
  HiscoreTable table;
  EXPECT_EQ(AddHiscore({850, "Pepa"}, table), 3);
  EXPECT_EQ(other.Join(), 0);
  const std::vector<Entry> after = {
      {1000, "Alena"}, {950, "Zora"}, {900, "Bohous"}, {850, "Pepa"},   {800, "Cyril"},
      {700, "Dana"},   {600, "Emil"}, {500, "Franta"}, {400, "Gustav"}, {300, "Hana"}};
  EXPECT_EQ(ReadFile(kHiscoreFileName), FileBytes(after));
  ASSERT_EQ(table.size(), after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(table[i].Score, after[i].score) << i;
    EXPECT_EQ(table[i].Name, after[i].name) << i;
  }
}

// Two games add five entries each, as fast as they can, starting together: all ten stand.
TEST_F(HallOfFameTwoGames, BothGamesEntriesStand) {
  auto addFive = [](std::uint16_t first, const char* name) {
    for (std::uint16_t score = first; score < first + 10; score += 2) {
      HiscoreTable table;
      AddHiscore({score, name}, table);
    }
  };
  OtherProcess other([&addFive](OtherProcess& self) {
    if (!self.Hear(10'000)) return 1;
    addFive(2001, "druha");
    return 0;
  });
  other.Tell();
  addFive(2000, "prvni");
  EXPECT_EQ(other.Join(), 0);
  const HiscoreTable table = ReadHiscores();
  for (int i = 0; i < kHiscoreEntries; ++i) {
    EXPECT_EQ(table[i].Score, 2009 - i) << i;
    EXPECT_EQ(table[i].Name, (table[i].Score % 2 == 0 ? "prvni" : "druha")) << i;
  }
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
