// The game's icon for the desktop: the Apache close up against the sky, drawn with the kernel
// like the rest of the art and written as square PNGs at the sizes desktops look for.
#pragma once

#include <span>
#include <string>

#include "art/builder.h"

namespace art {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes DIR/kelvo-N.png for each size N of kIconSizes; false when one cannot be written.
bool WriteIcons(std::span<const BuiltFile> built, const std::string& dir);

}  // namespace art
