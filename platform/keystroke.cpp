/*
 * Turns one typed character into a keystroke by three tests in turn: one whole UTF-8 character, a
 * code page 852 code, and no control code.
 */
#include "platform/keystroke.h"

#include <string>

#include "platform/codepage.h"

namespace kbd {

std::optional<Keystroke> TypedKey(std::string_view utf8Character) {
  if (utf8Character.empty()) return std::nullopt;
  std::size_t length = 1;
  while (length < utf8Character.size() &&
         (static_cast<unsigned char>(utf8Character[length]) & 0xC0) == 0x80) {
    ++length;
  }
  if (length != utf8Character.size()) return std::nullopt;
  const std::string code = platform::Utf8ToCp852(utf8Character);
  // Utf8ToCp852 writes '?' for a character without a code.
  if (code.size() != 1 || (code == "?" && utf8Character != "?")) return std::nullopt;
  const auto ch = static_cast<std::uint8_t>(code[0]);
  // Code 0 would also read as the first half of an extended key.
  if (ch < kSpace || ch == 127) return std::nullopt;
  return CharKey(ch);
}

}  // namespace kbd
