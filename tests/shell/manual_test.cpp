// The user manual: its pages' lines, turning the pages both ways, the explanations of the two
// buttons, and the menu's pixels after it.
#include "shell/manual.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "support/edition.h"
#include "tests/shell/shell_screen_fixture.h"

namespace {

using ManualTest = ShellScreenTest;

// The text area (142, 173)-(471, 293).
std::vector<std::uint8_t> TextArea(const Screen& s) {
  std::vector<std::uint8_t> area;
  for (int y = 173; y <= 293; ++y) {
    for (int x = 142; x <= 471; ++x) area.push_back(At(s, x, y));
  }
  return area;
}

// Whether any pixel of `colour` lies in the rows from `top` to `bottom` of the text area.
bool Ink(const Screen& s, int top, int bottom, int colour) {
  return Count(s, 142, top, 471, bottom, colour) > 0;
}

constexpr int kBackX = 250, kNextX = 330, kButtonsY = 300;

// In every edition, English too: the line fits the text area, and KELVOBHC's and KELVOEN's are
// plain ASCII.
TEST(ManualPagesTest, PagesHoldElevenLinesAndTheLastEightEachFittingTheWindow) {
  const auto& pages = ManualPages();
  for (int page = 1; page <= kManualPages; ++page) {
    const ManualPage& p = pages[page - 1];
    EXPECT_EQ(p.count, page == kManualPages ? 8u : 11u) << page;
    for (std::size_t i = 0; i < p.count; ++i) {
      const std::string whole = std::string(p.lines[i].remark) + std::string(p.lines[i].text);
      // Only page 3's fifth line has a remark.
      EXPECT_EQ(!p.lines[i].remark.empty(), page == 3 && i == 4) << page << ":" << i;
      // The English keeps the remark where the Czech has it.
      EXPECT_EQ(p.lines[i].remarkEnglish.empty(), p.lines[i].remark.empty()) << page << ":" << i;
      for (Edition edition : {Edition::Kelvo, Edition::KelvoBhc, Edition::KelvoEn}) {
        SetEdition(edition);
        const std::string shown = Text(p.lines[i].remark, p.lines[i].remarkEnglish) +
                                  Text(p.lines[i].text, p.lines[i].textEnglish);
        EXPECT_LE(shown.size(), std::size_t(kManualLineLength)) << page << ":" << i;
        EXPECT_FALSE(shown.empty()) << page << ":" << i;
        if (edition == Edition::Kelvo) {
          EXPECT_EQ(platform::Cp852ToUtf8(shown), whole) << page << ":" << i;
        } else {
          for (unsigned char ch : shown) EXPECT_LT(ch, 128) << page << ":" << i;
        }
      }
    }
  }
  SetEdition(Edition::Kelvo);
}

// Six clicks on "další >" and seven on "< zpět ": both ends hold, and each page looks the same
// whichever way it was reached.
TEST_F(ManualTest, PagesTurnBothWaysAndStopAtTheEnds) {
  CrosshairAt(600, 450);
  std::vector<std::shared_ptr<Screen>> forward{ScreenAt(50)};
  std::uint64_t t = 100;
  for (int i = 0; i < 6; ++i, t += 200) {
    Click(t, kNextX, kButtonsY);
    forward.push_back(ScreenAt(t + 150));
  }
  std::vector<std::shared_ptr<Screen>> backward;
  for (int i = 0; i < 6; ++i, t += 200) {
    Click(t, kBackX, kButtonsY);
    backward.push_back(ScreenAt(t + 150));
  }
  Click(t, 300, 250);  // on the text: only redrawn
  const auto clickedText = ScreenAt(t + 150);
  Key(t + 200, 'x');
  ShowManual();

  // forward[k] is page k + 1; the seventh shot is page 6 again.
  for (int k = 0; k < 6; ++k) {
    for (int j = k + 1; j < 6; ++j) {
      EXPECT_NE(TextArea(*forward[k]), TextArea(*forward[j])) << k + 1 << " vs " << j + 1;
    }
  }
  EXPECT_EQ(TextArea(*forward[6]), TextArea(*forward[5]));
  const int pagesBack[] = {5, 4, 3, 2, 1, 1};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(TextArea(*backward[k]), TextArea(*forward[pagesBack[k] - 1])) << k;
  }
  EXPECT_EQ(TextArea(*clickedText), TextArea(*forward[0]));
  EXPECT_FALSE(kbd::KeyPressed());
}

