// Each file the game reads on its way from the start through the menu and the Iraq battle to
// the hall of fame, and on its way into the leaders' duel, made bad in turn: missing, empty, cut
// short at several lengths, grown far past its size, or random bytes of its size. The game tells
// what it must, goes on, and ends as the player ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

enum class Damage { Missing, Empty, OneByte, Half, OneShort, Oversized, Random };
constexpr Damage kDamages[] = {Damage::Missing,  Damage::Empty,     Damage::OneByte,
                               Damage::Half,     Damage::OneShort,  Damage::Oversized,
                               Damage::Random};
const char* Name(Damage damage) {
  switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::OneByte: return "one byte";
    case Damage::Half: return "half";
    case Damage::OneShort: return "one byte short";
    case Damage::Oversized: return "oversized";
    case Damage::Random: return "random";
  }
  return "";
}

// The pictures and sprites of the way, as the build made them.
constexpr const char* kArtFiles[] = {"svyb.oso",    "svybv.oso", "mvybv.omo",  "mvyb.omo",
                                     "irintro.ouu", "Irak1.oud", "ustank.omo", "apache.omo",
                                     "apache.oso",  "Irak2.oud"};

// The player chooses Iraq and clicks through the two briefing pages and past the briefing's
// and the battlefield's messages should there be any (a click to spare is a shot in the
// battle's first second); is shot by a helicopter, clicks past the picture's message should
// there be one and the defeat's message, and gives a name should the score make the hall of
// fame.
const std::string kJourney =
    kToMenu + kChooseIraqFurtherRight +
    "wait 500\nclick left 600 100\nwait 500\nclick left 600 100\nwait 500\nclick left 600 100\n"
    "wait 500\nclick left 600 100\nuntil playerDown=true\nuntil battleLoop=none\nwait 300\nclick "
    "left 320 284\nwait 600\n"
    "click left 320 284\nwait 1000\ntype Pepa\nkey Enter\nwait 1000\nkey x\n";

class BadDataFilesTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    for (const char* name : kArtFiles) CopyDataFile(name);
  }

  // Puts the good file back at `path`, then damages it.
  static void Damaged(const std::filesystem::path& path, const std::string& good, Damage damage) {
    std::mt19937 random(static_cast<std::uint32_t>(good.size()));
    auto junk = [&random](std::size_t size) {
      std::string bytes(size, '\0');
      for (char& c : bytes) c = static_cast<char>(random());
      return bytes;
    };
    switch (damage) {
      case Damage::Missing: std::filesystem::remove(path); return;
      case Damage::Empty: WriteFile(path, ""); return;
      case Damage::OneByte: WriteFile(path, good.substr(0, 1)); return;
      case Damage::Half: WriteFile(path, good.substr(0, good.size() / 2)); return;
      case Damage::OneShort: WriteFile(path, good.substr(0, good.size() - 1)); return;
      case Damage::Oversized: WriteFile(path, good + junk(200'000)); return;
      case Damage::Random: WriteFile(path, junk(good.size())); return;
    }
  }

  // One run of the journey; whether the battle was fought.
  bool PlayJourney() {
    Script(kJourney);
    bool fought = false;
    Look(0, [&] { fought = State("playerDown") == "true"; });
    Play();
    return fought;
  }
};

TEST_F(BadDataFilesTest, PicturesSpritesProgressAndHallOfFameBadInTurn) {
  std::string table;
  for (int i = 0; i < 10; ++i) table += HallOfFameEntry(900 - 100 * i, "Eva");
  struct File {
    std::filesystem::path path;
    std::string good;
  };
  std::vector<File> files = {{ProgressFile(), "12\r\n1\r\n1\r\n"}, {HallOfFameFile(), table}};
  for (const char* name : kArtFiles) files.push_back({gameDir / name, ReadFile(gameDir / name)});

  for (const File& file : files) {
    for (Damage damage : kDamages) {
      SCOPED_TRACE(file.path.filename().string() + ", " + Name(damage));
      for (const File& other : files) WriteFile(other.path, other.good);
      Damaged(file.path, file.good, damage);
      const std::string before =
          std::filesystem::exists(file.path) ? ReadFile(file.path) : "(missing)";
      EXPECT_TRUE(PlayJourney());
      ASSERT_TRUE(result.ended) << result.log;
      EXPECT_EQ(result.exitCode, 0);
      // The hall of fame is written whole when the score takes a place, else left alone.
      const std::string hall = ReadFile(HallOfFameFile());
      if (file.path == HallOfFameFile() && hall != before) {
        EXPECT_EQ(hall.size(), 230u);
        EXPECT_NE(hall.find(HallOfFameEntry(0, "Pepa")), std::string::npos);
      }
    }
  }
}

// The pictures and sprites of the USA mission's way to its victory.
constexpr const char* kUsaFiles[] = {"usaintro.ouu", "apaczs.ouu", "USA1.oud",    "irtank.omo",
                                     "mi24.omo",     "mi24.oso",   "bagdad1.ods", "bagdad2.ods",
                                     "ck.omo",       "Bagdad3.oud"};

// The USA mission, the built-in player fighting: clicks through the two briefing pages and
// past any picture's message before the battle (a click to spare is a shot in its first
// second); the orders page and a message after the battle; then Enter every second for the
// messages and pages after the palace and the hall of fame, which gets an empty name.
const std::string kUsaJourney =
    kToMenu + kIntoUsaBattle +
    "wait 1500\nclick left 300 300\nwait 1500\nclick left 300 300\n"
    "bot on\nuntil battleLoop=battle\nuntil battleLoop=none\nwait 300\nclick left 300 300\n"
    "wait 1500\nclick left 300 300\nuntil battleLoop=boss playerDown=true\n"
    "until battleLoop=none\nbot off\n" +
    [] {
      std::string keys;
      for (int i = 0; i < 10; ++i) keys += "wait 1000\nkey Enter\n";
      return keys;
    }();

// One file of the USA mission's way at a time, so that the files' long runs go side by side.
class UsaFileBad : public BadDataFilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UsaFileBad, MissionPlaysOnWhateverTheDamage) {
  options.maxTimeMs = 300'000;
  const std::filesystem::path path = gameDir / GetParam();
  const std::string good = BuiltDataFile(GetParam());
  for (Damage damage : kDamages) {
    SCOPED_TRACE(Name(damage));
    for (const char* other : kUsaFiles) CopyDataFile(other);
    Damaged(path, good, damage);
    WriteProgress("15\r\n1\r\n1\r\n");
    Script(kUsaJourney);
    std::string score;
    Look(0, [&] { score = State("score"); });
    Play();
    ASSERT_TRUE(result.ended) << result.log;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(score, "0");
  }
}

