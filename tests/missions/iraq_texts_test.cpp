// The Iraq mission's texts in the three editions: every line fits where it is drawn, KELVOBHC
// drops the accents and differs beyond that only on its two lines, KELVOEN says it all in
// English, and the fixed lines are there.
#include "missions/iraq_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/graphics.h"
#include "support/edition.h"
#include "tests/missions/english_text.h"

namespace {

// A text as drawn (code page 852) and how many of its 8-pixel characters fit where it stands.
struct Placed {
  std::string name;
  std::string text;
  int maxChars;
};

// A page's lines, each from its x up to the `right` edge of what it is drawn on.
void Add(std::vector<Placed>& all, const std::string& name, const StoryPage& page, int right) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    all.push_back({name + " line " + std::to_string(i + 1), page[i].Text, (right - page[i].X) / 8});
  }
}

// A message dialog line has 77 characters at most.
void Add(std::vector<Placed>& all, const std::string& name, const DialogLines& message) {
  for (std::size_t i = 0; i < message.Lines.size(); ++i) {
    all.push_back({name + " line " + std::to_string(i + 1), message.Lines[i], 77});
  }
}

// The pages up to the screen's last column, the letter and its signature inside the sky
// cleared up to x 460.
std::vector<Placed> AllTexts() {
  std::vector<Placed> all;
  Add(all, "first page", IraqBriefingFirstPage(), gfx::kMaxX);
  Add(all, "second page", IraqBriefingSecondPage(), gfx::kMaxX);
  Add(all, "bomber warning", BomberWarning());
  Add(all, "bomber aimed", BomberAimedFirst());
  Add(all, "shot down", ShotDownByHelicopter());
  Add(all, "machine gun", MachineGunVictory());
  Add(all, "letter", LeaderLetter(), 460);
  Add(all, "tanks", TooManyTanks(), gfx::kMaxX);
  return all;
}

class IraqTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

constexpr Edition kEditions[] = {Edition::Kelvo, Edition::KelvoBhc, Edition::KelvoEn};

TEST_F(IraqTextsTest, EveryLineFitsAndHasText) {
  for (Edition edition : kEditions) {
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
  const std::string sixth = platform::Cp852ToUtf8(IraqBriefingSecondPage().at(5).Text);
  const std::string_view ending = "Proto jich nesmí projít víc než 10.";
  ASSERT_GE(sixth.size(), ending.size());
  EXPECT_EQ(sixth.substr(sixth.size() - ending.size()), ending);
  EXPECT_EQ(BomberAimedFirst().Lines[3], std::string(29, ' ') + "KONEC");
  EXPECT_EQ(ShotDownByHelicopter().Lines[4], std::string(27, ' ') + "KONEC");
  const std::string kgb = MachineGunVictory().Lines[4];
  EXPECT_EQ(kgb.substr(kgb.size() - 21), std::string(18, ' ') + "KGB");
  EXPECT_NE(kgb[kgb.size() - 22], ' ');
  EXPECT_EQ(LeaderLetter().at(12).Text, std::string(17, ' ') + "Velkor Bralov");
  const StoryPage tanks = TooManyTanks();
  ASSERT_EQ(tanks.size(), 2u);
  EXPECT_EQ(platform::Cp852ToUtf8(tanks[0].Text),
            "Rozkaz zněl jasně: nechat projít co nejméně tanků. Jedenáct je ale moc");
  EXPECT_EQ(platform::Cp852ToUtf8(tanks[1].Text),
            "a ani naše hrdinná armáda jim nedokázala vzdorovat.");
}

// Every line in English but the leader's signature, his name in every edition; the fixed lines
// in their English words at the places of the Czech ones.
TEST_F(IraqTextsTest, KelvoEnSaysItAllInEnglish) {
  SetEdition(Edition::Kelvo);
  const std::vector<Placed> kelvo = AllTexts();
  SetEdition(Edition::KelvoEn);
  const std::vector<Placed> english = AllTexts();
  ASSERT_EQ(kelvo.size(), english.size());
  for (std::size_t i = 0; i < kelvo.size(); ++i) {
    if (kelvo[i].name == "letter line 13") {
      EXPECT_EQ(english[i].text, kelvo[i].text);
    } else {
      ExpectEnglish(kelvo[i].name, english[i].text, kelvo[i].text);
    }
  }
  EXPECT_EQ(BomberAimedFirst().Lines[3], std::string(29, ' ') + "THE END");
  EXPECT_EQ(ShotDownByHelicopter().Lines[4], std::string(28, ' ') + "THE END");
  const std::string kgb = MachineGunVictory().Lines[4];
  EXPECT_EQ(kgb.substr(kgb.size() - 21), std::string(18, ' ') + "KGB");
  EXPECT_NE(kgb[kgb.size() - 22], ' ');
  EXPECT_EQ(LeaderLetter().at(12).Text, std::string(17, ' ') + "Velkor Bralov");
  const std::string sixth = IraqBriefingSecondPage().at(5).Text;
  EXPECT_TRUE(sixth.ends_with("no more than 10 may get through.")) << sixth;
}

// The briefing pages run down from (5, 380) in rows of 10 pixels and the letter from (125, 160)
// in rows of 12, its signature below at (130, 304); the reproach stands at (30, 400) and
// (25, 412). Every message fills all five lines of its dialog.
TEST_F(IraqTextsTest, PagesStandWhereTheMissionDrawsThemAndMessagesHaveFiveLines) {
  struct Column {
    const char* name;
    std::function<StoryPage()> page;
    std::size_t lines;
    int x, lastX, firstY, step;  // the letter's signature stands a little to the right
  };
  const Column columns[] = {
      {"first page", IraqBriefingFirstPage, 9, 5, 5, 380, 10},
      {"second page", IraqBriefingSecondPage, 10, 5, 5, 380, 10},
      {"letter", LeaderLetter, 13, 125, 130, 160, 12},
  };
  for (Edition edition : kEditions) {
    SetEdition(edition);
    for (const Column& c : columns) {
      const StoryPage page = c.page();
      ASSERT_EQ(page.size(), c.lines) << c.name;
      for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(page[i].X, i + 1 == c.lines ? c.lastX : c.x) << c.name << " line " << i + 1;
        EXPECT_EQ(page[i].Y, c.firstY + c.step * static_cast<int>(i))
            << c.name << " line " << i + 1;
      }
    }
    const StoryPage tanks = TooManyTanks();
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(tanks[0].X, 30);
    EXPECT_EQ(tanks[0].Y, 400);
    EXPECT_EQ(tanks[1].X, 25);
    EXPECT_EQ(tanks[1].Y, 412);
    for (const DialogLines& message :
         {BomberWarning(), BomberAimedFirst(), ShotDownByHelicopter(), MachineGunVictory()}) {
      EXPECT_EQ(message.Count, 5);
    }
  }
}

}  // namespace