TEST_F(ManualTest, LinesStandAtTheirRowsAndPageThreeHasTheYellowRemark) {
  CrosshairAt(600, 450);
  const auto page1 = ScreenAt(50);
  Click(100, kNextX, kButtonsY);
  Click(300, kNextX, kButtonsY);
  const auto page3 = ScreenAt(450);
  for (int i = 0; i < 3; ++i) Click(500 + 200 * i, kNextX, kButtonsY);
  const auto page6 = ScreenAt(1200);
  Key(1300, 'x');
  ShowManual();

  // Eleven lines ten rows apart from y 177; two empty rows between them.
  for (int k = 0; k < 11; ++k) {
    EXPECT_TRUE(Ink(*page1, 177 + 10 * k, 184 + 10 * k, 0)) << k;
    EXPECT_FALSE(Ink(*page1, 185 + 10 * k, 186 + 10 * k, 0)) << k;
  }
  EXPECT_FALSE(Ink(*page1, 173, 176, 0));
  EXPECT_FALSE(Ink(*page1, 287, 293, 0));
  // The last page's eight lines, spaced out below the fourth.
  const int rows[] = {177, 187, 197, 207, 220, 240, 260, 277};
  for (int row : rows) EXPECT_TRUE(Ink(*page6, row, row + 7, 0)) << row;
  EXPECT_FALSE(Ink(*page6, 215, 219, 0));
  EXPECT_FALSE(Ink(*page6, 228, 239, 0));
  EXPECT_FALSE(Ink(*page6, 248, 259, 0));
  EXPECT_FALSE(Ink(*page6, 268, 276, 0));
  EXPECT_FALSE(Ink(*page6, 285, 293, 0));
  // Page 3, fifth line: the remark in yellow from x 144, the rest in black right behind it.
  SetEdition(Edition::Kelvo);
  const ManualLine& line = ManualPages()[2].lines[4];
  const int split = 144 + 8 * static_cast<int>(Text(line.remark, line.remarkEnglish).size());
  EXPECT_GT(Count(*page3, 144, 217, split - 1, 224, 14), 50);
  EXPECT_EQ(Count(*page3, 144, 217, split - 1, 224, 0), 0);
  EXPECT_EQ(Count(*page3, split, 217, 471, 224, 14), 0);
  EXPECT_GT(Count(*page3, split, 217, 471, 224, 0), 20);
  EXPECT_EQ(Count(*page3, 142, 173, 471, 293, 14), Count(*page3, 144, 217, split - 1, 224, 14));
}

TEST_F(ManualTest, RightClicksExplainTheButtonsAndLeaveThePage) {
  CrosshairAt(600, 450);
  Click(100, kNextX, kButtonsY);
  const auto page2 = ScreenAt(250);
  Click(300, kBackX, kButtonsY, 2);
  const auto backHelp = ScreenAt(450);
  Key(500, 'x');  // ends the popup, then closes the manual in the same pass
  ShowManual();
  // "předchozí stránka", 17 characters: 166 by 26, centred on the pointer.
  EXPECT_EQ(At(*backHelp, 167, 287), 14);
  EXPECT_EQ(At(*backHelp, 333, 313), 14);
  EXPECT_EQ(At(*backHelp, 173, 292), 6);
  EXPECT_GT(Count(*backHelp, 182, 296, 317, 303, 15), 40);
  EXPECT_NE(TextArea(*backHelp), TextArea(*page2));  // the popup covers part of it
  EXPECT_GE(NowMs(), 500u);
  EXPECT_FALSE(kbd::KeyPressed());

  // The next opening starts at page 1 again, and "další stránka" explains the other button.
  CrosshairAt(600, 450);
  const auto reopened = ScreenAt(NowMs() + 50);
  Click(NowMs() + 100, kNextX, kButtonsY, 2);
  const auto nextHelp = ScreenAt(NowMs() + 250);
  Click(NowMs() + 300, 600, 450, 1);  // ends the popup; the pass redraws page 1
  const auto after = ScreenAt(NowMs() + 500);
  Key(NowMs() + 600, 'x');
  const std::uint64_t opened = NowMs();
  ShowManual();
  EXPECT_GE(NowMs(), opened + 600);
  // "další stránka", 13 characters: 134 by 26 around (330, 300).
  EXPECT_EQ(At(*nextHelp, 263, 287), 14);
  EXPECT_EQ(At(*nextHelp, 397, 313), 14);
  EXPECT_EQ(TextArea(*after), TextArea(*reopened));
  EXPECT_NE(TextArea(*reopened), TextArea(*page2));
}

TEST_F(ManualTest, AKeyClosesItWithTheMenuRestored) {
  PaintBackdrop();
  const Screen menu = Now();
  CrosshairAt(600, 450);
  const auto open = ScreenAt(50);
  Key(100, 'x');
  ShowManual();
  EXPECT_EQ(At(*open, 140, 160), 15);
  EXPECT_EQ(At(*open, 473, 315), 8);
  EXPECT_EQ(At(*open, 142, 162), 1);
  EXPECT_EQ(At(*open, 230, 295), 15);  // "< zpět " from (230, 295), 62 by 16
  EXPECT_EQ(At(*open, 292, 311), 8);
  EXPECT_EQ(At(*open, 310, 295), 15);  // "další >" from (310, 295)
  EXPECT_EQ(At(*open, 372, 311), 8);
  EXPECT_FALSE(kbd::KeyPressed());
  EXPECT_FALSE(pointerShown);
  EXPECT_EQ(game.crosshairX, 600);
  RemoveCrosshair();
  EXPECT_TRUE(Now() == menu);
}

}  // namespace
