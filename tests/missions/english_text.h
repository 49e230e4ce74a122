// What KELVOEN shows of a mission's text: plain printable ASCII, and English words rather than
// the Czech without its accents, which is what a text left untranslated would show.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "support/edition.h"

// `english` is KELVOEN's form of the text KELVO shows as `kelvo` (code page 852).
inline void ExpectEnglish(const std::string& name, const std::string& english,
                          const std::string& kelvo) {
  for (unsigned char ch : english) EXPECT_TRUE(ch >= 32 && ch < 127) << name << ": " << int{ch};
  EXPECT_NE(english, DropAccents(platform::Cp852ToUtf8(kelvo))) << name << ": still Czech";
}
