// The 8×8 default font of the graphics screen and the 8×16 font of the text screen, for all 256
// code page 852 codes; row 0 on top, the leftmost pixel in the high bit. Generated at build time.
#pragma once

#include <cstdint>

namespace platform {

extern const std::uint8_t kFont8x8[256][8];
extern const std::uint8_t kFont8x16[256][16];

}  // namespace platform
