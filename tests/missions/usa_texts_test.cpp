// The texts of the mission for the USA in the three editions: where each page stands, that every
// line fits the screen at its place, that KELVOBHC differs from KELVO only by the dropped accents
// and the few lines that say otherwise, and that KELVOEN says it all in English.
#include "missions/usa_texts.h"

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

class UsaTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1); }
  void TearDown() override { SetEdition(Edition::Kelvo); }
};

struct PageCase {
  const char* name;
  std::function<StoryPage()> page;
  int lines, x, firstY;  // every page runs down in rows of 10 pixels
};

constexpr Edition kEditions[] = {Edition::Kelvo, Edition::KelvoBhc, Edition::KelvoEn};

const PageCase kPages[] = {
    {"first briefing page", BriefingFirstPage, 10, 2, 375},
    {"second briefing page", BriefingSecondPage, 9, 10, 380},
    {"orders before the palace", PalaceOrders, 9, 10, 100},
    {"the happy end", HappyEndStory, 9, 10, 100},
    {"too late", TooLateStory, 3, 110, 50},
    {"the rescue", RescueStory, 18, 40, 120},
};

struct MessageCase {
  const char* name;
  std::function<DialogLines()> message;
  int lines;
};

const MessageCase kMessages[] = {
    {"machine gun", MachineGunVerdict, 5},
    {"homecoming", HomecomingMessage, 4},
    {"too many tanks", TooManyTanksMessage, 5},
    {"lever help", LeverHelp, 2},
};

// Every text of the mission in the current edition, each with a name to report it by.
std::vector<std::pair<std::string, std::string>> AllTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const PageCase& c : kPages) {
    const StoryPage page = c.page();
    for (std::size_t i = 0; i < page.size(); ++i)
      texts.emplace_back(std::string(c.name) + " " + std::to_string(i + 1), page[i].Text);
  }
  const StoryPage hint = LeverHint();
  for (std::size_t i = 0; i < hint.size(); ++i)
    texts.emplace_back("lever hint " + std::to_string(i + 1), hint[i].Text);
  for (const MessageCase& c : kMessages) {
    const DialogLines message = c.message();
    for (std::size_t i = 0; i < message.Lines.size(); ++i)
      texts.emplace_back(std::string(c.name) + " " + std::to_string(i + 1), message.Lines[i]);
  }
  for (const std::string& line : {CallToAction(), CheaterVerdict(), HappyEnd(), TheEnd()})
    texts.emplace_back(line, line);
  return texts;
}

TEST_F(UsaTextsTest, PagesStandWhereTheScreensPutThemAndFitTheScreen) {
  for (Edition edition : kEditions) {
    SetEdition(edition);
    for (const PageCase& c : kPages) {
      const StoryPage page = c.page();
      ASSERT_EQ(page.size(), static_cast<std::size_t>(c.lines)) << c.name;
      for (int i = 0; i < c.lines; ++i) {
        const PlacedLine& line = page[i];
        EXPECT_EQ(line.X, c.x) << c.name << " " << i + 1;
        EXPECT_EQ(line.Y, c.firstY + 10 * i) << c.name << " " << i + 1;
        EXPECT_FALSE(line.Text.empty()) << c.name << " " << i + 1;
        EXPECT_LE(line.X + gfx::TextWidth(line.Text), gfx::kWidth) << c.name << " " << i + 1;
      }
    }
    const StoryPage hint = LeverHint();
    ASSERT_EQ(hint.size(), 2u);
    EXPECT_EQ(hint[0].X, 100);
    EXPECT_EQ(hint[0].Y, 120);
    EXPECT_EQ(hint[1].X, 110);
    EXPECT_EQ(hint[1].Y, 130);
    for (const PlacedLine& line : hint) EXPECT_LE(line.X + gfx::TextWidth(line.Text), gfx::kWidth);
    // The call to action in the double size from x 30.
    gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
    EXPECT_LE(30 + gfx::TextWidth(CallToAction()), gfx::kWidth);
    gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  }
}

// A message dialog is centred on its longest line: x = 315 − width / 2, and its window is
// width + 10 wide, so a line fits as long as that window stays on the screen.
TEST_F(UsaTextsTest, MessagesHaveTheirLineCountsAndFitTheirDialogs) {
  for (Edition edition : kEditions) {
    SetEdition(edition);
    for (const MessageCase& c : kMessages) {
      const DialogLines message = c.message();
      EXPECT_EQ(message.Count, c.lines) << c.name;
      for (int i = 0; i < 5; ++i) {
        const std::string& line = message.Lines[i];
        EXPECT_EQ(line.empty(), i >= c.lines) << c.name << " " << i + 1;
        EXPECT_LE(line.size(), 77u) << c.name << " " << i + 1;
        const int width = gfx::TextWidth(line);
        EXPECT_GE(315 - width / 2, 0) << c.name << " " << i + 1;
        EXPECT_LE(315 - width / 2 + width + 10, gfx::kMaxX) << c.name << " " << i + 1;
      }
    }
  }
}

