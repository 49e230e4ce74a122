// A person's turn and the turn loop: the keys and their limits, the aim line following them,
// Space and nothing else throwing, the help and the redraw, Alt+F4, and the doping's lives
// showing from the next turn.
#include "missions/duel_turns.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "missions/duel_battlefield.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "sprites/grenade_throw.h"
#include "support/text_boxes.h"
#include "tests/missions/duel_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr kbd::Keystroke kUpKey = kbd::ExtendedKey(kbd::kUp);
constexpr kbd::Keystroke kDownKey = kbd::ExtendedKey(kbd::kDown);
constexpr kbd::Keystroke kSpaceKey = kbd::CharKey(kbd::kSpace);

class DuelTurnsTest : public DuelTest {
 protected:
  // A fresh battlefield with the given side to move; both sides persons.
  void Battlefield(bool usToMove) {
    rnd::SetSeed(11);
    StartDuel();
    game.usTurn = usToMove;
  }

  // A lives box as the display draws it, in the default font at size 2.
  static std::vector<int> Drawn(int x, int text, int box, const char* lives) {
    gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
    TextBox(static_cast<std::int16_t>(x), kLivesY, text, box, lives);
    gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
    return LivesBox(x);
  }

  // The screen's lives box of a side as it stands (17×17 pixels from its corner).
  static std::vector<int> LivesBox(int x) {
    const Screen s = Now();
    std::vector<int> box;
    for (int y = 4; y <= 20; ++y) {
      for (int i = x; i <= x + 16; ++i) box.push_back(At(s, i, y));
    }
    return box;
  }
};

// From the start values: the US angle climbs to 1.60 in 32 Left presses and stops there, never
// goes below 0; the Iraqi angle from π comes down to π − 1.60 in 32 Right presses and never
// passes π; the strength stops at 150 and at 0. A plain key does nothing.
TEST_F(DuelTurnsTest, KeysChangeTheAimWithinTheirLimits) {
  const struct {
    bool us;
    kbd::Keystroke key;
    int presses;
    double angle;
    int power;
  } cases[] = {
      {true, kLeftKey, 31, 1.55, 30},
      {true, kLeftKey, 32, 1.60, 30},
      {true, kLeftKey, 40, 1.60, 30},
      {true, kRightKey, 3, 0, 30},
      {false, kRightKey, 32, kPi - 1.60, 30},
      {false, kRightKey, 33, kPi - 1.60, 30},
      {false, kLeftKey, 2, kPi, 30},
      {true, kUpKey, 119, 0, 149},
      {true, kUpKey, 125, 0, 150},
      {false, kDownKey, 29, kPi, 1},
      {false, kDownKey, 35, kPi, 0},
      {true, kbd::CharKey('x'), 5, 0, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.us << ' ' << int{c.key.Scan} << 'x' << c.presses);
    Battlefield(c.us);
    std::vector<kbd::Keystroke> strokes(c.presses, c.key);
    strokes.push_back(kSpaceKey);
    Keys(NowMs() + 20, strokes);
    PlayPersonTurn();
    EXPECT_NEAR(c.us ? game.usAngle : game.iraqAngle, c.angle, 1e-9);
    EXPECT_EQ(c.us ? game.usPower : game.iraqPower, c.power);
    // The other side's aim stays as it was.
    EXPECT_EQ(c.us ? game.iraqAngle : game.usAngle, c.us ? kPi : 0);
  }
}

// Each extended key erases the line, acts, and draws it again; it never throws, not even one
// with the code of Space. Space erases the line and throws.
TEST_F(DuelTurnsTest, OnlyAPlainSpaceThrows) {
  Battlefield(true);
  const std::uint64_t t = NowMs();
  Keys(t + 20, {kLeftKey, kbd::ExtendedKey(kbd::kSpace), kLeftKey});
  auto aimed = ScreenAt(t + 200);
  int flownBySpace = -1;
  Host().At((t + 200) * kMs, [&] { flownBySpace = game.grenadeY; });
  Key(t + 300, kSpaceKey);
  PlayPersonTurn();
  EXPECT_EQ(flownBySpace, 0) << "thrown on the extended key";
  // Two steps up: from (66, 370) towards nearest(cos 0.1 · 30) = 30, nearest(sin 0.1 · 30) = 3.
  EXPECT_EQ(At(*aimed, 96, 367), 15);
  EXPECT_EQ(At(*aimed, 96, 370), 3) << "the first line erased";
  EXPECT_NE(game.grenadeX, 0);
  EXPECT_EQ(At(Now(), 96, 367), 3) << "the line erased for the throw";
}

