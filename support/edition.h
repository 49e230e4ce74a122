// The three editions: KELVO shows its texts in Czech with diacritics (code page 852), KELVOBHC
// the same texts with every accented letter replaced by its base letter, KELVOEN the game in
// English, in plain ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Edition { Kelvo, KelvoBhc, KelvoEn };

// The edition a program of that name plays: "kelvo", "kelvobhc" or "kelvoen"; none for any other.
std::optional<Edition> EditionOfProgram(std::string_view program);

void SetEdition(Edition edition);
Edition CurrentEdition();

// A text of the main program in the current edition's form. The Czech is written in the source
// as UTF-8 and becomes code page 852 for KELVO, loses its accents for KELVOBHC; the English is
// plain ASCII and is shown as it stands by KELVOEN.
std::string Text(std::string_view czechUtf8, std::string_view english);
// The same for a text whose KELVOBHC form differs beyond the dropped accents.
std::string Text(std::string_view kelvoUtf8, std::string_view kelvoBhcUtf8,
                 std::string_view english);

// The KELVOBHC rule alone: each accented letter becomes its base letter, all else stays.
std::string DropAccents(std::string_view utf8);
