#include "support/edition.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace {

class EditionTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

// KELVOBHC drops every accent and nothing else: each text keeps its length and layout.
TEST_F(EditionTest, KelvoBhcReplacesEachAccentedLetterByItsBase) {
  SetEdition(Edition::KelvoBhc);
  EXPECT_EQ(Text("áčďéěíňóřšťúůýžÍŘŽ", ""), "acdeeinorstuuyzIRZ");
  EXPECT_EQ(Text(" za Irák  ", ""), " za Irak  ");
  EXPECT_EQ(Text("Ja vám dám podvádět, chátro mizerná!", ""),
            "Ja vam dam podvadet, chatro mizerna!");
  for (unsigned char ch : Text("Příliš žluťoučký kůň úpěl ďábelské ódy, ČŘŠŽÝÁÍÉĚŇŤĎÚŮÓ", "")) {
    EXPECT_LT(ch, 128) << int{ch};
  }
}

TEST_F(EditionTest, KelvoKeepsTheAccentsInCodePage852) {
  SetEdition(Edition::Kelvo);
  const std::string text = Text(" za Irák  ", "");
  ASSERT_EQ(text.size(), 10u);
  EXPECT_EQ(platform::Cp852ToUtf8(text), " za Irák  ");
  EXPECT_EQ(static_cast<unsigned char>(text[6]), 0xA0);  // á in code page 852
}

TEST_F(EditionTest, PlainTextsAreTheSameInBoth) {
  SetEdition(Edition::Kelvo);
  const std::string kelvo = Text("informace", "");
  SetEdition(Edition::KelvoBhc);
  EXPECT_EQ(Text("informace", ""), kelvo);
  EXPECT_EQ(kelvo, "informace");
}

// A text whose second edition differs beyond the rule: each edition takes its own form, and
// KELVOBHC's still loses its accents; KELVOEN takes the English as it stands.
TEST_F(EditionTest, EachEditionTakesItsOwnForm) {
  struct Case {
    Edition edition;
    std::string shown;
  };
  for (const Case& c : {Case{Edition::Kelvo, "Měli jste"}, Case{Edition::KelvoBhc, "Mel jsi"},
                        Case{Edition::KelvoEn, "You were"}}) {
    SetEdition(c.edition);
    EXPECT_EQ(platform::Cp852ToUtf8(Text("Měli jste", "Mel jsi", "You were")), c.shown);
  }
  SetEdition(Edition::KelvoBhc);
  EXPECT_EQ(Text("dát příležitost", "dát šanci", "a chance"), "dat sanci");
  EXPECT_EQ(Text("dát příležitost", "a chance"), "dat prilezitost");
  SetEdition(Edition::KelvoEn);
  EXPECT_EQ(Text("dát příležitost", "a chance"), "a chance");
}

}  // namespace
