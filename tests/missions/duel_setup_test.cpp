// The duel's set-up screen: what starts the duel, what ends the program, the check boxes with
// their explanations, the help, and a missing picture.
#include "missions/duel_setup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "tests/missions/duel_fixture.h"

namespace {

class DuelSetupTest : public DuelTest {
 public:
  static constexpr int kUsBoxX = 145, kIraqBoxX = 445, kBoxY = 385;
  static constexpr int kStartX = 300, kStartY = 390;

  // Input at times counted from `base`.
  void KeyAt(std::uint64_t ms, kbd::Keystroke key) { Key(base + ms, key); }
  void KeyAt(std::uint64_t ms, std::uint8_t ch) { Key(base + ms, ch); }
  void ClickAt(std::uint64_t ms, int x, int y, int buttons = 1) { Click(base + ms, x, y, buttons); }

  std::uint64_t base = 0;
};

// Space or a left click on START starts; F1 shows the help and then the screen waits again;
// a left click on a box flips its side, a right click explains it and flips nothing (the
// popup closes on the next click or key, which then counts as usual). Escape, a letter and
// any extended key but F1 end the program at once.
TEST_F(DuelSetupTest, KeysAndClicksStartEndOrChoose) {
  const struct {
    const char* name;
    std::function<void(DuelSetupTest&)> input;
    bool ends, usHuman, iraqHuman;
  } cases[] = {
      {"space", [](DuelSetupTest& t) { t.KeyAt(100, kbd::kSpace); }, false, true, true},
      {"start", [](DuelSetupTest& t) { t.ClickAt(100, kStartX, kStartY); }, false, true, true},
      {"escape", [](DuelSetupTest& t) { t.KeyAt(100, kbd::kEsc); }, true, true, true},
      {"letter", [](DuelSetupTest& t) { t.KeyAt(100, 'a'); }, true, true, true},
      {"F2", [](DuelSetupTest& t) { t.KeyAt(100, kbd::ExtendedKey(kbd::kF2)); }, true, true, true},
      {"Alt+F4", [](DuelSetupTest& t) { t.KeyAt(100, kbd::ExtendedKey(kbd::kAltF4)); }, true, true,
       true},
      {"F1 then space",
       [](DuelSetupTest& t) {
         t.KeyAt(100, kF1Key);
         t.KeyAt(400, kbd::kEnter);
         t.KeyAt(700, kbd::kSpace);
       },
       false, true, true},
      {"both boxes",
       [](DuelSetupTest& t) {
         t.ClickAt(100, kUsBoxX, kBoxY);
         t.ClickAt(300, kIraqBoxX, kBoxY);
         t.ClickAt(500, kUsBoxX, kBoxY);
         t.KeyAt(700, kbd::kSpace);
       },
       false, true, false},
      {"right clicks",
       [](DuelSetupTest& t) {
         t.ClickAt(100, kUsBoxX, kBoxY, 2);
         t.ClickAt(300, 10, 470);
         t.ClickAt(500, kIraqBoxX, kBoxY, 2);
         t.ClickAt(700, 10, 470);
         t.ClickAt(900, kStartX, kStartY, 2);
         t.ClickAt(1100, 10, 470);
         t.KeyAt(1300, kbd::kSpace);
       },
       false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRecord();
    base = NowMs();
    c.input(*this);
    EXPECT_EQ(EndsTheProgram([] { RunDuelSetup(); }), c.ends);
    EXPECT_EQ(game.usHuman, c.usHuman);
    EXPECT_EQ(game.iraqHuman, c.iraqHuman);
    EXPECT_EQ(game.usHumanBox.Ticked, c.usHuman);
    EXPECT_EQ(game.iraqHumanBox.Ticked, c.iraqHuman);
    if (!c.ends) {
      EXPECT_FALSE(pointerShown);
    }
    while (kbd::KeyPressed()) kbd::ReadKey();
  }
}

// Without its picture the screen says so in the picture's place and waits; the panel comes
// once a click or a key has answered, and the set-up goes on. The answering key is thrown away
// with the others before the set-up reads keys: even a letter does not end the program.
TEST_F(DuelSetupTest, AMissingPictureIsReportedAndTheSetUpGoesOn) {
  std::filesystem::remove(dir_ / "dmintro.ouu");
  const struct {
    const char* name;
    bool click;
  } cases[] = {{"click", true}, {"letter", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRecord();
    base = NowMs();
    const auto asking = ScreenAt(base + 100);
    if (c.click) {
      ClickAt(200, 10, 100);
    } else {
      KeyAt(200, 'x');
    }
    const auto answered = ScreenAt(base + 400);
    KeyAt(500, kbd::kSpace);
    EXPECT_FALSE(EndsTheProgram([] { RunDuelSetup(); }));
    EXPECT_FALSE(kbd::KeyPressed());

    // The message in light grey from row 191 on, over the black of the missing picture.
    int lit = 0;
    for (int x = 20; x < gfx::kWidth; ++x) {
      for (int y = 191; y < 199; ++y) lit += At(*asking, x, y) == gfx::kLightGrey;
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(At(*asking, 320, 300), gfx::kBlack);
    EXPECT_EQ(At(*asking, 5, 400), gfx::kBlack) << "no panel while the message waits";
    EXPECT_EQ(At(*answered, 5, 400), gfx::kGreen) << "the panel after the answer";
    EXPECT_EQ(At(*answered, 25, 195), At(*asking, 25, 195)) << "the message stays";
  }
}

}  // namespace
