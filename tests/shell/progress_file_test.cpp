// The progress file at start-up: defaults and creation, reading, the tamper warning, and a
// place where nothing can be saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "tests/common/game_run.h"

namespace {

using ProgressFileTest = GameRun;

// Half a second in, the start-up is in the logo screen: the file has been read.
constexpr std::uint64_t kAfterReadMs = 500;

TEST_F(ProgressFileTest, NewPlayerGetsTheDefaultsAndTheFileIsCreated) {
  std::string file, colour, sound, progress;
  Look(kAfterReadMs, [&] {
    file = Progress();
    colour = State("crosshairColour");
    sound = State("soundOn");
    progress = State("progress");
  });
  Play();
  EXPECT_EQ(file, "15\r\n1\r\n0\r\n");
  EXPECT_EQ(colour, "15");
  EXPECT_EQ(sound, "true");
  EXPECT_EQ(progress, "0");
}

struct StoredCase {
  const char* content;
  const char* colour;
  const char* sound;
  const char* progress;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << '"';
  for (const char* p = c.content; *p; ++p) {
    if (*p == '\r') {
      *os << "\\r";
    } else if (*p == '\n') {
      *os << "\\n";
    } else {
      *os << *p;
    }
  }
  *os << '"';
}

class StoredProgress : public GameRun, public ::testing::WithParamInterface<StoredCase> {};

// The values come in as their low 8 bits; only a low byte of 0 switches sound off; a line
// without a number counts as 0. The file is read, never rewritten.
TEST_P(StoredProgress, IsTakenAsReadAndNotRewritten) {
  const StoredCase c = GetParam();
  WriteProgress(c.content);
  std::string colour, sound, progress;
  Look(kAfterReadMs, [&] {
    colour = State("crosshairColour");
    sound = State("soundOn");
    progress = State("progress");
  });
  Play();
  EXPECT_EQ(colour, c.colour);
  EXPECT_EQ(sound, c.sound);
  EXPECT_EQ(progress, c.progress);
  EXPECT_EQ(Progress(), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredProgress,
    ::testing::Values(StoredCase{"12\r\n0\r\n1\r\n", "12", "false", "1"},
                      StoredCase{"256\r\n1\r\n2\r\n", "0", "true", "2"},
                      StoredCase{"7\r\n2\r\n0\r\n", "7", "true", "0"},
                      StoredCase{"7\r\n256\r\n0\r\n", "7", "false", "0"},
                      StoredCase{"300\r\n1\r\n4\r\n", "44", "true", "4"},
                      StoredCase{"14\n1\n2\n", "14", "true", "2"},
                      StoredCase{"abc\r\n\r\n-\r\n", "0", "false", "0"},
                      StoredCase{"9\r\n", "9", "false", "0"},
                      StoredCase{"", "0", "false", "0"}));

class TamperWarning : public GameRun {
 protected:
  static constexpr std::uint64_t kKeyMs = 7000;

  void SetUp() override {
    GameRun::SetUp();
    Script("wait 7000\nkey Enter\n");
  }

  // The 20 Hz tones: when each started and how long it lasted, in ms.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Shouts() const {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> shouts;
    const auto& tones = result.tones;
    for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
      if (tones[i].hz == 20) {
        shouts.push_back({tones[i].atUs / 1000, (tones[i + 1].atUs - tones[i].atUs) / 1000});
      }
    }
    return shouts;
  }
};

// A stored 3 is the menu cheat's mark: the file holds 0 before anything is shown, then the
// warning plays on the text screen until a key.
TEST_F(TamperWarning, ResetsTheFileFirstThenWarns) {
  WriteProgress("7\r\n1\r\n3\r\n");
  std::string fileAtStart, row11, row13, row20, progress, lastKey, sound;
  std::vector<int> colours;
  Look(1, [&] { fileAtStart = Progress(); });
  Look(kKeyMs - 10, [&] {
    row11 = Row(11);
    row13 = Row(13);
    row20 = Row(20);
  });
  Look(kKeyMs + 1000, [&] {
    progress = State("progress");
    lastKey = State("lastKey");
    sound = State("soundOn");
  });
  Play();
  EXPECT_EQ(fileAtStart, "7\r\n1\r\n0\r\n");
  EXPECT_EQ(row11, std::string(19, ' ') + "Ja vám dám podvádět, chátro mizerná!");
  EXPECT_EQ(row13, std::string(30, ' ') + "Dohráno = NIC");
  EXPECT_EQ(row20, std::string(30, ' ') + "HO.  HO.  HO.");
  EXPECT_EQ(progress, "0");
  EXPECT_EQ(sound, "true");
  // The key that ended the warning went with the logo screen's start; it never reaches the
  // start-up cheat.
  EXPECT_EQ(lastKey, "0");
  EXPECT_EQ(Progress(), "7\r\n1\r\n0\r\n");

  const auto shouts = Shouts();
  ASSERT_EQ(shouts.size(), 3u);
  EXPECT_EQ(shouts[0].second, 50u);
  EXPECT_EQ(shouts[1].second, 50u);
  EXPECT_EQ(shouts[2].second, 200u);
  EXPECT_EQ(shouts[1].first - shouts[0].first, 250u);
  EXPECT_EQ(shouts[2].first - shouts[1].first, 250u);
  EXPECT_LT(shouts[2].first, kKeyMs);
  // Each typed character clicked at 4000 Hz first: 36 + 13 of them.
  int clicks = 0;
  for (const auto& tone : result.tones) clicks += tone.hz == 4000 && tone.atUs / 1000 < kKeyMs;
  EXPECT_EQ(clicks, 49);
}

