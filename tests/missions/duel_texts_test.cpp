// The set-up screen's story in both editions: fifteen lines and the question under them, where
// the screen draws them and fitting it, the accents dropped in KELVOBHC and its one blank less
// in the story's last line.
#include "missions/duel_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/edition.h"

namespace {

class DuelTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

constexpr std::size_t kStoryLines = 15;

// The story runs down from (10, 10) in rows of 10 pixels, the question stands at (130, 165).
TEST_F(DuelTextsTest, StoryStandsInItsPlaceAndFitsTheScreenInBothEditions) {
  for (Edition edition : {Edition::Kelvo, Edition::KelvoBhc}) {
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
      EXPECT_LE(line.X + 8 * line.Text.size(), 640u) << line.Text;
    }
  }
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
