/*
 * Checks the 8x8 and 8x16 fonts by properties that their glyphs must have, without stored
 * reference pictures. Each test walks kFonts and fetches glyphs by character code through the
 * entry's function, so both tables pass the same checks. The helpers reduce a glyph to a number,
 * its lit pixels or the place of its widest line, and the tests compare these numbers or the rows
 * themselves. The tests share only constant data, so they can run in any order.
 */
#include "platform/bitmap_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace platform {
namespace {

using Glyph = std::span<const std::uint8_t>;

// Hides the two tables behind one glyph function. The height must equal the number of rows that
// function returns, because BlocksShadesAndLines indexes rows by height while the helpers go by
// the span's size.
struct FontCase {
  const char* name;
  int height;
  Glyph (*glyph)(int code);
};

const FontCase kFonts[] = {
    {"8x8", 8, [](int code) { return Glyph(kFont8x8[code]); }},
    {"8x16", 16, [](int code) { return Glyph(kFont8x16[code]); }},
};

// Each byte is one row of eight pixels, so its set bits are its lit pixels: a full block gives 64
// in the 8x8 font and 128 in the 8x16 one.
int Pixels(Glyph glyph) {
  int count = 0;
  for (const std::uint8_t row : glyph) count += std::popcount(row);
  return count;
}

bool IsBlank(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

TEST(BitmapFontsTest, EveryVisibleCodeHasPixelsAndTheBlanksNone) {
  for (const FontCase& font : kFonts) {
    for (int code = 0; code < 256; ++code) {
      SCOPED_TRACE(testing::Message() << font.name << " code " << code);
      if (IsBlank(code)) {
        EXPECT_EQ(Pixels(font.glyph(code)), 0);
      } else {
        EXPECT_GT(Pixels(font.glyph(code)), 0);
      }
    }
  }
}

// A glyph shared by two codes means a character took a look-alike's place; only the § of
// code 21 and F5h, and the blanks, are the same character twice.
TEST(BitmapFontsTest, NoTwoCharactersShareAGlyph) {
  for (const FontCase& font : kFonts) {
    std::map<std::vector<std::uint8_t>, int> seen;
    for (int code = 0; code < 256; ++code) {
      // F5h would collide with 15h in the map, so it is left out here and compared directly after
      // the loop.
      if (IsBlank(code) || code == 0xF5) continue;
      const Glyph glyph = font.glyph(code);
      // The rows are copied into a vector because a span has no ordering to serve as a map key. On
      // a duplicate emplace keeps the first entry, so the message names both codes.
      const auto [it, added] = seen.emplace(std::vector<std::uint8_t>(glyph.begin(), glyph.end()), code);
      EXPECT_TRUE(added) << font.name << ": codes " << it->second << " and " << code;
    }
    EXPECT_TRUE(std::ranges::equal(font.glyph(0x15), font.glyph(0xF5))) << font.name;
  }
}

TEST(BitmapFontsTest, AccentedLettersDifferFromTheirBase) {
  const struct {
    std::uint8_t code;
    char base;
  } letters[] = {
      {0xA0, 'a'}, {0x9F, 'c'}, {0xD4, 'd'}, {0x82, 'e'}, {0xD8, 'e'}, {0xA1, 'i'}, {0xE5, 'n'},
      {0xA2, 'o'}, {0xFD, 'r'}, {0xE7, 's'}, {0x9C, 't'}, {0xA3, 'u'}, {0x85, 'u'}, {0xEC, 'y'},
      {0xA7, 'z'}, {0xB5, 'A'}, {0xAC, 'C'}, {0xD2, 'D'}, {0x90, 'E'}, {0xB7, 'E'}, {0xD6, 'I'},
      {0xD5, 'N'}, {0xE0, 'O'}, {0xFC, 'R'}, {0xE6, 'S'}, {0x9B, 'T'}, {0xE9, 'U'}, {0xDE, 'U'},
      {0xED, 'Y'}, {0xA6, 'Z'},
      {0xE3, 'N'}, {0x9D, 'L'},  // the console fonts' tables mix up Ń and Ł
  };
  for (const FontCase& font : kFonts) {
    for (const auto& letter : letters) {
      SCOPED_TRACE(testing::Message() << font.name << " code " << int{letter.code});
      EXPECT_FALSE(std::ranges::equal(font.glyph(letter.code), font.glyph(letter.base)));
    }
  }
}

// Where along the arrow its widest line lies, against the middle of the arrow: negative
// towards row or column 0.
double HeadOffset(Glyph glyph, bool alongRows) {
  std::vector<int> widths(alongRows ? glyph.size() : 8, 0);
  for (std::size_t row = 0; row < glyph.size(); ++row) {
    for (int x = 0; x < 8; ++x) {
      // The highest bit is the leftmost pixel, column 0.
      if (glyph[row] & (0x80 >> x)) ++widths[alongRows ? row : x];
    }
  }
  const auto lit = [](int w) { return w > 0; };
  const int first = static_cast<int>(std::ranges::find_if(widths, lit) - widths.begin());
  // The distance from the reverse iterator to rend is the index plus one: with the last lit line
  // at 6 it is 7, hence the final minus one.
  const int last = static_cast<int>(widths.rend() - std::ranges::find_if(widths.rbegin(), widths.rend(), lit)) - 1;
  const int widest = static_cast<int>(std::ranges::max_element(widths) - widths.begin());
  // Widths 0 2 4 8 2 2 2 0 give first 1, last 6 and widest 3, so 3 - 3.5 = -0.5, a head towards
  // row 0. Dividing by 2.0 keeps that half. Among equal widths the lowest index counts.
  return widest - (first + last) / 2.0;
}

TEST(BitmapFontsTest, ArrowsPointTheirWay) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(font.name);
    EXPECT_LT(HeadOffset(font.glyph(24), true), 0);   // ↑
    EXPECT_GT(HeadOffset(font.glyph(25), true), 0);   // ↓
    EXPECT_GT(HeadOffset(font.glyph(26), false), 0);  // →
    EXPECT_LT(HeadOffset(font.glyph(27), false), 0);  // ←
  }
}

