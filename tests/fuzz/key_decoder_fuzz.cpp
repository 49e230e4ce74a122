// The terminal's key decoder on any bytes, fed in pieces: no keystroke is a bare 0, and once
// the input is complete every byte has been used up.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::terminal::KeyDecoder decoder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  kbd::Keystroke key;
  while (at < bytes.size()) {
    // Each piece's first byte tells its length; the pieces' ends are where input pauses.
    const std::size_t length = 1 + static_cast<unsigned char>(bytes[at]) % 8;
    decoder.Feed(bytes.substr(at, length));
    at += length;
    const bool pause = at < bytes.size() && bytes[at] % 2 == 0;
    while (decoder.Next(key, pause))
      if (key == kbd::Keystroke{}) std::abort();
  }
  while (decoder.Next(key, true))
    if (key == kbd::Keystroke{}) std::abort();
  if (!decoder.Empty()) std::abort();
  return 0;
}
