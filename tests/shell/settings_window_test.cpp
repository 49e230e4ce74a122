// The settings window over the menu: which pixels of the colour squares take a click, the
// sound box, the explanations, and the menu's pixels and crosshair after it.
#include "shell/settings_window.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "support/edition.h"
#include "tests/shell/shell_screen_fixture.h"

namespace {

using SettingsTest = ShellScreenTest;

constexpr std::uint64_t kClickMs = 100;
constexpr std::uint64_t kKeyMs = 1000;

// The window spans (100, 200)-(431, 263); square i is painted over x 105 + 20i to 125 + 20i
// and rows 216 to 236, but its clickable rectangle covers rows 212 to 232.
TEST_F(SettingsTest, ClickableRectanglesAreTheSquaresColumnsFourRowsHigher) {
  const struct {
    int x, y;
    int colour;  // -1: nothing taken, the window stays open
  } cases[] = {
      {125, 220, 0},   // the column squares 0 and 1 share: the left one
      {126, 220, 1},   {105, 216, 0},   {104, 220, -1},  {425, 230, 15}, {426, 230, -1},
      {300, 212, 9},   // the title bar's last row is clickable
      {300, 211, -1},  {300, 232, 9},   {300, 233, -1},  // painted, not clickable
      {300, 234, -1},  {300, 236, -1},
  };
  for (const auto& c : cases) {
    StartMachine(384 * 1024);
    FreshRecord();
    game.crosshairColour = 7;
    CrosshairAt(600, 400);
    Click(kClickMs, c.x, c.y);
    Key(kKeyMs, 'x');
    RunSettings();
    if (c.colour < 0) {
      EXPECT_EQ(game.crosshairColour, 7) << c.x << ", " << c.y;
      EXPECT_GE(NowMs(), kKeyMs) << c.x << ", " << c.y;
    } else {
      EXPECT_EQ(game.crosshairColour, c.colour) << c.x << ", " << c.y;
      EXPECT_LT(NowMs(), kKeyMs) << c.x << ", " << c.y;
    }
  }
}

TEST_F(SettingsTest, WindowShowsTheSquaresTheHintAndTheSoundBox) {
  CrosshairAt(600, 400);
  const auto shown = ScreenAt(50);
  Key(100, 'x');
  RunSettings();
  const Screen& s = *shown;
  EXPECT_EQ(At(s, 100, 200), 15);
  EXPECT_EQ(At(s, 431, 263), 8);
  EXPECT_EQ(At(s, 102, 202), 1);  // the title bar
  EXPECT_GT(Count(s, 106, 204, 300, 211, 15), 50);
  for (int i = 0; i < 16; ++i) {
    // Twenty columns of each square show; the last square shows all 21.
    const int left = 105 + 20 * i;
    EXPECT_EQ(Count(s, left, 216, left + 19, 236, i), 20 * 21) << i;
  }
  EXPECT_EQ(Count(s, 425, 216, 425, 236, 15), 21);
  EXPECT_EQ(Count(s, 105, 237, 430, 239, 7), 326 * 3);  // grey between squares and box
  EXPECT_GT(Count(s, 105, 253, 385, 260, 0), 100);      // the hint in black
  EXPECT_EQ(At(s, 106, 241), 15);                       // the box, ticked: sound is on
  EXPECT_EQ(At(s, 107, 245), 0);
  EXPECT_GT(Count(s, 119, 241, 158, 248, 0), 20);       // "zvuky"
}

// Whether `s` shows `text` in `ink` on `paper` at (x, y) in the default font: the pixels there
// and one around equal those of the text drawn there afresh.
void ExpectTextAt(const Screen& s, int x, int y, const std::string& text, int ink, int paper) {
  SCOPED_TRACE(text);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  const int w = gfx::TextWidth(text);
  gfx::SetFillStyle(gfx::kSolidFill, paper);
  gfx::Bar(x - 1, y - 1, x + w, y + 8);
  gfx::SetColor(ink);
  gfx::OutTextXY(x, y, text);
  int wrong = 0;
  for (int py = y - 1; py <= y + 8; ++py) {
    for (int px = x - 1; px <= x + w; ++px) wrong += At(s, px, py) != gfx::GetPixel(px, py);
  }
  EXPECT_EQ(wrong, 0);
}

// In English the window keeps its size, and its title, hint and box's label stand where the
// Czech ones do.
TEST_F(SettingsTest, TheEnglishWindowKeepsItsSizeAndPlaces) {
  SetEdition(Edition::KelvoEn);
  CrosshairAt(600, 400);
  const auto shown = ScreenAt(50);
  Key(100, 'x');
  RunSettings();
  SetEdition(Edition::Kelvo);
  const Screen& s = *shown;
  EXPECT_EQ(At(s, 100, 200), 15);
  EXPECT_EQ(At(s, 431, 263), 8);
  EXPECT_EQ(At(s, 432, 263), At(Now(), 432, 263));
  ExpectTextAt(s, 106, 204, "Pick the crosshair colour:", 15, 1);
  ExpectTextAt(s, 105, 253, "(any key closes the window)", 0, 7);
  ExpectTextAt(s, 119, 241, "sound", 0, 7);
}

// The box flips the sound on each left click and leaves the window open; a key closes it,
// is consumed, and the menu's pixels come back with the crosshair, drawn where the pointer was
// last read, and no driver pointer.
TEST_F(SettingsTest, SoundBoxFlipsAndAKeyClosesWithTheMenuRestored) {
  PaintBackdrop();
  const Screen menu = Now();
  CrosshairAt(600, 400);
  Click(100, 110, 245);
  const auto once = ScreenAt(300);
  bool soundAfterOne = true;
  Host().At(300 * kMs, [&] { soundAfterOne = game.soundOn; });
  Click(400, 115, 250);  // the box's bottom-right pixel counts
  const auto twice = ScreenAt(600);
  Key(700, 'q');
  RunSettings();
  EXPECT_FALSE(soundAfterOne);
  EXPECT_EQ(At(*once, 107, 245), 15);  // the tick is gone
  EXPECT_EQ(At(*twice, 107, 245), 0);
  EXPECT_TRUE(game.soundOn);
  EXPECT_EQ(game.crosshairColour, 15);
  EXPECT_GE(NowMs(), 700u);
  EXPECT_FALSE(kbd::KeyPressed());
  EXPECT_FALSE(pointerShown);
  EXPECT_EQ(game.crosshairX, 115);
  EXPECT_EQ(game.crosshairY, 250);
  EXPECT_EQ(At(Now(), 130, 250), 15);
  RemoveCrosshair();
  EXPECT_TRUE(Now() == menu);
}

// A right click explains and leaves the window open; the key that ends the explanation closes
// the window too, since the popup leaves it waiting.
TEST_F(SettingsTest, RightClicksExplainAndLeaveTheChoiceOpen) {
  CrosshairAt(600, 400);
  Click(100, 300, 220, 2);
  const auto squareHelp = ScreenAt(300);
  Click(500, 110, 245, 2);
  const auto boxHelp = ScreenAt(700);
  Click(900, 110, 245, 1);  // ends the popup; the box is polled again in the next pass
  const auto open = ScreenAt(1200);
  Click(1300, 190, 225);    // colour 4
  RunSettings();
  // 62 characters: 526 by 26, centred on the pointer.
  EXPECT_EQ(At(*squareHelp, 37, 207), 14);
  EXPECT_EQ(At(*squareHelp, 42, 211), 6);
  EXPECT_GT(Count(*squareHelp, 52, 216, 547, 223, 15), 300);
  // 42 characters: 366 by 26 from (0, 232), pushed inside the screen.
  EXPECT_EQ(At(*boxHelp, 0, 232), 14);
  EXPECT_EQ(At(*boxHelp, 366, 258), 14);
  EXPECT_EQ(At(*open, 102, 202), 1);
  EXPECT_EQ(game.crosshairColour, 4);
  EXPECT_TRUE(game.soundOn);
  EXPECT_GE(NowMs(), 1300u);
}

}  // namespace
