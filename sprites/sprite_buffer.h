// A sprite buffer: the heap block that holds one loaded image block; empty (null) until the
// first successful load. The art's owner may refine this type.
#pragma once

#include <cstdint>

using SpriteBuffer = std::uint8_t*;