TEST_F(UsaTextsTest, QuotedLinesAndSignatures) {
  SetEdition(Edition::Kelvo);
  EXPECT_EQ(platform::Cp852ToUtf8(CallToAction()), "Hurá do akce!");
  EXPECT_EQ(platform::Cp852ToUtf8(CheaterVerdict()), "Končíš, podvodníku.");
  EXPECT_EQ(HappyEnd(), "The HAPPY END");
  EXPECT_EQ(TheEnd(), "THE END");
  const DialogLines help = LeverHelp();
  EXPECT_EQ(platform::Cp852ToUtf8(help.Lines[0]), "Tímhle se ovládá vystřelování sedadla.");
  EXPECT_EQ(platform::Cp852ToUtf8(help.Lines[1]), " (použití doporučují 4 z 5 patologů)");
  // The signatures stand after their blanks at the end of the last line.
  const std::string fbi = MachineGunVerdict().Lines[4];
  ASSERT_GT(fbi.size(), 24u);
  EXPECT_EQ(fbi.substr(fbi.size() - 24), std::string(21, ' ') + "FBI");
  EXPECT_NE(fbi[fbi.size() - 25], ' ');
  EXPECT_EQ(TooManyTanksMessage().Lines[4], std::string(16, ' ') + "THE END");
}

// Every text in English but the endings' titles, English in every edition, and the unused lines
// of the messages; the signatures
// where the Czech ones stand.
TEST_F(UsaTextsTest, KelvoEnSaysItAllInEnglish) {
  SetEdition(Edition::Kelvo);
  const std::vector<std::pair<std::string, std::string>> kelvo = AllTexts();
  SetEdition(Edition::KelvoEn);
  const std::vector<std::pair<std::string, std::string>> english = AllTexts();
  ASSERT_EQ(kelvo.size(), english.size());
  for (std::size_t i = 0; i < kelvo.size(); ++i) {
    const std::string& name = kelvo[i].first;
    if (kelvo[i].second.empty() || name == "The HAPPY END" || name == "THE END" ||
        name == "too many tanks 5") {
      EXPECT_EQ(english[i].second, kelvo[i].second) << name;
    } else {
      ExpectEnglish(name, english[i].second, kelvo[i].second);
    }
  }
  const std::string fbi = MachineGunVerdict().Lines[4];
  ASSERT_GT(fbi.size(), 24u);
  EXPECT_EQ(fbi.substr(fbi.size() - 24), std::string(21, ' ') + "FBI");
  EXPECT_NE(fbi[fbi.size() - 25], ' ');
}

// Only the accented letters that the game's font and both editions know.
TEST_F(UsaTextsTest, KelvoUsesOnlyTheGamesAccentedLetters) {
  SetEdition(Edition::Kelvo);
  const std::u32string allowed = U"áčďéěíňóřšťúůýžÍŘŽ";
  for (const auto& [name, text] : AllTexts()) {
    for (unsigned char code : text) {
      if (code >= 32 && code < 127) continue;
      const char32_t ch = platform::Cp852ToUnicode(code);
      EXPECT_NE(allowed.find(ch), std::u32string::npos) << name << ": code " << int{code};
    }
  }
}

// Beyond the rule, KELVOBHC has a chance instead of an opportunity and the second wave in its
// first briefing page, and calls the player "ty" when the tanks got through.
TEST_F(UsaTextsTest, KelvoBhcIsKelvoWithoutAccentsButForItsOwnLines) {
  SetEdition(Edition::Kelvo);
  std::vector<std::pair<std::string, std::string>> kelvo = AllTexts();
  SetEdition(Edition::KelvoBhc);
  std::vector<std::pair<std::string, std::string>> plain = AllTexts();
  ASSERT_EQ(kelvo.size(), plain.size());
  const struct {
    const char* name;
    const char* kelvo;
    const char* plain;
  } own[] = {
      {"first briefing page 7",
       "Nesmíme mu dát příležitost k jejich použití,a proto musíme zaútočit ihned.",
       "Nesmime mu dat sanci k jejich pouziti, a proto musime zautocit ihned."},
      {"first briefing page 9",
       "jste páteří první vlny průzkumu. Poletíte tam, kam ostatní nedoletí.",
       "jste pateri druhe vlny pruzkumu. Poletite tam, kam ostatni nedoleti."},
      {"too many tanks 1", "Měli jste za úkol odstranit hrozbu iráckých tanků.",
       "Mel jsi za ukol odstranit hrozbu irackych tanku."},
      {"too many tanks 2", "Jenže to se vám nepovedlo: 11 tanků je na naše",
       "Jenze to se ti nepovedlo: 11 tanku je na nase"},
      {"too many tanks 3", "  průzkumné jednotky příliš mnoho,",
       " pruzkumne jednotky prilis mnoho,"},
  };
  int found = 0;
  for (std::size_t i = 0; i < kelvo.size(); ++i) {
    const std::string kelvoUtf8 = platform::Cp852ToUtf8(kelvo[i].second);
    for (unsigned char code : plain[i].second) EXPECT_LT(code, 128) << plain[i].first;
    bool ownLine = false;
    for (const auto& line : own) {
      if (kelvo[i].first != line.name) continue;
      ownLine = true;
      ++found;
      EXPECT_EQ(kelvoUtf8, line.kelvo);
      EXPECT_EQ(plain[i].second, line.plain);
    }
    if (!ownLine) {
      EXPECT_EQ(plain[i].second, DropAccents(kelvoUtf8)) << kelvo[i].first;
    }
  }
  EXPECT_EQ(found, 5);
}

}  // namespace
