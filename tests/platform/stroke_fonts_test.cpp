#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/graphics.h"
#include "platform/stroke_fonts.h"
#include "tests/platform/graphics_test_screen.h"
#include "tests/platform/service_run.h"

namespace {

using gfx::testing::LitPixels;
using gfx::testing::PixelSet;
using platform::ServiceRun;

using StrokeFonts = ServiceRun;

struct Edge {
  double x1, y1, x2, y2;
};

// The outline of text[index] where the kernel puts it: every point scaled from the pen
// position in font units and rounded once.
std::vector<Edge> OutlineOf(int font, int size, int left, int top, std::string_view text,
                            std::size_t index) {
  const platform::StrokeStyle style = platform::FindStrokeStyle(font, size);
  const auto place = [&](long units) { return std::floor(units * style.scale + 0.5); };
  long pen = 0;
  for (std::size_t i = 0; i < index; ++i) {
    pen += style.font->glyphs[static_cast<std::uint8_t>(text[i])].advance;
  }
  const platform::StrokeGlyph& glyph = style.font->glyphs[static_cast<std::uint8_t>(text[index])];
  std::vector<Edge> edges;
  for (int i = 0; i < glyph.count; ++i) {
    const platform::StrokeSegment& s = glyph.segments[i];
    edges.push_back({left + place(pen + s.x1), top + place(s.y1), left + place(pen + s.x2),
                     top + place(s.y2)});
  }
  return edges;
}

// Whether the closed outlines enclose the pixel's centre (even-odd). The point is nudged off
// the integer grid the outline's corners lie on.
bool Encloses(const std::vector<Edge>& outline, int px, int py) {
  const double x = px + 0.0123, y = py + 0.0371;
  bool inside = false;
  for (const Edge& e : outline) {
    if ((e.y1 > y) != (e.y2 > y) && e.x1 + (y - e.y1) * (e.x2 - e.x1) / (e.y2 - e.y1) > x) {
      inside = !inside;
    }
  }
  return inside;
}

struct Box {
  int left = gfx::kWidth, top = gfx::kHeight, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
};

Box BoxOf(const PixelSet& pixels) {
  Box box;
  for (const auto& [x, y] : pixels) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

PixelSet Drawn(int font, int size, int x, int y, std::string_view text) {
  gfx::ClearDevice();
  gfx::SetTextStyle(font, gfx::kHorizontalDir, size);
  gfx::OutTextXY(x, y, text);
  return LitPixels();
}

// The title's texts in font 10 at size 7, each flood-filled from one point per letter body.
struct TitleCase {
  const char* text;
  int x, y, outline;
  std::vector<gfx::Point> seeds;  // by letter
};

void PrintTo(const TitleCase& title, std::ostream* out) { *out << '"' << title.text << '"'; }

class TitleFills : public ServiceRun, public ::testing::WithParamInterface<TitleCase> {};

// Each seed's fill covers exactly the inside of its letter's outline (between the outer
// contour and the counter): nothing outside it, no pocket of the body left, counters open.
TEST_P(TitleFills, FillEachLetterBodyAndNothingElse) {
  const TitleCase& title = GetParam();
  const std::string text = title.text;
  ASSERT_EQ(text.size(), title.seeds.size());
  gfx::SetTextStyle(gfx::kBoldFont, gfx::kHorizontalDir, 7);
  gfx::SetColor(title.outline);
  gfx::OutTextXY(title.x, title.y, text);
  constexpr int kFills[] = {4, 5, 6, 7, 9};
  for (std::size_t k = 0; k < text.size(); ++k) {
    gfx::SetFillStyle(gfx::kSolidFill, kFills[k]);
    gfx::FloodFill(title.seeds[k].x, title.seeds[k].y, title.outline);
  }

  std::vector<std::vector<Edge>> outlines;
  for (std::size_t k = 0; k < text.size(); ++k) {
    outlines.push_back(OutlineOf(gfx::kBoldFont, 7, title.x, title.y, text, k));
  }
  int wrong = 0;
  for (int y = 0; y <= gfx::kMaxY; ++y) {
    for (int x = 0; x <= gfx::kMaxX; ++x) {
      const int colour = gfx::GetPixel(x, y);
      if (colour == title.outline) continue;
      int expected = 0;
      for (std::size_t k = 0; k < text.size(); ++k) {
        if (Encloses(outlines[k], x, y)) expected = kFills[k];
      }
      if (colour != expected && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << colour << ", not " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The seeds of "Kelvo" are the ones the title uses (stroke_fonts.h); those of "2003" are given.
INSTANTIATE_TEST_SUITE_P(
    Title, TitleFills,
    ::testing::Values(TitleCase{"Kelvo", 5, 33, 11,
                                {{22, 80}, {94, 85}, {143, 60}, {203, 87}, {251, 86}}},
                      TitleCase{"2003", 180, 276, 1,
                                {{196, 366}, {282, 331}, {348, 330}, {405, 327}}}));

TEST_F(StrokeFonts, TheTitleLiesOnTheScreenOverTheUpperSpriteRow) {
  gfx::SetTextStyle(gfx::kBoldFont, gfx::kHorizontalDir, 7);
  EXPECT_LE(5 + gfx::TextWidth("Kelvo"), gfx::kWidth);
  const PixelSet ink = Drawn(gfx::kBoldFont, 7, 5, 33, "Kelvo");
  const Box box = BoxOf(ink);
  EXPECT_GE(box.left, 5);
  EXPECT_LT(box.right, 5 + gfx::TextWidth("Kelvo"));
  // Every letter reaches into the band of the sprites (y 94..153).
  const std::string text = "Kelvo";
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int from = 5 + gfx::TextWidth(text.substr(0, k));
    const int to = 5 + gfx::TextWidth(text.substr(0, k + 1));
    const bool inBand = std::any_of(ink.begin(), ink.end(), [&](const auto& p) {
      return p.first >= from && p.first < to && p.second >= 94 && p.second <= 153;
    });
    EXPECT_TRUE(inBand) << text[k];
  }
}

TEST_F(StrokeFonts, TheTitlesSmallPrintFitsTheScreenWidth) {
  const std::string line = "(nevhodne pro deti, ktere jeste neudrzi mys)";
  gfx::SetTextStyle(gfx::kSansFont, gfx::kHorizontalDir, 3);
  EXPECT_LE(70 + gfx::TextWidth(line), gfx::kWidth);
  const Box box = BoxOf(Drawn(gfx::kSansFont, 3, 70, 240, line));
  EXPECT_GE(box.left, 70);
  EXPECT_LT(box.right, 70 + gfx::TextWidth(line));
}

class StrokeFontSizes : public ServiceRun, public ::testing::WithParamInterface<int> {};

// The ink of flat-bottomed capitals and lower-case letters lies inside the box of
// TextWidth × TextHeight below the top line and reaches the baseline; descenders stay within
// the font's descent; the box grows with the size.
TEST_P(StrokeFontSizes, MeasureWhatTheyDraw) {
  const int font = GetParam();
  const platform::StrokeFont& strokes = *platform::FindStrokeFont(font);
  int lastWidth = 0, lastHeight = 0;
  for (int size = 1; size <= 7; ++size) {
    SCOPED_TRACE(size);
    const Box box = BoxOf(Drawn(font, size, 100, 100, "HKMx"));
    const int width = gfx::TextWidth("HKMx"), height = gfx::TextHeight("HKMx");
    EXPECT_EQ(gfx::TextHeight(""), height);
    EXPECT_EQ(gfx::TextWidth(""), 0);
    EXPECT_GE(box.left, 100);
    EXPECT_LE(box.right, 100 + width);
    EXPECT_GT(box.right - box.left, width * 3 / 4);
    EXPECT_GT(box.top, 100);
    EXPECT_GE(box.bottom, 100 + height - 1);
    EXPECT_LE(box.bottom, 100 + height);
    EXPECT_GT(width, lastWidth);
    EXPECT_GT(height, lastHeight);
    lastWidth = width;
    lastHeight = height;

    const Box descenders = BoxOf(Drawn(font, size, 100, 100, "gjpqy"));
    const double scale = platform::FindStrokeStyle(font, size).scale;
    EXPECT_GT(descenders.bottom, 100 + height);
    EXPECT_LE(descenders.bottom, 100 + height + std::lround(strokes.descent * scale) + 1);
  }
}

// A size's cap height is its factor times the base (stroke_fonts.h).
TEST_P(StrokeFontSizes, ScaleCapitalsByTheSizeTable) {
  const int font = GetParam();
  const double base = font == gfx::kSansFont ? 14.7 : 34.6;
  constexpr double kFactor[11] = {0, 0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};
  for (int size = 1; size <= 10; ++size) {
    const platform::StrokeStyle style = platform::FindStrokeStyle(font, size);
    EXPECT_NEAR(style.font->capHeight * style.scale, base * kFactor[size], 1e-9) << size;
  }
  EXPECT_EQ(platform::FindStrokeStyle(font, 0).scale, platform::FindStrokeStyle(font, 1).scale);
  EXPECT_EQ(platform::FindStrokeStyle(font, 12).scale, platform::FindStrokeStyle(font, 10).scale);
}

struct Justify {
  int horizontal, vertical;
  int widths, heights;  // the top-left corner moves by these halves of the text's width and height
};

TEST_P(StrokeFontSizes, JustifyAroundThePoint) {
  gfx::SetTextStyle(GetParam(), gfx::kHorizontalDir, 4);
  const int width = gfx::TextWidth("Kelvo"), height = gfx::TextHeight("Kelvo");
  for (const Justify& j : {Justify{gfx::kCenterText, gfx::kTopText, -1, 0},
                           Justify{gfx::kRightText, gfx::kTopText, -2, 0},
                           Justify{gfx::kLeftText, gfx::kCenterText, 0, -1},
                           Justify{gfx::kRightText, gfx::kBottomText, -2, -2}}) {
    gfx::ClearDevice();
    gfx::SetTextJustify(j.horizontal, j.vertical);
    gfx::OutTextXY(300, 200, "Kelvo");
    const PixelSet justified = LitPixels();
    gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
    const PixelSet placed = Drawn(GetParam(), 4, 300 + j.widths * width / 2,
                                  200 + j.heights * height / 2, "Kelvo");
    EXPECT_FALSE(justified.empty());
    EXPECT_EQ(justified, placed) << j.horizontal << "," << j.vertical;
  }
}

TEST_P(StrokeFontSizes, OutTextAdvancesByTheWidth) {
  gfx::SetTextStyle(GetParam(), gfx::kHorizontalDir, 5);
  gfx::MoveTo(40, 60);
  gfx::OutText("Ke");
  EXPECT_EQ(gfx::GetX(), 40 + gfx::TextWidth("Ke"));
  EXPECT_EQ(gfx::GetY(), 60);
  gfx::OutText("lvo");
  EXPECT_EQ(gfx::GetX(), 40 + gfx::TextWidth("Ke") + gfx::TextWidth("lvo"));
}

// Every letter's outline is closed, at the title's size and at a small one: a fill from the screen's
// corner never gets inside a letter.
TEST_F(StrokeFonts, BoldOutlinesAreClosed) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789" +
                              platform::Utf8ToCp852("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž");
  for (const int size : {3, 7}) {
    for (std::size_t k = 0; k < letters.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "size " << size << " code " << int(std::uint8_t(letters[k])));
      gfx::SetColor(15);
      Drawn(gfx::kBoldFont, size, 100, 100, letters.substr(k, 1));
      gfx::SetFillStyle(gfx::kSolidFill, 4);
      gfx::FloodFill(0, 0, 15);
      const std::vector<Edge> outline = OutlineOf(gfx::kBoldFont, size, 100, 100, letters.substr(k, 1), 0);
      int enclosed = 0, reached = 0;
      for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
          if (!Encloses(outline, x, y) || gfx::GetPixel(x, y) == 15) continue;
          ++enclosed;
          reached += gfx::GetPixel(x, y) == 4;
        }
      }
      EXPECT_GT(enclosed, 0);
      EXPECT_EQ(reached, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, StrokeFontSizes, ::testing::Values(gfx::kSansFont, gfx::kBoldFont),
                         [](const auto& info) { return info.param == gfx::kSansFont ? "Sans" : "Bold"; });

// The accented letters of code page 852: in font 3 composed from the plain letter and a mark,
// which lies above the letter (beside the stem on ď ť ľ Ľ) and below the top line.
struct Accented {
  const char* letter;  // UTF-8
  char base;
  bool beside;
};

constexpr Accented kCzech[] = {
    {"á", 'a', false}, {"č", 'c', false}, {"ď", 'd', true},  {"é", 'e', false}, {"ě", 'e', false},
    {"í", 'i', false}, {"ň", 'n', false}, {"ó", 'o', false}, {"ř", 'r', false}, {"š", 's', false},
    {"ť", 't', true},  {"ú", 'u', false}, {"ů", 'u', false}, {"ý", 'y', false}, {"ž", 'z', false},
    {"Á", 'A', false}, {"Č", 'C', false}, {"Ď", 'D', false}, {"É", 'E', false}, {"Ě", 'E', false},
    {"Í", 'I', false}, {"Ň", 'N', false}, {"Ó", 'O', false}, {"Ř", 'R', false}, {"Š", 'S', false},
    {"Ť", 'T', false}, {"Ú", 'U', false}, {"Ů", 'U', false}, {"Ý", 'Y', false}, {"Ž", 'Z', false},
    {"ľ", 'l', true},  {"Ľ", 'L', true},  {"ĺ", 'l', false}, {"ô", 'o', false}, {"ä", 'a', false},
};

TEST_F(StrokeFonts, SansComposesTheAccentedLetters) {
  for (const Accented& a : kCzech) {
    SCOPED_TRACE(a.letter);
    const std::string letter = platform::Utf8ToCp852(a.letter);
    ASSERT_EQ(letter.size(), 1u);
    const PixelSet base = Drawn(gfx::kSansFont, 4, 100, 100, std::string(1, a.base));
    const PixelSet accented = Drawn(gfx::kSansFont, 4, 100, 100, letter);
    PixelSet mark;
    std::set_difference(accented.begin(), accented.end(), base.begin(), base.end(),
                        std::inserter(mark, mark.end()));
    ASSERT_FALSE(mark.empty());
    // Only the i gives up a part of itself: its dot.
    if (a.base != 'i') {
      EXPECT_TRUE(std::includes(accented.begin(), accented.end(), base.begin(), base.end()));
    }
    const Box markBox = BoxOf(mark), baseBox = BoxOf(base);
    EXPECT_GE(markBox.top, 100);
    if (a.beside) {
      int stemRight = baseBox.left;
      for (const auto& [x, y] : base) {
        if (y == baseBox.top) stemRight = std::max(stemRight, x);
      }
      EXPECT_LT(markBox.bottom, 100 + gfx::TextHeight("") / 2);
      EXPECT_GT(markBox.left, stemRight);
    } else {
      EXPECT_LT(markBox.bottom, a.base == 'i' ? 100 + gfx::TextHeight("") / 2 : baseBox.top);
    }
    EXPECT_GE(gfx::TextWidth(letter), gfx::TextWidth(std::string(1, a.base)));
  }
}

TEST_F(StrokeFonts, BoldHasTheAccentedLettersBelowTheTopLine) {
  for (const Accented& a : kCzech) {
    SCOPED_TRACE(a.letter);
    const std::string letter = platform::Utf8ToCp852(a.letter);
    const PixelSet base = Drawn(gfx::kBoldFont, 7, 100, 100, std::string(1, a.base));
    const PixelSet accented = Drawn(gfx::kBoldFont, 7, 100, 100, letter);
    EXPECT_NE(accented, base);
    EXPECT_GE(BoxOf(accented).top, 100);
  }
}

TEST_F(StrokeFonts, CodesWithoutALetterDrawNothingAndTakeNoRoom) {
  const std::string boxes = "\xC4\xB3\xDB";  // ─ │ █: Hershey has no box drawing
  EXPECT_TRUE(Drawn(gfx::kSansFont, 4, 100, 100, boxes).empty());
  EXPECT_EQ(gfx::TextWidth(boxes), 0);
  EXPECT_EQ(gfx::TextWidth("a" + boxes + "b"), gfx::TextWidth("ab"));
}

}  // namespace
