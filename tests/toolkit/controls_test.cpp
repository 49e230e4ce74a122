#include "toolkit/controls.h"

#include "toolkit_fixture.h"

namespace {

using ControlsTest = ToolkitTest;

TEST_F(ControlsTest, ButtonSizeFollowsCaptionAndMargin) {
  struct Case {
    std::string caption;
    std::uint8_t margin;
    std::uint16_t width, height;
  };
  const Case cases[] = {
      {"   OK   ", 2, 70, 18}, {" Ano ", 2, 46, 18}, {" Ne  ", 2, 46, 18},
      {" OK ", 1, 38, 16},     {"Zrus", 1, 38, 16},  {"  Start  ", 4, 78, 22},
      {"", 0, 6, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.caption + "' margin " + std::to_string(c.margin));
    PushButton button;
    ButtonInit(30, 40, c.caption, c.margin, button);
    EXPECT_EQ(button.X, 30);
    EXPECT_EQ(button.Y, 40);
    EXPECT_EQ(button.Width, c.width);
    EXPECT_EQ(button.Height, c.height);
    EXPECT_EQ(button.Margin, c.margin);
    EXPECT_EQ(button.Caption, c.caption);
  }
}

// Raised: white left and top with the top-left corner, dark grey elsewhere. Pressed: the other
// way round, so only the top-left corner is dark grey.
void ExpectBevel(const Screen& s, const PushButton& b, int topLeft, int bottomRight) {
  const int r = b.X + b.Width, bottom = b.Y + b.Height;
  EXPECT_EQ(At(s, b.X, b.Y), topLeft);
  EXPECT_EQ(At(s, b.X, b.Y + 5), topLeft);
  EXPECT_EQ(At(s, b.X + 5, b.Y), topLeft);
  EXPECT_EQ(At(s, r, b.Y), bottomRight);
  EXPECT_EQ(At(s, b.X, bottom), bottomRight);
  EXPECT_EQ(At(s, r, bottom), bottomRight);
  EXPECT_EQ(At(s, r, b.Y + 5), bottomRight);
  EXPECT_EQ(At(s, b.X + 5, bottom), bottomRight);
}

TEST_F(ControlsTest, ButtonDrawsGreyFaceCaptionAndRaisedBevel) {
  PushButton button;
  ButtonInit(100, 100, " OK ", 1, button);
  const Screen s = Now();
  ExpectBevel(s, button, 15, 8);
  EXPECT_EQ(At(s, 101, 101), 7);
  EXPECT_EQ(At(s, 137, 115), 7);
  EXPECT_EQ(gfx::GetColor(), 8);
  // The caption's black pixels start at (X + 3, Y + 3 + Margin) and are 8 rows high.
  int black = 0;
  for (int y = 101; y < 116; ++y) {
    for (int x = 101; x < 138; ++x) {
      if (At(s, x, y) != 0) continue;
      ++black;
      EXPECT_GE(x, 103 + 8);  // the leading blank
      EXPECT_GE(y, 104);
      EXPECT_LE(y, 111);
    }
  }
  EXPECT_GT(black, 10);
}

// Pressed on the button, moved off it and released there: the click still counts. The bevel
// shows pressed while the button is held, and raised again afterwards.
TEST_F(ControlsTest, ButtonReportsAClickReleasedOffTheButton) {
  PushButton button;
  ButtonInit(100, 100, " OK ", 1, button);
  Pointer(10, 110, 105, 1);
  Pointer(30, 400, 300, 1);
  auto held = ScreenAt(40);
  Pointer(60, 400, 300, 0);
  WaitForInput();
  EXPECT_EQ(ButtonPoll(button), 1);
  ExpectBevel(*held, button, 8, 15);
  EXPECT_EQ(At(*held, 101, 101), 7);
  ExpectBevel(Now(), button, 15, 8);
  EXPECT_EQ(mouseButton, 0);
}

TEST_F(ControlsTest, ButtonPollCodesAndTheKeyboardBuffer) {
  PushButton button;
  ButtonInit(100, 100, " OK ", 1, button);

  // No button down: 0, nothing waited for, keys left alone.
  kbd::PushChar('k');
  MouseRead();
  EXPECT_EQ(ButtonPoll(button), 0);
  EXPECT_TRUE(kbd::KeyPressed());

  EXPECT_EQ(kbd::ReadKey(), 'k');

  // A right click presses it too and reports 2; the key waiting with it is thrown away.
  Click(10, 138, 116, 2);
  Key(10, 'm');
  WaitForInput();
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(ButtonPoll(button), 2);
  EXPECT_FALSE(kbd::KeyPressed());

  // Middle and left together read as middle. One pixel beyond the corner misses.
  Click(100, 100, 100, 5);
  WaitForInput();
  EXPECT_EQ(ButtonPoll(button), 4);
  Click(200, 139, 116, 1);
  WaitForInput();
  EXPECT_EQ(ButtonPoll(button), 0);
}

TEST_F(ControlsTest, OfTwoOverlappingControlsTheFirstPolledTakesTheClick) {
  PushButton first, second;
  ButtonInit(100, 100, "first", 1, first);
  ButtonInit(110, 105, "second", 1, second);
  Click(10, 120, 108, 1);
  WaitForInput();
  EXPECT_EQ(ButtonPoll(first), 1);
  EXPECT_EQ(ButtonPoll(second), 0);
}

TEST_F(ControlsTest, HotAreaCountsItsEdgesOnly) {
  HotArea area;
  HotAreaInit(10, 20, 30, 40, area);
  EXPECT_EQ(area.Left, 10);
  EXPECT_EQ(area.Top, 20);
  EXPECT_EQ(area.Right, 30);
  EXPECT_EQ(area.Bottom, 40);
  const Screen untouched = Now();

  struct Case {
    int x, y, buttons;
    std::uint8_t code;
  };
  const Case cases[] = {{30, 40, 1, 1}, {10, 20, 2, 2}, {31, 40, 1, 0}, {30, 41, 1, 0},
                        {9, 20, 4, 0},  {20, 30, 4, 4}};
  std::uint64_t t = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Click(t, c.x, c.y, c.buttons);
    WaitForInput();
    EXPECT_EQ(HotAreaPoll(area), c.code);
    WaitForRelease();
    t += 100;
  }
  MouseRead();
  EXPECT_EQ(HotAreaPoll(area), 0);
  EXPECT_EQ(Now(), untouched);
}

