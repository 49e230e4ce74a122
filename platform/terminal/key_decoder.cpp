/*
 * Splits a stream of terminal bytes into keystrokes, one for each successful call of Next. Feed
 * appends to a queue, and Decode goes by the byte at its front to the escape sequences, the UTF-8
 * characters or the plain ones. A result of kIncomplete leaves the queue untouched, so the same
 * bytes are decoded again from their start once more have arrived. With complete set that result
 * cannot occur, and whatever is left is turned into keys or dropped.
 */
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <string>

#include "platform/keyboard.h"

namespace platform::terminal {

namespace {

constexpr unsigned char kEscape = 0x1b;


// The key of a cursor or function key sequence ending in `final`, -1 when it is none.
int CursorKeyScan(unsigned char final) {
  switch (final) {
    case 'A': return kbd::kUp;
    case 'B': return kbd::kDown;
    case 'C': return kbd::kRight;
    case 'D': return kbd::kLeft;
    case 'H': return kbd::kHome;
    case 'F': return kbd::kEnd;
    case 'P': return kbd::kF1;
    case 'Q': return kbd::kF2;
    case 'R': return kbd::kF3;
    case 'S': return kbd::kF4;
    default: return -1;
  }
}

// The key of "Esc [ n ~".
int TildeKeyScan(int n) {
  switch (n) {
    case 1: case 7: return kbd::kHome;
    case 2: return kbd::kInsert;
    case 3: return kbd::kDelete;
    case 4: case 8: return kbd::kEnd;
    case 5: return kbd::kPageUp;
    case 6: return kbd::kPageDown;
    case 11: return kbd::kF1;
    case 12: return kbd::kF2;
    case 13: return kbd::kF3;
    case 14: return kbd::kF4;
    case 15: return kbd::kF5;
    case 17: return kbd::kF6;
    case 18: return kbd::kF7;
    case 19: return kbd::kF8;
    case 20: return kbd::kF9;
    case 21: return kbd::kF10;
    case 23: return kbd::kF11;
    case 24: return kbd::kF12;
    default: return -1;
  }
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

// The count must not exceed the bytes queued.
void KeyDecoder::Drop(std::size_t count) {
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(count));
}

// Every kSkip has taken at least one byte off the queue, so the loop comes to an end. The key is
// written only when the result is true.
bool KeyDecoder::Next(kbd::Keystroke& key, bool complete) {
  while (!bytes_.empty()) {
    switch (Decode(key, complete)) {
      case Result::kKey: return true;
      case Result::kSkip: break;
      case Result::kIncomplete: return false;
    }
  }
  return false;
}

KeyDecoder::Result KeyDecoder::Decode(kbd::Keystroke& key, bool complete) {
  const unsigned char b = bytes_.front();
  const bool afterCarriageReturn = afterCarriageReturn_;
  // Cleared for whatever byte comes next, so CR LF gives one Enter but CR, x, LF gives two. As a
  // member it also joins a pair split between two calls of Feed.
  afterCarriageReturn_ = false;
  if (b == kEscape) return DecodeEscape(key, complete);
  if (b >= 0x80) return DecodeUtf8(key, complete);
  Drop(1);
  switch (b) {
    case '\r':
      afterCarriageReturn_ = true;
      key = kbd::CharKey(kbd::kEnter);
      return Result::kKey;
    case '\n':
      if (afterCarriageReturn) return Result::kSkip;
      key = kbd::CharKey(kbd::kEnter);
      return Result::kKey;
    case 0x7f:  // what most terminals send for Backspace
      key = kbd::CharKey(kbd::kBackspace);
      return Result::kKey;
    case 0:
      return Result::kSkip;
    default:
      key = kbd::CharKey(b);
      return Result::kKey;
  }
}

KeyDecoder::Result KeyDecoder::DecodeEscape(kbd::Keystroke& key, bool complete) {
  const std::size_t size = bytes_.size();
  if (size < 2) {
    if (!complete) return Result::kIncomplete;
    Drop(1);
    key = kbd::CharKey(kbd::kEsc);
    return Result::kKey;
  }
  const unsigned char second = bytes_[1];
  if (second == '[') {
    if (size > 2 && bytes_[2] == '[') {  // the Linux console's F1..F5: Esc [ [ A..E
      if (size < 4) {
        if (!complete) return Result::kIncomplete;
        Drop(3);
        return Result::kSkip;
      }
      const unsigned char final = bytes_[3];
      Drop(4);
      if (final < 'A' || final > 'E') return Result::kSkip;
      // Counts on the scan codes of F1 to F5 being consecutive: a final C gives kF1 + 2, which is
      // F3.
      key = kbd::ExtendedKey(static_cast<std::uint8_t>(kbd::kF1 + (final - 'A')));
      return Result::kKey;
    }
    // Parameters and intermediates, then the final byte.
    std::size_t end = 2;
    while (end < size && bytes_[end] >= 0x20 && bytes_[end] <= 0x3f) ++end;
    // No final byte has come. When none will, only the Esc is taken and the rest is read as typed
    // characters: Esc [ 1 gives Esc, then [, then 1.
    if (end == size) {
      if (!complete) return Result::kIncomplete;
      Drop(1);
      key = kbd::CharKey(kbd::kEsc);
      return Result::kKey;
    }
    const unsigned char final = bytes_[end];
    // Only the first parameter counts, so modifiers are ignored: Esc [ 3 ; 5 ~ reads 3 and is
    // plain Delete. The cap of 1000 keeps a long run of digits from overflowing and lies above
    // every number TildeKeyScan knows.
    int first = 0;
    for (std::size_t i = 2; i < end && bytes_[i] >= '0' && bytes_[i] <= '9'; ++i) {
      first = std::min(first * 10 + (bytes_[i] - '0'), 1000);
    }
    Drop(end + 1);
    int scan = -1;
    if (final == '~') {
      scan = TildeKeyScan(first);
    } else if (final == 'Z') {
      scan = kbd::kShiftTabScan;
    } else {
      scan = CursorKeyScan(final);
    }
    // The whole sequence is already off the queue, so an unknown one does not leave its tail
    // behind as typed text.
    if (scan < 0) return Result::kSkip;
    key = kbd::ExtendedKey(static_cast<std::uint8_t>(scan));
    return Result::kKey;
  }
  if (second == 'O') {  // application cursor and keypad mode
    // Esc O is also what Alt with a capital O sends, so when nothing follows it is taken as Alt+O.
    if (size < 3) {
      if (!complete) return Result::kIncomplete;
      Drop(2);
      key = kbd::ExtendedKey(kbd::kLetterScan['o' - 'a']);
      return Result::kKey;
    }
    const unsigned char final = bytes_[2];
    Drop(3);
    if (final == 'M') {
      key = kbd::CharKey(kbd::kEnter);
      return Result::kKey;
    }
    const int scan = CursorKeyScan(final);
    if (scan < 0) return Result::kSkip;
    key = kbd::ExtendedKey(static_cast<std::uint8_t>(scan));
    return Result::kKey;
  }
  // Both cases give the same Alt key, since kLetterScan is indexed from a to z.
  const unsigned char lower = second >= 'A' && second <= 'Z' ? second + ('a' - 'A') : second;
  if (lower >= 'a' && lower <= 'z') {  // Alt+letter
    Drop(2);
    key = kbd::ExtendedKey(kbd::kLetterScan[lower - 'a']);
    return Result::kKey;
  }
  // Only the Esc is used up; the byte after it is decoded on its own next, so Esc 5 gives Esc and
  // then 5.
  Drop(1);
  key = kbd::CharKey(kbd::kEsc);
  return Result::kKey;
}

KeyDecoder::Result KeyDecoder::DecodeUtf8(kbd::Keystroke& key, bool complete) {
  const unsigned char lead = bytes_.front();
  std::size_t length = 0;
  // C0, C1 and F5 upwards never begin a valid UTF-8 character, and 80 to BF only continue one, so
  // these keep length 0 and are skipped singly.
  if (lead >= 0xC2 && lead < 0xE0) length = 2;
  else if (lead >= 0xE0 && lead < 0xF0) length = 3;
  else if (lead >= 0xF0 && lead < 0xF5) length = 4;
  if (length == 0) {
    Drop(1);
    return Result::kSkip;
  }
  const std::size_t present = std::min(length, bytes_.size());
  // The bytes at hand are checked before waiting for the rest, so a broken character is dropped at
  // once. The byte that broke it stays queued: E2 41 loses E2 and still gives A.
  for (std::size_t i = 1; i < present; ++i) {
    if ((bytes_[i] & 0xC0) != 0x80) {
      Drop(i);
      return Result::kSkip;
    }
  }
  if (present < length) {
    if (!complete) return Result::kIncomplete;
    Drop(present);
    return Result::kSkip;
  }
  const std::string character(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(length));
  // Taken off before the lookup, so a character without a key is skipped whole.
  Drop(length);
  const auto typed = kbd::TypedKey(character);
  if (!typed) return Result::kSkip;
  key = *typed;
  return Result::kKey;
}

}  // namespace platform::terminal
