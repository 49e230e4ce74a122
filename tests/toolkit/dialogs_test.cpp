#include "toolkit/dialogs.h"

#include "platform/codepage.h"
#include "support/edition.h"
#include "toolkit_fixture.h"

namespace {

class DialogsTest : public ToolkitTest {
 protected:
  void TearDown() override {
    SetEdition(Edition::Kelvo);
    ToolkitTest::TearDown();
  }
};

// A window's frame: white top-left corner, dark grey others, blue title bar inside.
void ExpectWindow(const Screen& s, int x, int y, int w, int h) {
  EXPECT_EQ(At(s, x, y), 15);
  EXPECT_EQ(At(s, x + w - 1, y), 15);
  EXPECT_EQ(At(s, x + w, y), 8);
  EXPECT_EQ(At(s, x, y + h), 8);
  EXPECT_EQ(At(s, x + w, y + h), 8);
  EXPECT_EQ(At(s, x + 2, y + 2), 1);
  EXPECT_EQ(At(s, x + w - 2, y + 12), 1);
  EXPECT_EQ(At(s, x + 1, y + h - 1), 7);
}

// A raised button of w × h pixels at (x, y).
void ExpectButton(const Screen& s, int x, int y, int w, int h) {
  EXPECT_EQ(At(s, x, y), 15);
  EXPECT_EQ(At(s, x, y + h - 1), 15);
  EXPECT_EQ(At(s, x, y + h), 8);
  EXPECT_EQ(At(s, x + w, y + h), 8);
  EXPECT_EQ(At(s, x + w, y), 8);
  EXPECT_EQ(At(s, x + w - 1, y), 15);
  EXPECT_EQ(At(s, x + 1, y + 1), 7);
}

// Rows of the screen where a line of black text lies between x1 and x2.
std::pair<int, int> BlackRows(const Screen& s, int x1, int x2, int y1, int y2) {
  int top = -1, bottom = -1;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (At(s, x, y) != 0) continue;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  return {top, bottom};
}

// Whether the screenshot shows `text` in `ink` at (x, y) on `paper` (black on the window's
// light grey unless told): its pixels there, and a pixel around, equal those of the text drawn
// there afresh.
void ExpectTextAt(const Screen& s, int x, int y, const std::string& text, int ink = 0,
                  int paper = 7) {
  SCOPED_TRACE(text);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  const int w = gfx::TextWidth(text);
  gfx::SetFillStyle(gfx::kSolidFill, paper);
  gfx::Bar(x - 1, y - 1, x + w, y + 8);
  gfx::SetColor(ink);
  gfx::OutTextXY(x, y, text);
  const Screen reference = Now();
  int wrong = 0;
  for (int py = y - 1; py <= y + 8; ++py) {
    for (int px = x - 1; px <= x + w; ++px) wrong += At(s, px, py) != At(reference, px, py);
  }
  EXPECT_EQ(wrong, 0);
}

// One line of 16 characters (128 pixels): the title makes the window 154 wide from x = 251;
// the yes button stands at x + 30, the no button at x + 79.
TEST_F(DialogsTest, QuestionWithOneShortLine) {
  PaintBackdrop();
  const Screen before = Now();
  auto shown = ScreenAt(20);
  Key(30, 'a');
  EXPECT_TRUE(AskDialog({1, {"Sixteen letters."}}));
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(pointerShown);

  ExpectWindow(*shown, 251, 220, 154, 60);
  EXPECT_EQ(At(*shown, 250, 220), At(before, 250, 220));
  EXPECT_EQ(At(*shown, 406, 280), At(before, 406, 280));
  ExpectButton(*shown, 281, 255, 46, 18);
  ExpectButton(*shown, 330, 255, 46, 18);
  ExpectTextAt(*shown, 256, 240, "Sixteen letters.");
}

// Five lines: the longest of all five sets the width; lines at y + 20 ... y + 60, buttons at
// y + 75.
TEST_F(DialogsTest, QuestionWithFiveLines) {
  auto shown = ScreenAt(20);
  Key(30, 'n');
  const std::string longest(30, 'M');  // 240 pixels: x = 315 - 120
  EXPECT_FALSE(AskDialog({5, {"one", longest, "three", "four", "five"}}));
  ExpectWindow(*shown, 195, 200, 250, 100);
  ExpectButton(*shown, 245, 275, 46, 18);
  ExpectButton(*shown, 350, 275, 46, 18);
  const std::string lines[] = {"one", longest, "three", "four", "five"};
  for (int i = 0; i < 5; ++i) ExpectTextAt(*shown, 200, 220 + 10 * i, lines[i]);

  // There are only five lines to show: a larger count shows the same.
  gfx::ClearDevice();
  auto seven = ScreenAt(Host().NowUs() / kMs + 20);
  Key(Host().NowUs() / kMs + 30, 'n');
  EXPECT_FALSE(AskDialog({7, {"one", longest, "three", "four", "five"}}));
  gfx::ClearDevice();
  auto five = ScreenAt(Host().NowUs() / kMs + 20);
  Key(Host().NowUs() / kMs + 30, 'n');
  EXPECT_FALSE(AskDialog({5, {"one", longest, "three", "four", "five"}}));
  EXPECT_EQ(*seven, *five);
}

// A line beyond the count is not drawn but still sizes the window.
TEST_F(DialogsTest, LinesBeyondTheCountStillSizeTheWindow) {
  auto shown = ScreenAt(20);
  Key(30, 'a');
  AskDialog({1, {"short", "", "", "", std::string(40, 'W')}});
  ExpectWindow(*shown, 155, 220, 330, 60);
  EXPECT_EQ(BlackRows(*shown, 156, 484, 225, 252), BlackRows(*shown, 160, 199, 225, 252));
  ExpectTextAt(*shown, 160, 240, "short");
}

struct Answer {
  std::string name;
  std::vector<kbd::Keystroke> keys;
  bool yes;
  Edition edition = Edition::Kelvo;
};

TEST_F(DialogsTest, QuestionAnswersFromTheKeyboard) {
  const Answer cases[] = {
      {"a", {{'a'}}, true},
      {"A", {{'A'}}, true},
      {"Enter", {kEnterKey}, true},
      {"n", {{'n'}}, false},
      {"N", {{'N'}}, false},
      {"Esc", {kEscKey}, false},
      {"others first", {{'x'}, {' '}, kF1Key, {'o'}, {'a'}}, true},
      {"others, then n", {{'j'}, kBackspaceKey, {'n'}}, false},
      // The English edition also takes Y for yes; the Czech ones pass over it.
      {"y in English", {{'y'}}, true, Edition::KelvoEn},
      {"Y in English", {{'Y'}}, true, Edition::KelvoEn},
      {"a in English", {{'a'}}, true, Edition::KelvoEn},
      {"n in English", {{'n'}}, false, Edition::KelvoEn},
      {"y, then n in KELVO", {{'y'}, {'Y'}, {'n'}}, false, Edition::Kelvo},
      {"y, then n in KELVOBHC", {{'y'}, {'Y'}, {'n'}}, false, Edition::KelvoBhc},
  };
  for (const Answer& c : cases) {
    SCOPED_TRACE(c.name);
    SetEdition(c.edition);
    const std::uint64_t end = Keys(Host().NowUs() / kMs + 20, c.keys);
    EXPECT_EQ(AskDialog({1, {"Question?"}}), c.yes);
    EXPECT_GE(Host().NowUs(), (end - kKeyIntervalMs) * kMs);
    EXPECT_FALSE(kbd::KeyPressed());
  }
}

// Buttons of the window at (251, 220): yes at (281, 255), no at (330, 255). Only a left click
// answers; a right or middle click presses the button and does nothing else.
TEST_F(DialogsTest, QuestionAnswersFromTheButtons) {
  struct Case {
    std::string name;
    int x, buttons;
    bool yes;
  };
  const Case cases[] = {{"yes", 290, 1, true}, {"no", 370, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(Host().NowUs() / kMs + 20, c.x, 260, c.buttons);
    EXPECT_EQ(AskDialog({1, {"Sixteen letters."}}), c.yes);
  }
  const std::uint64_t t = Host().NowUs() / kMs;
  Click(t + 20, 290, 260, 2);
  Click(t + 100, 290, 260, 4);
  Click(t + 200, 390, 260, 1);  // beside the buttons
  Key(t + 300, 'n');
  EXPECT_FALSE(AskDialog({1, {"Sixteen letters."}}));
  EXPECT_GE(Host().NowUs(), (t + 300) * kMs);
}

// The English edition's dialogs: the same windows and buttons, their title and captions in
// English.
TEST_F(DialogsTest, EnglishDialogsKeepTheirWindowsAndButtons) {
  SetEdition(Edition::KelvoEn);
  auto question = ScreenAt(20);
  Key(30, 'y');
  EXPECT_TRUE(AskDialog({1, {"Sixteen letters."}}));
  ExpectWindow(*question, 251, 220, 154, 60);
  ExpectButton(*question, 281, 255, 46, 18);
  ExpectButton(*question, 330, 255, 46, 18);
  ExpectTextAt(*question, 257, 224, "Question:         ", 15, 1);
  ExpectTextAt(*question, 284, 260, " Yes ");
  ExpectTextAt(*question, 333, 260, " No  ");

  auto message = ScreenAt(Host().NowUs() / kMs + 20);
  Key(Host().NowUs() / kMs + 30, kbd::kEnter);
  MessageDialog({1, {"Sixteen letters."}});
  ExpectWindow(*message, 251, 220, 138, 60);
  ExpectButton(*message, 285, 255, 70, 18);
  ExpectTextAt(*message, 257, 224, "Message: ", 15, 1);
}

// One line of 16 characters: the window keeps its width of 138 from x = 251; the OK button,
// 70 by 18, stands at x + 69 - 32 - 3.
TEST_F(DialogsTest, MessageLayoutAndItsKeys) {
  PaintBackdrop();
  const Screen before = Now();
  auto shown = ScreenAt(20);
  Key(30, kbd::kEnter);
  MessageDialog({1, {"Sixteen letters."}});
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(pointerShown);
  ExpectWindow(*shown, 251, 220, 138, 60);
  ExpectButton(*shown, 285, 255, 70, 18);
  ExpectTextAt(*shown, 257, 224, "Zprava:  ", 15, 1);
  ExpectTextAt(*shown, 256, 240, "Sixteen letters.");

  // A short message is widened by its title to 82 pixels.
  auto small = ScreenAt(Host().NowUs() / kMs + 20);
  Key(Host().NowUs() / kMs + 30, kbd::kEnter);
  MessageDialog({1, {"ab"}});
  ExpectWindow(*small, 307, 220, 82, 60);

  const std::vector<kbd::Keystroke> closing[] = {
      {kEnterKey}, {{' '}}, {{'O'}}, {{'o'}}, {{'x'}, {'a'}, kEscKey, {'n'}, kF1Key, {'o'}}};
  for (const std::vector<kbd::Keystroke>& keys : closing) {
    SCOPED_TRACE(keys.size());
    const std::uint64_t end = Keys(Host().NowUs() / kMs + 20, keys);
    MessageDialog({1, {"Sixteen letters."}});
    EXPECT_GE(Host().NowUs(), (end - kKeyIntervalMs) * kMs);
    EXPECT_LT(Host().NowUs(), end * kMs);
  }
}

// Lines are cut to 77 characters: 616 pixels, so the window stands from x = 315 - 308.
TEST_F(DialogsTest, MessageLinesAreCutTo77Characters) {
  PaintBackdrop();
  auto shown = ScreenAt(20);
  Key(30, kbd::kEnter);
  const std::string digits = "1234567890";
  std::string line;
  while (line.size() < 80) line += digits;
  MessageDialog({2, {"short", line}});
  ExpectWindow(*shown, 7, 215, 626, 70);
  ExpectTextAt(*shown, 12, 245, line.substr(0, 77));
  // Where the 78th character would begin, the window is plain grey.
  EXPECT_EQ(BlackRows(*shown, 628, 632, 240, 260).first, -1);
}

TEST_F(DialogsTest, MessageClosesOnALeftClickOnOkOnly) {
  std::uint64_t t = Host().NowUs() / kMs;
  Click(t + 20, 300, 260, 1);
  MessageDialog({1, {"Sixteen letters."}});
  EXPECT_LT(Host().NowUs(), (t + 100) * kMs);

  t = Host().NowUs() / kMs;
  Click(t + 20, 300, 260, 2);
  Click(t + 100, 300, 260, 4);
  Click(t + 200, 300, 260, 1);
  MessageDialog({1, {"Sixteen letters."}});
  EXPECT_GE(Host().NowUs(), (t + 200) * kMs);
}

}  // namespace