void ExpectCheckBox(const Screen& s, int x, int y, bool ticked) {
  // Sunken: dark grey left and top (with both top corners and the bottom-left one), light grey
  // right and bottom.
  EXPECT_EQ(At(s, x, y), 8);
  EXPECT_EQ(At(s, x + 10, y), 8);
  EXPECT_EQ(At(s, x, y + 10), 8);
  EXPECT_EQ(At(s, x, y + 5), 8);
  EXPECT_EQ(At(s, x + 5, y), 8);
  EXPECT_EQ(At(s, x + 10, y + 1), 7);
  EXPECT_EQ(At(s, x + 10, y + 10), 7);
  EXPECT_EQ(At(s, x + 1, y + 10), 7);
  EXPECT_EQ(At(s, x + 1, y + 1), 15);
  EXPECT_EQ(At(s, x + 9, y + 9), 15);
  const int tick = ticked ? 0 : 15;
  EXPECT_EQ(At(s, x + 2, y + 5), tick);
  EXPECT_EQ(At(s, x + 4, y + 8), tick);
  EXPECT_EQ(At(s, x + 6, y + 5), tick);
  EXPECT_EQ(At(s, x + 8, y + 2), tick);
  EXPECT_EQ(At(s, x + 2, y + 2), 15);
}

TEST_F(ControlsTest, CheckBoxDrawsBoxTickAndLabel) {
  gfx::SetFillStyle(gfx::kSolidFill, 3);
  gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
  CheckBox box;
  MouseShow();
  CheckBoxInit(200, 150, "Zvuk", true, box);
  EXPECT_TRUE(pointerShown);
  EXPECT_TRUE(box.Ticked);
  const Screen s = Now();
  ExpectCheckBox(s, 200, 150, true);
  // The label in black from (X + 14, Y + 1), 8 rows high.
  int black = 0;
  for (int y = 140; y < 170; ++y) {
    for (int x = 211; x < 260; ++x) {
      if (At(s, x, y) != 0) continue;
      ++black;
      EXPECT_GE(x, 214);
      EXPECT_GE(y, 151);
      EXPECT_LE(y, 158);
    }
  }
  EXPECT_GT(black, 10);

  MouseHide();
  CheckBox plain;
  CheckBoxInit(300, 300, std::string(80, 'L'), false, plain);
  EXPECT_EQ(plain.Label, std::string(70, 'L'));
  EXPECT_FALSE(pointerShown);
  ExpectCheckBox(Now(), 300, 300, false);
}

TEST_F(ControlsTest, CheckBoxFlipsOnALeftClickOnTheBoxOnly) {
  CheckBox box;
  CheckBoxInit(200, 150, "Zvuk", false, box);
  const Screen unticked = Now();

  struct Case {
    int x, y, buttons;
    std::uint8_t code;
    bool ticked;
  };
  const Case cases[] = {
      {210, 160, 1, 1, true},   // the border's corner pixel counts
      {220, 155, 1, 0, true},   // the label does not
      {205, 155, 4, 4, true},   // middle: reported, tick kept
      {205, 155, 2, 2, true},   // right: the same
      {200, 150, 1, 1, false},
  };
  std::uint64_t t = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " buttons " +
                 std::to_string(c.buttons));
    Click(t, c.x, c.y, c.buttons);
    WaitForInput();
    EXPECT_EQ(CheckBoxPoll(box), c.code);
    EXPECT_EQ(box.Ticked, c.ticked);
    ExpectCheckBox(Now(), 200, 150, c.ticked);
    if (c.code == 1) {
      EXPECT_TRUE(pointerShown);
    }
    WaitForRelease();
    t += 100;
  }
  EXPECT_EQ(Now(), unticked);
}

}  // namespace
