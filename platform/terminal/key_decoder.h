// Bytes read from a terminal (or a pipe) turned into BIOS keystrokes: characters in UTF-8
// become code page 852 codes, the terminal's escape sequences for arrows, Home, End, Page Up
// and Down, Insert, Delete and F1..F12 become extended keys, and Esc followed by a letter (how
// terminals send Alt+letter) becomes Alt+letter.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/keystroke.h"

namespace platform::terminal {

class KeyDecoder {
 public:
  void Feed(std::string_view bytes);

  // Takes the next keystroke off the bytes fed so far. An Esc or a UTF-8 character whose
  // bytes may still be on their way is held back unless `complete` says no more bytes of it
  // will come (input paused long enough, or ended); then a lone Esc is the Esc key and a
  // broken sequence is dropped. Bytes that make no key are skipped.
  bool Next(kbd::Keystroke& key, bool complete);

  bool Empty() const { return bytes_.empty(); }

 private:
  enum class Result { kKey, kSkip, kIncomplete };
  Result Decode(kbd::Keystroke& key, bool complete);
  Result DecodeEscape(kbd::Keystroke& key, bool complete);
  Result DecodeUtf8(kbd::Keystroke& key, bool complete);
  void Drop(std::size_t count);

  std::deque<unsigned char> bytes_;
  bool afterCarriageReturn_ = false;  // a line feed right after CR is the same Enter
};

}  // namespace platform::terminal
