// The duel's words in the three editions: the story's fifteen lines and the question under them
// where the screen draws them, and every other word of the duel, each fitting its place; the
// accents dropped in KELVOBHC and its one blank less in the story's last line; all in English in
// KELVOEN.
#include "missions/duel_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "support/edition.h"
#include "tests/missions/english_text.h"

namespace {

class DuelTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1); }
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

constexpr Edition kEditions[] = {Edition::Kelvo, Edition::KelvoBhc, Edition::KelvoEn};

// A text of the duel beside the story, and how wide it may be where it stands.
struct Word {
  std::string name;
  std::string text;
  int maxWidth;
};

// A message or question window is centred on its longest line at x 315 and is 10 pixels
// wider than it; an info popup is 30 pixels wider than its text; the panel's lines run from
// their x to the screen's edge; the check boxes' label stops before START at x 290; the wind's
// label stands from x 290 between the two leaders, the Iraqi one from x 578.
std::vector<Word> OtherWords() {
  std::vector<Word> words;
  const auto dialog = [&](const std::string& name, const DialogLines& lines, int count) {
    EXPECT_EQ(lines.Count, count) << name;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(lines.Lines[i].empty(), i >= count) << name << " " << i + 1;
      if (i < count) {
        words.push_back({name + " " + std::to_string(i + 1), lines.Lines[i], 2 * 315 - 2 * 10});
      }
    }
  };
  dialog("help", DuelHelp(), 5);
  dialog("doping", DopingQuestion(), 4);
  dialog("Iraq wins", IraqWins(), 2);
  dialog("America wins", AmericaWins(), 2);
  dialog("play again", PlayAgainQuestion(), 1);
  for (const auto& [name, text] : {std::pair{"doping refused", DopingRefused()},
                                   {"start help", StartButtonHelp()},
                                   {"US side help", UsSideHelp()},
                                   {"Iraq side help", IraqSideHelp()}}) {
    words.push_back({name, text, gfx::kMaxX - 30});
  }
  const StoryPage panel = SetupPanelLines();
  EXPECT_EQ(panel.size(), 2u);
  for (std::size_t i = 0; i < panel.size(); ++i) {
    words.push_back({"panel " + std::to_string(i + 1), panel[i].Text, gfx::kWidth - panel[i].X});
  }
  if (panel.size() == 2) {
    EXPECT_EQ(panel[0].X, 30);
    EXPECT_EQ(panel[0].Y, 420);
    EXPECT_EQ(panel[1].X, 260);
    EXPECT_EQ(panel[1].Y, 440);
  }
  words.push_back({"human", HumanLabel(), 290 - 154});
  words.push_back({"wind", WindLabel(), 578 - 290});
  return words;
}

constexpr std::size_t kStoryLines = 15;

// The story runs down from (10, 10) in rows of 10 pixels, the question stands at (130, 165).
TEST_F(DuelTextsTest, StoryStandsInItsPlaceAndFitsTheScreenInEveryEdition) {
  for (Edition edition : kEditions) {
    SetEdition(edition);
    const StoryPage story = DuelStory();
    ASSERT_EQ(story.size(), kStoryLines + 1);
    for (std::size_t i = 0; i < story.size(); ++i) {
      const PlacedLine& line = story[i];
      const bool question = i == kStoryLines;
      EXPECT_EQ(line.X, question ? 130 : 10) << i;
      EXPECT_EQ(line.Y, question ? 165 : 10 + 10 * static_cast<int>(i)) << i;
      EXPECT_FALSE(line.Text.empty()) << i;
      // In the 8-pixel font.
      EXPECT_LE(line.X + 8 * line.Text.size(), 640u) << i << ": " << line.Text;
    }
  }
}

TEST_F(DuelTextsTest, TheOtherWordsFitTheirPlacesInEveryEdition) {
  for (Edition edition : kEditions) {
    SetEdition(edition);
    for (const Word& word : OtherWords()) {
      EXPECT_NE(word.text.find_first_not_of(' '), std::string::npos) << word.name;
      EXPECT_LE(word.text.size(), 77u) << word.name;
      EXPECT_LE(gfx::TextWidth(word.text), word.maxWidth) << word.name;
    }
  }
}

// Everything in English but what America says when it wins, English in every edition.
TEST_F(DuelTextsTest, KelvoEnSaysItAllInEnglish) {
  SetEdition(Edition::Kelvo);
  const StoryPage story = DuelStory();
  const std::vector<Word> words = OtherWords();
  SetEdition(Edition::KelvoEn);
  const StoryPage englishStory = DuelStory();
  const std::vector<Word> englishWords = OtherWords();
  ASSERT_EQ(story.size(), englishStory.size());
  for (std::size_t i = 0; i < story.size(); ++i) {
    ExpectEnglish("story " + std::to_string(i + 1), englishStory[i].Text, story[i].Text);
  }
  ASSERT_EQ(words.size(), englishWords.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].name.starts_with("America wins")) {
      EXPECT_EQ(englishWords[i].text, words[i].text);
    } else if (words[i].name == "help 2" || words[i].name == "help 3") {
      // Two arrow glyphs and the comma between them, the same in every edition.
      EXPECT_EQ(englishWords[i].text.substr(0, 3), words[i].text.substr(0, 3));
      ExpectEnglish(words[i].name, englishWords[i].text.substr(3), words[i].text.substr(3));
    } else {
      ExpectEnglish(words[i].name, englishWords[i].text, words[i].text);
    }
  }
  // The leaders go by their plain names.
  EXPECT_NE(englishStory[6].Text.find("\"Gorwan Tarnok,"), std::string::npos);
}

TEST_F(DuelTextsTest, KelvoBhcDropsTheAccentsAndOneBlankOfTheLastLine) {
  SetEdition(Edition::Kelvo);
  const StoryPage kelvo = DuelStory();
  SetEdition(Edition::KelvoBhc);
  const StoryPage plain = DuelStory();
  ASSERT_EQ(kelvo.size(), kStoryLines + 1);
  ASSERT_EQ(plain.size(), kStoryLines + 1);
  int accented = 0;
  for (std::size_t i = 0; i < kelvo.size(); ++i) {
    for (unsigned char c : plain[i].Text) EXPECT_LT(c, 128) << i;
    for (unsigned char c : kelvo[i].Text) accented += c >= 128;
    if (i != kStoryLines - 1) {
      EXPECT_EQ(plain[i].Text.size(), kelvo[i].Text.size()) << i;
    }
  }
  EXPECT_GT(accented, 30);
  const std::string& last = kelvo[kStoryLines - 1].Text;
  const std::string& lastPlain = plain[kStoryLines - 1].Text;
  ASSERT_NE(last.find("by  mohli"), std::string::npos);
  EXPECT_EQ(last.find("by   mohli"), std::string::npos);
  EXPECT_EQ(lastPlain.find("by  mohli"), std::string::npos);
  EXPECT_NE(lastPlain.find("by mohli"), std::string::npos);
  EXPECT_EQ(lastPlain.size(), last.size() - 1);
  EXPECT_EQ(plain[kStoryLines].Text, "Jak souboj dopadne? to uz zalezi jen na vas.");
}

}  // namespace
