// The two editions: KELVO shows its texts with Czech diacritics (code page 852), KELVOBHC the
// same texts with every accented letter replaced by its base letter.
#pragma once

#include <string>
#include <string_view>

enum class Edition { Kelvo, KelvoBhc };

void SetEdition(Edition edition);
Edition CurrentEdition();

// A text of the main program, written in the source as UTF-8, in the current edition's form:
// code page 852 for KELVO, the accents dropped for KELVOBHC.
std::string Text(std::string_view utf8);
// The same for a text whose KELVOBHC form differs beyond the dropped accents.
std::string Text(std::string_view kelvoUtf8, std::string_view kelvoBhcUtf8);

// The KELVOBHC rule alone: each accented letter becomes its base letter, all else stays.
std::string DropAccents(std::string_view utf8);
