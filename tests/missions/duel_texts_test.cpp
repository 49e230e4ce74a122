// The set-up screen's story in both editions: fifteen lines that fit the screen, the accents
// dropped in KELVOBHC and its one blank less in the last line.
#include "missions/duel_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/edition.h"

namespace {

class DuelTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

TEST_F(DuelTextsTest, StoryFitsTheScreenInBothEditions) {
  for (Edition edition : {Edition::Kelvo, Edition::KelvoBhc}) {
    SetEdition(edition);
    for (const std::string& line : DuelStory()) {
      EXPECT_FALSE(line.empty());
      // From x = 10 in the 8-pixel font.
      EXPECT_LE(10 + 8 * line.size(), 640u) << line;
    }
  }
}

TEST_F(DuelTextsTest, KelvoBhcDropsTheAccentsAndOneBlankOfTheLastLine) {
  SetEdition(Edition::Kelvo);
  const auto kelvo = DuelStory();
  SetEdition(Edition::KelvoBhc);
  const auto plain = DuelStory();
  int accented = 0;
  for (int i = 0; i < kStoryLines; ++i) {
    for (unsigned char c : plain[i]) EXPECT_LT(c, 128) << i;
    for (unsigned char c : kelvo[i]) accented += c >= 128;
    if (i < kStoryLines - 1) {
      EXPECT_EQ(plain[i].size(), kelvo[i].size()) << i;
    }
  }
  EXPECT_GT(accented, 30);
  const std::string& last = kelvo[kStoryLines - 1];
  const std::string& lastPlain = plain[kStoryLines - 1];
  ASSERT_NE(last.find("by  mohli"), std::string::npos);
  EXPECT_EQ(last.find("by   mohli"), std::string::npos);
  EXPECT_EQ(lastPlain.find("by  mohli"), std::string::npos);
  EXPECT_NE(lastPlain.find("by mohli"), std::string::npos);
  EXPECT_EQ(lastPlain.size(), last.size() - 1);
  EXPECT_EQ(DuelStoryEnd(), "Jak souboj dopadne? to uz zalezi jen na vas.");
}

}  // namespace
