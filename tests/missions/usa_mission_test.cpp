// The palace's victory and what cheating does to it in each edition: with the machine gun the
// verdict, then the end of the program in KELVO and KELVOEN and a victory that does not count
// in KELVOBHC; after the menu's cheat the verdict and the end in every edition.
#include "missions/usa_mission.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/program_end.h"
#include "sprites/game_state.h"
#include "support/edition.h"
#include "support/progress_file.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

class PalaceVictoryTest : public ToolkitTest {
 protected:
  void TearDown() override {
    SetEdition(Edition::Kelvo);
    ToolkitTest::TearDown();
  }
};

TEST_F(PalaceVictoryTest, CheatingEndsTheProgramOrTheVictoryAsTheEditionSays) {
  const struct {
    const char* name;
    Edition edition;
    bool machineGun;
    std::uint8_t progress;
    bool ends, counts;
  } cases[] = {
      {"fair", Edition::Kelvo, false, kIraqWon, false, true},
      {"fair in English", Edition::KelvoEn, false, kIraqWon, false, true},
      {"machine gun", Edition::Kelvo, true, kIraqWon, true, false},
      {"machine gun, plain", Edition::KelvoBhc, true, kIraqWon, false, false},
      {"machine gun in English", Edition::KelvoEn, true, kIraqWon, true, false},
      {"menu cheat, plain", Edition::KelvoBhc, false, kAllOpened, true, false},
      {"menu cheat in English", Edition::KelvoEn, false, kAllOpened, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    SetEdition(c.edition);
    game.machineGun = c.machineGun;
    game.progress = c.progress;
    // The verdict's dialog or popup waits for its key.
    const std::uint64_t nowMs = Host().NowUs() / kMs;
    Key(nowMs + 100, kbd::kEnter);
    bool returned = false;
    bool counts = false;
    const int code = platform::RunProgram([&] {
      counts = PalaceVictoryCounts();
      returned = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(!returned, c.ends);
    EXPECT_EQ(counts, c.counts);
    while (kbd::KeyPressed()) kbd::ReadKey();
  }
}

}  // namespace