INSTANTIATE_TEST_SUITE_P(UsaFiles, UsaFileBad, ::testing::ValuesIn(kUsaFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// The duel's set-up picture and its four sprites, as the build made them.
constexpr const char* kDuelFiles[] = {"dmintro.ouu", "bralov.oso", "tarnok.oso", "mrtvola.oso",
                                      "granat.omo"};

// The set-up screen's picture, or the click past its message; both boxes cleared and START:
// the computer plays both leaders to the winner, whose message is closed; no second duel.
const std::string kDuelJourney = kToMenu + kIntoDuelSetUp + "click left 10 470\nwait 300\n" +
                                 kComputerPlaysBoth + kStartDuel + kUntilTheDuelIsWon +
                                 "wait 3000\nkey Enter\nwait 500\nkey n\n";

TEST_F(BadDataFilesTest, DuelPictureAndSpritesBadInTurn) {
  WriteProgress("15\r\n1\r\n2\r\n");
  for (const char* name : kDuelFiles) {
    const std::filesystem::path path = gameDir / name;
    const std::string good = BuiltDataFile(name);
    for (Damage damage : kDamages) {
      SCOPED_TRACE(std::string(name) + ", " + Name(damage));
      for (const char* other : kDuelFiles) CopyDataFile(other);
      Damaged(path, good, damage);
      Script(kDuelJourney);
      bool won = false;
      Look(0, [&] { won = State("leaderHit") == "true"; });
      Play();
      ASSERT_TRUE(result.ended) << result.log;
      EXPECT_EQ(result.exitCode, 0);
      EXPECT_TRUE(won);
    }
  }
}

// A driver file that is not there is asked about on the text screen; one that is not the
// driver fails the graphics start, which says so and waits for a key.
TEST_F(BadDataFilesTest, DriverFileBadInTurn) {
  const std::filesystem::path driver = gameDir / "EGAVGA.BGI";
  const std::string good = ReadFile(driver);
  for (Damage damage : kDamages) {
    SCOPED_TRACE(Name(damage));
    Damaged(driver, good, damage);
    Script("wait 500\nkey a\nwait 12000\nkey x\n");
    std::string check, text;
    Look(400, [&] { check = replay::TextScreen(); });
    Look(11000, [&] { text = replay::TextScreen(); });
    Play();
    ASSERT_TRUE(result.ended) << result.log;
    EXPECT_EQ(result.exitCode, 0);
    const bool starts = damage == Damage::Oversized;
    EXPECT_EQ(text.find("Graficky rezim se nepodarilo spustit") == std::string::npos, starts);
    EXPECT_EQ(check.find("NENALEZEN") != std::string::npos, damage == Damage::Missing);
  }
}

}  // namespace