// 259 is 3 in its low byte: the warning too. With sound off the typing is silent, but the
// shouts still sound.
TEST_F(TamperWarning, LowByteOfThreeWarnsAndTheShoutsIgnoreTheSoundSwitch) {
  WriteProgress("15\r\n0\r\n259\r\n");
  std::string fileAtStart;
  Look(1, [&] { fileAtStart = Progress(); });
  Play();
  EXPECT_EQ(fileAtStart, "15\r\n0\r\n0\r\n");
  EXPECT_EQ(Shouts().size(), 3u);
  for (const auto& tone : result.tones) EXPECT_TRUE(tone.hz == 20 || tone.hz == 0) << tone.hz;
}

// KELVOBHC drops the accents; KELVOEN says it in English, its lines as long and where the
// Czech ones stand.
TEST_F(TamperWarning, MouseButtonEndsItAsWellInEachEditionsWords) {
  const struct {
    const char* edition;
    std::string row11, row13, row20;
  } cases[] = {
      {"kelvobhc", "Ja vam dam podvadet, chatro mizerna!", "Dohrano = NIC", "HO.  HO.  HO."},
      {"kelvoen", "I'll teach you to cheat, you rabble!", "Won = NOTHING", "HA.  HA.  HA."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    UseEdition(c.edition);
    WriteProgress("15\r\n1\r\n3\r\n");
    Script("wait 6800\nclick left 100 100\n");
    std::string row11, row13, row20, after;
    Look(6700, [&] {
      row11 = Row(11);
      row13 = Row(13);
      row20 = Row(20);
    });
    Look(6900, [&] { after = Row(11); });
    Play();
    EXPECT_EQ(row11, std::string(19, ' ') + c.row11);
    EXPECT_EQ(row13, std::string(30, ' ') + c.row13);
    EXPECT_EQ(row20, std::string(30, ' ') + c.row20);
    // By then the hardware check has cleared the screen.
    EXPECT_EQ(after.find(c.row11), std::string::npos);
  }
}

// No place to save: the game runs on with the defaults, says nothing, creates nothing.
TEST_F(ProgressFileTest, UnwritableLocationIsSilent) {
  WriteFile(root / "plainfile", "x");
  for (const std::filesystem::path& place : {root / "missing" / "deeper", root / "plainfile"}) {
    options.configDir = place.string();
    Script("");
    std::string colour, screen;
    Look(kAfterReadMs, [&] {
      colour = State("crosshairColour");
      screen = replay::TextScreen();
    });
    Play();
    EXPECT_EQ(colour, "15") << place;
    EXPECT_EQ(screen.find("rror"), std::string::npos) << screen;
    EXPECT_FALSE(std::filesystem::exists(place / "kelvo.cfg")) << place;
    EXPECT_TRUE(result.warnings.empty());
  }
}

// A save that fails at any step, as on a full disk or past a quota, leaves the file as it was:
// the tamper rule's reset is then simply not saved, and nothing is said.
TEST_F(ProgressFileTest, AFailedSaveKeepsTheOldFile) {
  using platform::FileStep;
  const platform::FileFault faults[] = {{FileStep::kCreate, 1}, {FileStep::kWrite, 1},
                                        {FileStep::kWrite, 2},  {FileStep::kWrite, 3},
                                        {FileStep::kClose, 1},  {FileStep::kRename, 1}};
  for (const platform::FileFault& fault : faults) {
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(fault.step) << " #"
                                    << fault.nth);
    WriteProgress("7\r\n1\r\n3\r\n");
    options.fileFault = fault;
    Script("wait 7000\nkey Enter\n");
    std::string progress;
    Look(8000, [&] { progress = State("progress"); });
    Play();
    EXPECT_EQ(progress, "0");
    EXPECT_EQ(Progress(), "7\r\n1\r\n3\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(configDir),
                            std::filesystem::directory_iterator()),
              1);
  }
}

// A progress file that is no regular file would hang the start: it counts as missing, the
// defaults apply, and the thing itself is left alone.
TEST_F(ProgressFileTest, NoRegularFileCountsAsMissing) {
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path&);
  } cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(ProgressFile());
    c.make(ProgressFile());
    Script("");
    std::string colour, sound;
    Look(kAfterReadMs, [&] {
      colour = State("crosshairColour");
      sound = State("soundOn");
    });
    Play();
    EXPECT_EQ(colour, "15") << c.what;
    EXPECT_EQ(sound, "true") << c.what;
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(ProgressFile())))
        << c.what;
  }
}

}  // namespace
