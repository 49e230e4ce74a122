// The Iraq mission's texts in both editions: every line fits where it is drawn, KELVOBHC drops
// the accents and differs beyond that only on its two lines, and the fixed lines are there.
#include "missions/iraq_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "support/edition.h"

namespace {

// A text as drawn (code page 852) and where: its characters are 8 pixels wide.
struct Placed {
  std::string name;
  std::string text;
  int maxChars;
};

template <std::size_t N>
void Add(std::vector<Placed>& all, const char* name, const IraqLines<N>& lines, int maxChars) {
  for (std::size_t i = 0; i < N; ++i) {
    all.push_back({std::string(name) + " line " + std::to_string(i + 1), lines[i], maxChars});
  }
}

// Pages at x = 5 up to x 639; a message dialog line of 77 characters at most; the letter and
// its signature inside the sky cleared from x 121 to 460; the reproach at x = 30 and 25.
std::vector<Placed> AllTexts() {
  std::vector<Placed> all;
  Add(all, "first page", IraqBriefingFirstPage(), 79);
  Add(all, "second page", IraqBriefingSecondPage(), 79);
  Add(all, "bomber warning", BomberWarning(), 77);
  Add(all, "bomber aimed", BomberAimedFirst(), 77);
  Add(all, "shot down", ShotDownByHelicopter(), 77);
  Add(all, "machine gun", MachineGunVictory(), 77);
  Add(all, "letter", LeaderLetter(), (460 - 125) / 8);
  Add(all, "signature", IraqLines<1>{LeaderSignature()}, (460 - 130) / 8);
  Add(all, "tanks", TooManyTanks(), (639 - 30) / 8);
  return all;
}

class IraqTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

TEST_F(IraqTextsTest, EveryLineFitsAndHasText) {
  for (Edition edition : {Edition::Kelvo, Edition::KelvoBhc}) {
    SetEdition(edition);
    for (const Placed& placed : AllTexts()) {
      EXPECT_LE(static_cast<int>(placed.text.size()), placed.maxChars) << placed.name;
      EXPECT_NE(placed.text.find_first_not_of(' '), std::string::npos) << placed.name;
    }
  }
}

// KELVO uses only the Czech letters of its code page; KELVOBHC is that text without accents,
// except the fifth line of the second page (a blank more at its end) and the warning's fourth
// line (no comma after "sundat").
TEST_F(IraqTextsTest, KelvoBhcIsKelvoWithoutAccentsBeyondItsTwoLines) {
  SetEdition(Edition::Kelvo);
  const std::vector<Placed> kelvo = AllTexts();
  SetEdition(Edition::KelvoBhc);
  const std::vector<Placed> bhc = AllTexts();
  ASSERT_EQ(kelvo.size(), bhc.size());
  constexpr std::u32string_view kCzech = U"áčďéěíňóřšťúůýžÍŘŽ";
  for (std::size_t i = 0; i < kelvo.size(); ++i) {
    for (unsigned char ch : kelvo[i].text) {
      if (ch >= 128) {
        EXPECT_NE(kCzech.find(platform::Cp852ToUnicode(ch)), std::u32string_view::npos)
            << kelvo[i].name;
      }
    }
    const std::string plain = DropAccents(platform::Cp852ToUtf8(kelvo[i].text));
    if (kelvo[i].name == "second page line 5") {
      EXPECT_EQ(bhc[i].text, plain + " ");
    } else if (kelvo[i].name == "bomber warning line 4") {
      const std::size_t comma = plain.find("sundat,");
      ASSERT_NE(comma, std::string::npos);
      EXPECT_EQ(bhc[i].text, plain.substr(0, comma + 6) + plain.substr(comma + 7));
    } else {
      EXPECT_EQ(bhc[i].text, plain) << kelvo[i].name;
    }
  }
}

TEST_F(IraqTextsTest, TheFixedLines) {
  SetEdition(Edition::Kelvo);
  const std::string sixth = platform::Cp852ToUtf8(IraqBriefingSecondPage()[5]);
  const std::string_view ending = "Proto jich nesmí projít víc než 10.";
  ASSERT_GE(sixth.size(), ending.size());
  EXPECT_EQ(sixth.substr(sixth.size() - ending.size()), ending);
  EXPECT_EQ(BomberAimedFirst()[3], std::string(29, ' ') + "KONEC");
  EXPECT_EQ(ShotDownByHelicopter()[4], std::string(27, ' ') + "KONEC");
  const std::string kgb = MachineGunVictory()[4];
  EXPECT_EQ(kgb.substr(kgb.size() - 21), std::string(18, ' ') + "KGB");
  EXPECT_NE(kgb[kgb.size() - 22], ' ');
  EXPECT_EQ(platform::Cp852ToUtf8(TooManyTanks()[0]),
            "Rozkaz zněl jasně: nechat projít co nejméně tanků. Jedenáct je ale moc");
  EXPECT_EQ(platform::Cp852ToUtf8(TooManyTanks()[1]),
            "a ani naše hrdinná armáda jim nedokázala vzdorovat.");
}

}  // namespace
