// The start-up cheat played through whole runs: Ctrl+K typed during the logo screen waits for
// the question that offers to take the machine gun back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/rendered_frame.h"
#include "platform/host/screen.h"
#include "tests/shell/game_run.h"

namespace {

using StartupCheatTest = GameRun;

// Ctrl+K during the logo; the question is up well before kQuestionMs, the answer comes then.
constexpr std::uint64_t kQuestionMs = 7500;
constexpr std::uint64_t kAnswerMs = 7600;
const std::string kCheatScript =
    "mouse 600 450\nwait 3000\nkey Ctrl+K\nwait 4600\n";  // the script's clock at kAnswerMs

int Colour(const platform::Frame& frame, int x, int y) {
  const std::uint32_t rgb = frame.rgb[y * frame.width + x];
  for (int c = 0; c < 16; ++c) {
    if (platform::kPalette[c] == rgb) return c;
  }
  return -1;
}

// The speaker's changes from the answer on (the logo screen before it has tones of its own).
std::vector<platform::VirtualHost::ToneChange> TonesFromTheAnswer(const replay::ReplayResult& r) {
  std::vector<platform::VirtualHost::ToneChange> tones;
  for (const auto& tone : r.tones) {
    if (tone.atUs >= kAnswerMs * 1000) tones.push_back(tone);
  }
  return tones;
}

int CountColour(const platform::Frame& frame, int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += Colour(frame, x, y) == colour;
  }
  return count;
}

// Four lines, the longest of 31 characters (248 pixels): the window from (191, 205), 258 by
// 90, " Ano " at (242, 270) and " Ne  " at (353, 270), both 46 by 18.
void ExpectQuestion(const platform::Frame& f) {
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 480);
  EXPECT_EQ(Colour(f, 191, 205), 15);
  EXPECT_EQ(Colour(f, 191, 294), 15);
  EXPECT_EQ(Colour(f, 448, 205), 15);
  EXPECT_EQ(Colour(f, 449, 205), 8);
  EXPECT_EQ(Colour(f, 191, 295), 8);
  EXPECT_EQ(Colour(f, 449, 295), 8);
  EXPECT_EQ(Colour(f, 190, 250), 0);  // the cleared graphics screen around it
  EXPECT_EQ(Colour(f, 450, 250), 0);
  EXPECT_EQ(Colour(f, 300, 296), 0);
  EXPECT_EQ(Colour(f, 193, 207), 1);
  EXPECT_EQ(Colour(f, 447, 217), 1);
  EXPECT_EQ(Colour(f, 192, 206), 7);
  EXPECT_EQ(Colour(f, 193, 218), 7);
  // "Dotaz:" in white in the title bar, from x 197, rows 209..216.
  EXPECT_GT(CountColour(f, 197, 209, 244, 216, 15), 30);
  EXPECT_EQ(CountColour(f, 193, 207, 447, 208, 15), 0);
  EXPECT_EQ(CountColour(f, 245, 207, 447, 217, 15), 0);
  // Four lines of black text from x 196 at rows 225, 235, 245 and 255; nothing below them
  // but the buttons.
  for (int row = 225; row <= 255; row += 10) EXPECT_GT(CountColour(f, 196, row, 444, row + 7, 0), 100);
  EXPECT_EQ(CountColour(f, 192, 263, 448, 269, 0), 0);
  for (int x : {242, 353}) {
    EXPECT_EQ(Colour(f, x, 270), 15);
    EXPECT_EQ(Colour(f, x, 287), 15);
    EXPECT_EQ(Colour(f, x + 46, 270), 8);
    EXPECT_EQ(Colour(f, x, 288), 8);
    EXPECT_EQ(Colour(f, x + 46, 288), 8);
    EXPECT_EQ(Colour(f, x + 1, 271), 7);
    EXPECT_GT(CountColour(f, x + 3, 275, x + 43, 282, 0), 20);
  }
}

// "n" keeps the cheat: automatic fire for the run, and the low tone even with sound off.
TEST_F(StartupCheatTest, NoKeepsTheMachineGunWithTheLowToneWhateverTheSound) {
  WriteProgress("15\r\n0\r\n0\r\n");
  Script(kCheatScript + "key n\n");
  platform::Frame question, after;
  std::string before, gun, sound, pointer;
  Look(kQuestionMs, [&] {
    platform::RenderFrame(question, false);
    before = State("machineGun");
  });
  Look(kAnswerMs + 100, [&] { platform::RenderFrame(after, false); });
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
  EXPECT_EQ(CountColour(after, 191, 205, 449, 295, 7), 0);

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
  platform::Frame question, popup;
  std::string gunDuringPopup, gun, pointer;
  Look(kQuestionMs, [&] { platform::RenderFrame(question, false); });
  Look(kAnswerMs + 100, [&] {
    platform::RenderFrame(popup, false);
    gunDuringPopup = State("machineGun");
  });
  Look(kAnswerMs + 400, [&] {
    gun = State("machineGun");
    pointer = State("pointerShown");
  });
  Play();
  ExpectQuestion(question);
  // 28 characters: 254 by 26 from (193, 227), yellow border, brown inside, white text.
  EXPECT_EQ(Colour(popup, 193, 227), 14);
  EXPECT_EQ(Colour(popup, 447, 253), 14);
  EXPECT_EQ(Colour(popup, 192, 227), 0);
  EXPECT_EQ(Colour(popup, 448, 253), 0);
  EXPECT_EQ(Colour(popup, 198, 231), 6);
  EXPECT_EQ(Colour(popup, 442, 249), 6);
  EXPECT_GT(CountColour(popup, 208, 236, 431, 243, 15), 100);
  EXPECT_EQ(CountColour(popup, 191, 205, 449, 226, 7), 0);  // the question is closed
  EXPECT_EQ(gunDuringPopup, "false");
  EXPECT_EQ(gun, "false");
  EXPECT_EQ(pointer, "false");
  EXPECT_TRUE(TonesFromTheAnswer(result).empty());
}

}  // namespace
