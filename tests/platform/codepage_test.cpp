/*
 * Checks the conversion between UTF-8 text and the one-byte codes of code page 852, by single
 * character and by whole string. Fixed pairs pin chosen table entries, and a round trip over all
 * 256 codes finds entries that clash. The later tests cover input with no plain counterpart:
 * control codes, characters outside the page and malformed UTF-8.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

struct Letter {
  const char* utf8;
  std::uint8_t code;
};

// The accented letters of the game's texts and those the name dialog accepts.
constexpr Letter kCzechLetters[] = {
    {"á", 0xA0}, {"č", 0x9F}, {"ď", 0xD4}, {"é", 0x82}, {"ě", 0xD8}, {"í", 0xA1}, {"ň", 0xE5},
    {"ó", 0xA2}, {"ř", 0xFD}, {"š", 0xE7}, {"ť", 0x9C}, {"ú", 0xA3}, {"ů", 0x85}, {"ý", 0xEC},
    {"ž", 0xA7}, {"Á", 0xB5}, {"Č", 0xAC}, {"Ď", 0xD2}, {"É", 0x90}, {"Ě", 0xB7}, {"Í", 0xD6},
    {"Ň", 0xD5}, {"Ó", 0xE0}, {"Ř", 0xFC}, {"Š", 0xE6}, {"Ť", 0x9B}, {"Ú", 0xE9}, {"Ů", 0xDE},
    {"Ý", 0xED}, {"Ž", 0xA6},
};

TEST(CodePageTest, CzechLettersBothWays) {
  for (const Letter& letter : kCzechLetters) {
    SCOPED_TRACE(letter.utf8);
    const std::string code(1, static_cast<char>(letter.code));
    EXPECT_EQ(Utf8ToCp852(letter.utf8), code);
    EXPECT_EQ(Cp852ToUtf8(code), letter.utf8);
  }
}

// The single-character table gives codes below 20h and 7Fh as picture symbols: 0Ah is U+25D9 here,
// not a line feed.
TEST(CodePageTest, CharactersAcrossTheTable) {
  const struct {
    std::uint8_t code;
    char32_t ch;
  } cases[] = {
      {0x00, 0x0000}, {0x01, 0x263A}, {0x0A, 0x25D9}, {0x14, 0x00B6}, {0x18, 0x2191}, {0x1B, 0x2190},
      {0x1F, 0x25BC}, {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302}, {0x80, 0x00C7},
      {0x88, 0x0142}, {0x9E, 0x00D7}, {0xAA, 0x00AC}, {0xAE, 0x00AB}, {0xB0, 0x2591}, {0xB3, 0x2502},
      {0xBA, 0x2551}, {0xC4, 0x2500}, {0xC5, 0x253C}, {0xCE, 0x256C}, {0xCF, 0x00A4}, {0xDB, 0x2588},
      {0xDD, 0x0162}, {0xE1, 0x00DF}, {0xE3, 0x0143}, {0xEF, 0x00B4}, {0xF0, 0x00AD}, {0xF1, 0x02DD},
      {0xF5, 0x00A7}, {0xFB, 0x0171}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Cp852ToUnicode(c.code), c.ch);
  }
}

TEST(CodePageTest, EveryCodeComesBack) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const int back = UnicodeToCp852(Cp852ToUnicode(static_cast<std::uint8_t>(code)));
    // The symbol § of code 21 is the letter § of F5h.
    EXPECT_EQ(back, code == 0x15 ? 0xF5 : code);
  }
  // The string starts with byte 0, so the comparison also shows that a NUL does not end the
  // conversion.
  std::string all;
  for (int code = 0; code < 256; ++code) {
    if (code != 0x15) all += static_cast<char>(code);
  }
  EXPECT_EQ(Utf8ToCp852(Cp852ToUtf8(all)), all);
}

TEST(CodePageTest, TextConversion) {
  EXPECT_EQ(Utf8ToCp852("Napiš své jméno."), "Napi\xE7 sv\x82 jm\x82no.");
  EXPECT_EQ(Cp852ToUtf8("za Ir\xA0k\r\n\t"), "za Irák\r\n\t");
  EXPECT_EQ(Utf8ToCp852("☺ ⌂ ▲"), "\x01 \x7F \x1E");
  // Raw control characters keep their value, so 01h can come from U+0001 as well as from ☺.
  EXPECT_EQ(Utf8ToCp852("a\x01\x7F"), "a\x01\x7F");
  // One '?' stands for one character, not one byte: € has three bytes in UTF-8, ñ two.
  EXPECT_EQ(Utf8ToCp852("5 €, 3 ñ"), "5 ?, 3 ?");
  EXPECT_EQ(UnicodeToCp852(0x20AC), -1);
}

TEST(CodePageTest, MalformedUtf8IsSkipped) {
  // The literals are split because a hex escape takes in every hex digit after it: "\xFFb" would
  // be one escape.
  EXPECT_EQ(Utf8ToCp852("a\xFF" "b\x80" "c"), "abc");
  EXPECT_EQ(Utf8ToCp852("a\xC5"), "a");           // cut off at the end
  // Only the lone lead byte is dropped; decoding resumes at the 'a' that interrupted it, and C3 A1
  // then gives á, A0h.
  EXPECT_EQ(Utf8ToCp852("\xC5" "a\xC3\xA1"), "a\xA0");  // cut off by the next character
  EXPECT_EQ(Utf8ToCp852("\xC0\xA1x"), "x");        // overlong '!'
  EXPECT_EQ(Utf8ToCp852("\xED\xA0\x80x"), "x");    // a surrogate
  EXPECT_EQ(Utf8ToCp852("\xF0\x9F\x98\x80x"), "?x");  // valid, but outside the code page
}

TEST(CodePageTest, GlyphsShowControlCodesAsSymbols) {
  // The length is given because the first byte is NUL, which would otherwise end the string at
  // once.
  const std::string controls("\x00\x09\x0A\x0D\x18", 5);
  EXPECT_EQ(Cp852GlyphsToUtf8(controls), " ○◙♪↑");
  EXPECT_EQ(Cp852ToUtf8(controls), std::string(1, '\0') + "\t\n\r↑");
  EXPECT_EQ(Cp852GlyphsToUtf8("\xB5\xC4\xFE"), "Á─■");
}

}  // namespace
}  // namespace platform
