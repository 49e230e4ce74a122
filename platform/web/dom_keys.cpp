#include "platform/web/dom_keys.h"

#include "platform/keyboard.h"

namespace platform::web {

namespace {

KeyMapping Char(std::uint8_t code) { return {KeyEffect::kKeystroke, kbd::CharKey(code)}; }
KeyMapping Extended(std::uint8_t scan) { return {KeyEffect::kKeystroke, kbd::ExtendedKey(scan)}; }

// The number after `prefix` in `text` ("F5" gives 5), or -1.
int NumberAfter(std::string_view text, std::string_view prefix) {
  if (text.size() <= prefix.size() || text.substr(0, prefix.size()) != prefix) return -1;
  int value = 0;
  for (const char c : text.substr(prefix.size())) {
    if (c < '0' || c > '9' || value > 99) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The letter a key stands for: the layout's letter when it is one of a..z, else the letter at
// that place on a US keyboard.
int LetterIndex(std::string_view code, std::string_view key) {
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
  }
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return code[3] - 'A';
  }
  return -1;
}

}  // namespace

KeyMapping MapDomKey(std::string_view code, std::string_view key, KeyModifiers mods) {
  const bool altGr = mods.altGraph || (mods.ctrl && mods.alt);
  const bool alt = mods.alt && !altGr;
  const bool ctrl = mods.ctrl && !altGr;

  if (const int f = NumberAfter(code, "F"); f >= 1 && f <= 12) {
    const kbd::FunctionRow row = mods.alt     ? kbd::FunctionRow::kAlt
                                 : mods.ctrl  ? kbd::FunctionRow::kCtrl
                                 : mods.shift ? kbd::FunctionRow::kShift
                                              : kbd::FunctionRow::kPlain;
    return Extended(kbd::FunctionScan(f, row));
  }
  // The keypad's keys mean the navigation keys while Num Lock is off, digits while it is on,
  // and the browser tells which.
  for (const kbd::NamedKey& named : kbd::kNamedKeys) {
    if (kbd::IsNavigation(named) && key == named.domKey) return Extended(named.key.Scan);
  }
  if (key == "Enter") {
    if (mods.alt) return {KeyEffect::kToggleFullscreen, {}};
    return Char(kbd::kEnter);
  }
  if (key == "Escape") return Char(kbd::kEsc);
  if (key == "Backspace") return Char(kbd::kBackspace);
  if (key == "Tab") return mods.shift ? Extended(kbd::kShiftTabScan) : Char(kbd::kTab);

  if (!altGr) {
    if (const int letter = LetterIndex(code, key); letter >= 0 && (ctrl || alt)) {
      if (ctrl) return Char(static_cast<std::uint8_t>(letter + 1));
      return Extended(kbd::kLetterScan[letter]);
    }
    if (const int digit = NumberAfter(code, "Digit"); alt && digit >= 0 && digit <= 9) {
      return Extended(kbd::AltDigitScan(digit));
    }
    if (ctrl || alt) return {};
  }
  if (const auto typed = kbd::TypedKey(key)) return {KeyEffect::kKeystroke, *typed};
  return {};
}

}  // namespace platform::web