TEST(BitmapFontsTest, BlocksShadesAndLines) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(font.name);
    const int half = font.height / 2;
    // The range excludes `to`, so the two halves of a block meet at `half` without overlapping.
    const auto rowsAre = [&](int code, int from, int to, std::uint8_t value) {
      const Glyph glyph = font.glyph(code);
      return std::all_of(glyph.begin() + from, glyph.begin() + to, [=](std::uint8_t row) { return row == value; });
    };
    EXPECT_TRUE(rowsAre(0xDB, 0, font.height, 0xFF));  // █
    EXPECT_TRUE(rowsAre(0xDF, 0, half, 0xFF) && rowsAre(0xDF, half, font.height, 0x00));  // ▀
    EXPECT_TRUE(rowsAre(0xDC, 0, half, 0x00) && rowsAre(0xDC, half, font.height, 0xFF));  // ▄
    EXPECT_LT(Pixels(font.glyph(0xB0)), Pixels(font.glyph(0xB1)));  // ░ ▒
    EXPECT_LT(Pixels(font.glyph(0xB1)), Pixels(font.glyph(0xB2)));  // ▒ ▓
    // « and » are mirror images about the letters' middle column.
    const Glyph guillemetLeft = font.glyph(0xAE);
    const Glyph guillemetRight = font.glyph(0xAF);
    for (int row = 0; row < font.height; ++row) {
      std::uint8_t mirrored = 0;
      for (int x = 0; x < 7; ++x) {
        // Column x goes to 6 - x, so 0x36 becomes 0xD8. Column 7 is never set in the mirrored row,
        // so the right guillemet must leave it blank.
        if (guillemetLeft[row] & (0x80 >> x)) mirrored |= 0x80 >> (6 - x);
      }
      EXPECT_EQ(mirrored, guillemetRight[row]) << "row " << row;
    }
    // ─ and ┼ span the cell's width, │ and ┼ its height, so that lines join.
    EXPECT_TRUE(std::ranges::count(font.glyph(0xC4), 0xFF) > 0);
    EXPECT_TRUE(std::ranges::count(font.glyph(0xC5), 0xFF) > 0);
    for (const int code : {0xB3, 0xC5}) {
      std::uint8_t column = 0xFF;
      // Only columns lit in every row survive the AND; a single empty row would clear them all.
      for (const std::uint8_t row : font.glyph(code)) column &= row;
      EXPECT_NE(column, 0) << code;
    }
  }
}

}  // namespace
}  // namespace platform
