/*
 * Keeps the current edition in one variable and picks the form of each text by it. Until
 * SetEdition is called the edition is Kelvo. Czech comes in as UTF-8 and leaves as code page 852,
 * for KelvoBhc with its accents dropped first. A text is built when Text is called, so one made
 * before SetEdition keeps its old form.
 */
#include "support/edition.h"

#include "platform/codepage.h"

namespace {

Edition current = Edition::Kelvo;

// Each of these letters takes two bytes in UTF-8, so it is matched as a string and not as a char.
struct AccentedLetter {
  std::string_view letter;  // UTF-8
  char base;
};

// The Czech accented letters, small and capital.
constexpr AccentedLetter kAccented[] = {
    {"á", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ň", 'n'}, {"ó", 'o'},
    {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Á", 'A'},
    {"Č", 'C'}, {"Ď", 'D'}, {"É", 'E'}, {"Ě", 'E'}, {"Í", 'I'}, {"Ň", 'N'}, {"Ó", 'O'}, {"Ř", 'R'},
    {"Š", 'S'}, {"Ť", 'T'}, {"Ú", 'U'}, {"Ů", 'U'}, {"Ý", 'Y'}, {"Ž", 'Z'},
};

}  // namespace

// The match is exact: small letters, no directory, no extension.
std::optional<Edition> EditionOfProgram(std::string_view program) {
  if (program == "kelvo") return Edition::Kelvo;
  if (program == "kelvobhc") return Edition::KelvoBhc;
  if (program == "kelvoen") return Edition::KelvoEn;
  return std::nullopt;
}

void SetEdition(Edition edition) { current = edition; }

Edition CurrentEdition() { return current; }

std::string DropAccents(std::string_view utf8) {
  std::string plain;
  plain.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    bool replaced = false;
    for (const AccentedLetter& accented : kAccented) {
      // Near the end substr returns a shorter piece, which simply does not match. A match skips
      // the whole letter: the four bytes of "čas" become the three of "cas".
      if (utf8.substr(i, accented.letter.size()) == accented.letter) {
        plain += accented.base;
        i += accented.letter.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) plain += utf8[i++];
  }
  return plain;
}

std::string Text(std::string_view czechUtf8, std::string_view english) {
  // The three-argument form drops accents again for KelvoBhc, which changes nothing in a text that
  // has none left.
  return Text(czechUtf8, DropAccents(czechUtf8), english);
}

std::string Text(std::string_view kelvoUtf8, std::string_view kelvoBhcUtf8,
                 std::string_view english) {
  switch (current) {
    case Edition::Kelvo:
      return platform::Utf8ToCp852(kelvoUtf8);
    case Edition::KelvoBhc:
      return platform::Utf8ToCp852(DropAccents(kelvoBhcUtf8));
    case Edition::KelvoEn:
      break;
  }
  return std::string(english);
}
