/*
 * Translates between the script's key names and keystrokes, in both directions. KeyForName tries a
 * single character, then the named keys, the function keys and at last a modifier with a key.
 * KeyName has no table of its own: it proposes names and keeps the first that KeyForName turns
 * into the wanted keystroke, so a new kind of name must be added to both. DecodeUtf8 is strict,
 * and KeyForName relies on it to tell one character from several.
 */
#include "replay_script/key_names.h"

#include <array>
#include <string>

#include "platform/codepage.h"
#include "platform/keyboard.h"

namespace replay {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// F1..F12 -> 0..11; -1 for anything else.
int FunctionIndex(std::string_view lower) {
  // At least one digit is needed, so "f" alone stays a letter; at most two keep `n` below 100.
  if (lower.size() < 2 || lower.size() > 3 || lower[0] != 'f') return -1;
  int n = 0;
  for (char c : lower.substr(1)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  if (lower[1] == '0' || n < 1 || n > 12) return -1;
  return n - 1;
}

int LetterIndex(std::string_view lower) {
  if (lower.size() != 1 || lower[0] < 'a' || lower[0] > 'z') return -1;
  return lower[0] - 'a';
}

// `lower` must already be in lower case. Ctrl with a letter gives the character codes 1 to 26, so
// "ctrl+c" gives 3; the other combinations give extended keys.
std::optional<kbd::Keystroke> Modified(std::string_view modifier, std::string_view lower) {
  const int fn = FunctionIndex(lower);
  const int letter = LetterIndex(lower);
  if (modifier == "ctrl") {
    if (letter >= 0)
      return kbd::Keystroke{static_cast<std::uint8_t>(letter + 1), kbd::kLetterScan[letter]};
    if (fn >= 0) return kbd::ExtendedKey(kbd::FunctionScan(fn + 1, kbd::FunctionRow::kCtrl));
  } else if (modifier == "alt") {
    if (letter >= 0) return kbd::ExtendedKey(kbd::kLetterScan[letter]);
    if (fn >= 0) return kbd::ExtendedKey(kbd::FunctionScan(fn + 1, kbd::FunctionRow::kAlt));
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
      return kbd::ExtendedKey(kbd::AltDigitScan(lower[0] - '0'));
  } else if (modifier == "shift") {
    if (fn >= 0) return kbd::ExtendedKey(kbd::FunctionScan(fn + 1, kbd::FunctionRow::kShift));
    if (lower == "tab") return kbd::ExtendedKey(kbd::kShiftTabScan);
  }
  return std::nullopt;
}

}  // namespace

std::optional<kbd::Keystroke> KeyForCharacter(char32_t ch) {
  const int code = platform::UnicodeToCp852(ch);
  // Code 0 is refused too: KeyName takes a keystroke with character 0 for one known by its scan
  // code alone.
  if (code <= 0) return std::nullopt;
  return kbd::CharKey(static_cast<std::uint8_t>(code));
}

std::optional<kbd::Keystroke> KeyForName(std::string_view name) {
  // Tried before the name is lowered, so "a" and "A" stay different keys and "+" is a character,
  // not a modifier's sign.
  if (const auto chars = DecodeUtf8(name); chars && chars->size() == 1)
    return KeyForCharacter(chars->front());
  const std::string lower = Lower(name);
  for (const kbd::NamedKey& named : kbd::kNamedKeys)
    if (Lower(named.name) == lower) return named.key;
  if (const int fn = FunctionIndex(lower); fn >= 0)
    return kbd::ExtendedKey(kbd::FunctionScan(fn + 1, kbd::FunctionRow::kPlain));
  const std::size_t plus = lower.find('+');
  if (plus == std::string::npos || plus == 0) return std::nullopt;
  return Modified(std::string_view(lower).substr(0, plus),
                  std::string_view(lower).substr(plus + 1));
}

std::optional<std::string> KeyName(const kbd::Keystroke& key) {
  // Control codes, the space and 127 have no visible character and go on to the names below.
  if (key.Char >= 33 && key.Char != 127) {
    const std::string text = platform::Cp852ToUtf8(std::string(1, static_cast<char>(key.Char)));
    if (KeyForName(text) == kbd::CharKey(key.Char)) return text;
  }
  // Every other name, tried in turn: few enough to need no table of their own.
  std::vector<std::string> names;
  // The order decides between names for one code: a named key with character 13 is found before
  // Ctrl+M, which gives 13 as well.
  for (const kbd::NamedKey& named : kbd::kNamedKeys) names.emplace_back(named.name);
  for (int n = 1; n <= 12; ++n) {
    const std::string f = "F" + std::to_string(n);
    for (const char* modifier : {"", "Shift+", "Ctrl+", "Alt+"}) names.push_back(modifier + f);
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    names.push_back(std::string("Ctrl+") + letter);
    names.push_back(std::string("Alt+") + letter);
  }
  for (char digit = '0'; digit <= '9'; ++digit) names.push_back(std::string("Alt+") + digit);
  names.emplace_back("Shift+Tab");
  for (const std::string& name : names) {
    const std::optional<kbd::Keystroke> named = KeyForName(name);
    if (named &&
        (key.Char != 0 ? named->Char == key.Char : named->Char == 0 && named->Scan == key.Scan))
      return name;
  }
  return std::nullopt;
}

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> chars;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t ch;
    if (lead < 0x80) {
      extra = 0;
      ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      ch = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // The lead byte and its `extra` followers must all be there, or the loop below would read past
    // the end: E2 82 has two bytes left where three are needed.
    if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      ch = (ch << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // C1 81 decodes to 0x41, below the 0x80 that a two-byte form must reach, and is refused; F4 90
    // 80 80 gives 0x110000, above the last code point.
    if (ch < kLeast[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    chars.push_back(ch);
    i += 1 + extra;
  }
  return chars;
}

}  // namespace replay
