// The start-up cheat played through whole runs: Ctrl+K typed during the logo screen waits for
// the question that offers to take the machine gun back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

using StartupCheatTest = GameRun;

// Ctrl+K during the logo, the pointer aside; the question is up well before kQuestionMs, the
// answer comes then.
constexpr std::uint64_t kQuestionMs = 7500;
constexpr std::uint64_t kAnswerMs = 7600;
const std::string kCheatScript = "mouse 600 450\n" + kMachineGunAsked;

// The speaker's changes from the answer on (the logo screen before it has tones of its own).
std::vector<platform::VirtualHost::ToneChange> TonesFromTheAnswer(const replay::ReplayResult& r) {
  std::vector<platform::VirtualHost::ToneChange> tones;
  for (const auto& tone : r.tones) {
    if (tone.atUs >= kAnswerMs * 1000) tones.push_back(tone);
  }
  return tones;
}

// Four lines, the longest of 31 characters (248 pixels): the window from (191, 205), 258 by
// 90, " Ano " at (242, 270) and " Ne  " at (353, 270), both 46 by 18.
void ExpectQuestion(const PaletteScreen& f) {
  ASSERT_EQ(f.Width(), 640);
  ASSERT_EQ(f.Height(), 480);
  EXPECT_EQ(f.At(191, 205), 15);
  EXPECT_EQ(f.At(191, 294), 15);
  EXPECT_EQ(f.At(448, 205), 15);
  EXPECT_EQ(f.At(449, 205), 8);
  EXPECT_EQ(f.At(191, 295), 8);
  EXPECT_EQ(f.At(449, 295), 8);
  EXPECT_EQ(f.At(190, 250), 0);  // the cleared graphics screen around it
  EXPECT_EQ(f.At(450, 250), 0);
  EXPECT_EQ(f.At(300, 296), 0);
  EXPECT_EQ(f.At(193, 207), 1);
  EXPECT_EQ(f.At(447, 217), 1);
  EXPECT_EQ(f.At(192, 206), 7);
  EXPECT_EQ(f.At(193, 218), 7);
  // "Dotaz:" in white in the title bar, from x 197, rows 209..216.
  EXPECT_GT(f.Count(197, 209, 244, 216, 15), 30);
  EXPECT_EQ(f.Count(193, 207, 447, 208, 15), 0);
  EXPECT_EQ(f.Count(245, 207, 447, 217, 15), 0);
  // Four lines of black text from x 196 at rows 225, 235, 245 and 255; nothing below them
  // but the buttons.
  for (int row = 225; row <= 255; row += 10) EXPECT_GT(f.Count(196, row, 444, row + 7, 0), 100);
  EXPECT_EQ(f.Count(192, 263, 448, 269, 0), 0);
  for (int x : {242, 353}) {
    EXPECT_EQ(f.At(x, 270), 15);
    EXPECT_EQ(f.At(x, 287), 15);
    EXPECT_EQ(f.At(x + 46, 270), 8);
    EXPECT_EQ(f.At(x, 288), 8);
    EXPECT_EQ(f.At(x + 46, 288), 8);
    EXPECT_EQ(f.At(x + 1, 271), 7);
    EXPECT_GT(f.Count(x + 3, 275, x + 43, 282, 0), 20);
  }
}

// "n" keeps the cheat: automatic fire for the run, and the low tone even with sound off.
TEST_F(StartupCheatTest, NoKeepsTheMachineGunWithTheLowToneWhateverTheSound) {
  WriteProgress("15\r\n0\r\n0\r\n");
  Script(kCheatScript + "key n\n");
  PaletteScreen question, after;
  std::string before, gun, sound, pointer;
  Look(kQuestionMs, [&] {
    question = PaletteScreen::Rendered();
    before = State("machineGun");
  });
  Look(kAnswerMs + 100, [&] { after = PaletteScreen::Rendered(); });
  Look(kAnswerMs + 600, [&] {
    gun = State("machineGun");
    sound = State("soundOn");
    pointer = State("pointerShown");
  });
  Play();
  ExpectQuestion(question);
  EXPECT_EQ(before, "false");
  EXPECT_EQ(gun, "true");
  EXPECT_EQ(sound, "false");
  EXPECT_EQ(pointer, "false");
  // The window is gone while the tone sounds.
  EXPECT_EQ(after.Count(191, 205, 449, 295, 7), 0);

  const auto tones = TonesFromTheAnswer(result);
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 40);
  EXPECT_LT(tones[0].atUs, (kAnswerMs + 5) * 1000);
  EXPECT_EQ(tones[1].hz, 0);
  EXPECT_EQ(tones[1].atUs - tones[0].atUs, 500'000u);
}

// "a" takes it back: the popup centred on (320, 240), no automatic fire, no tone.
TEST_F(StartupCheatTest, YesWithdrawsItWithThePopup) {
  WriteProgress("15\r\n1\r\n0\r\n");
  Script(kCheatScript + "key a\nwait 200\nkey x\n");
  PaletteScreen question, popup;
  std::string gunDuringPopup, gun, pointer;
  Look(kQuestionMs, [&] { question = PaletteScreen::Rendered(); });
  Look(kAnswerMs + 100, [&] {
    popup = PaletteScreen::Rendered();
    gunDuringPopup = State("machineGun");
  });
  Look(kAnswerMs + 400, [&] {
    gun = State("machineGun");
    pointer = State("pointerShown");
  });
  Play();
  ExpectQuestion(question);
  // 28 characters: 254 by 26 from (193, 227), yellow border, brown inside, white text.
  EXPECT_EQ(popup.At(193, 227), 14);
  EXPECT_EQ(popup.At(447, 253), 14);
  EXPECT_EQ(popup.At(192, 227), 0);
  EXPECT_EQ(popup.At(448, 253), 0);
  EXPECT_EQ(popup.At(198, 231), 6);
  EXPECT_EQ(popup.At(442, 249), 6);
  EXPECT_GT(popup.Count(208, 236, 431, 243, 15), 100);
  EXPECT_EQ(popup.Count(191, 205, 449, 226, 7), 0);  // the question is closed
  EXPECT_EQ(gunDuringPopup, "false");
  EXPECT_EQ(gun, "false");
  EXPECT_EQ(pointer, "false");
  EXPECT_TRUE(TonesFromTheAnswer(result).empty());
}

}  // namespace