// F1 shows the keys, the arrows as the font's glyphs 27, 26 and 24, 25; F5 puts back the
// leaders and the wind that craters had wiped. Neither changes the aim, and the aim line is
// drawn again after each.
TEST_F(DuelTurnsTest, HelpAndRedrawLeaveTheAim) {
  Battlefield(true);
  const Screen fresh = Now();
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kCyan);
  gfx::Bar(6, 345, 65, 404);
  gfx::Bar(600, 360, 637, 404);
  gfx::Bar(290, 1, 330, 20);
  const std::uint64_t t = NowMs();
  Key(t + 20, kF1Key);
  const auto help = ScreenAt(t + 200);
  Key(t + 300, kEnterKey);
  Key(t + 400, kbd::ExtendedKey(kbd::kF5));
  const auto redrawn = ScreenAt(t + 500);
  Key(t + 600, kSpaceKey);
  bool helpOpen = false;
  Host().At((t + 200) * kMs, [&] { helpOpen = pointerShown; });
  PlayPersonTurn();

  EXPECT_TRUE(helpOpen) << "the pointer shows with the help";
  for (const auto& [x1, y1, x2, y2] :
       {std::array{6, 345, 65, 404}, std::array{578, 345, 637, 404}, std::array{290, 1, 330, 20}}) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        // The aim line crosses the US president's hand; the line is checked below.
        if (At(*redrawn, x, y) == 15 && At(fresh, x, y) != 15) continue;
        ASSERT_EQ(At(*redrawn, x, y), At(fresh, x, y)) << x << ',' << y;
      }
    }
  }
  EXPECT_EQ(At(*redrawn, 95, 370), 15) << "the aim line again";
  EXPECT_EQ(game.usAngle, 0);
  EXPECT_EQ(game.usPower, 30);

  // The window is centred on its longest line, so its second and third lines start at (188,
  // 230) and (188, 240): compared with the glyphs drawn alone in black on the window's grey.
  const std::string arrows[] = {std::string{27, ',', 26}, std::string{24, ',', 25}};
  for (int i = 0; i < 2; ++i) {
    const int y = 230 + 10 * i;
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kLightGrey);
    gfx::Bar(180, y - 2, 260, y + 10);
    gfx::SetColor(gfx::kBlack);
    gfx::OutTextXY(188, y, arrows[i]);
    const Screen expected = Now();
    int inked = 0, differing = 0;
    for (int dy = 0; dy < 8; ++dy) {
      for (int x = 188; x < 188 + 24; ++x) {
        differing += (At(*help, x, y + dy) == 0) != (At(expected, x, y + dy) == 0);
        inked += At(expected, x, y + dy) == 0;
      }
    }
    EXPECT_EQ(differing, 0) << "line " << i + 2;
    EXPECT_GT(inked, 10) << "line " << i + 2;
  }
}

TEST_F(DuelTurnsTest, AltF4EndsTheProgramDuringATurn) {
  Battlefield(false);
  Key(NowMs() + 20, kbd::ExtendedKey(kbd::kAltF4));
  EXPECT_TRUE(EndsTheProgram([] { PlayPersonTurn(); }));
  EXPECT_EQ(game.grenadeX, 0);
}

// Alt+J and yes: both counters read 5 at once, with the 30 Hz tone of 500 ms even with sound
// off, while the display keeps 3 until the next turn shows 5 for both. No: "No proto." and
// the lives stay. A following duel starts with 3 again.
TEST_F(DuelTurnsTest, DopingGivesBothFiveLivesShownFromTheNextTurn) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    FreshRecord();
    game.soundOn = false;
    game.iraqHuman = false;
    Battlefield(true);
    const std::uint64_t t = NowMs();
    Key(t + 20, kbd::ExtendedKey(kbd::kAltJ));
    Key(t + 300, yes ? 'a' : 'n');
    Key(t + 2000, kSpaceKey);
    std::vector<int> duringUs, duringIraq;
    std::uint8_t livesDuring = 0;
    Host().At((t + 1500) * kMs, [&] {
      duringUs = LivesBox(kUsLivesX);
      duringIraq = LivesBox(kIraqLivesX);
      livesDuring = game.iraqLives;
    });
    const std::size_t tones = Host().Tones().size();
    PlayDuelTurn();
    EXPECT_EQ(livesDuring, yes ? 5 : 3);
    EXPECT_FALSE(pointerShown);
    // The tones of the doping alone: the throw has no sound.
    std::vector<int> hz;
    for (std::size_t i = tones; i < Host().Tones().size(); ++i) hz.push_back(Host().Tones()[i].hz);
    if (yes) {
      ASSERT_EQ(hz, (std::vector<int>{30, 0}));
      EXPECT_EQ(Host().Tones()[tones + 1].atUs - Host().Tones()[tones].atUs, 500 * kMs);
    } else {
      EXPECT_TRUE(hz.empty());
    }
    // The Iraqi leader's turn (the computer's) shows the new counters.
    PlayDuelTurn();
    const std::vector<int> shownUs = LivesBox(kUsLivesX), shownIraq = LivesBox(kIraqLivesX);
    const char* lives = yes ? "5" : "3";
    EXPECT_EQ(duringUs, Drawn(kUsLivesX, gfx::kYellow, gfx::kLightRed, "3"));
    EXPECT_EQ(duringIraq, Drawn(kIraqLivesX, gfx::kBlack, gfx::kCyan, "3"))
        << "the display waits for the next turn";
    EXPECT_EQ(shownUs, Drawn(kUsLivesX, gfx::kBlack, gfx::kCyan, lives));
    EXPECT_EQ(shownIraq, Drawn(kIraqLivesX, gfx::kYellow, gfx::kLightRed, lives));
    StartDuel();
    EXPECT_EQ(game.usLives, 3);
    EXPECT_EQ(game.iraqLives, 3);
  }
}

}  // namespace
