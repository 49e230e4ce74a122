// The game's icon for the desktop and the web page: the Apache close up against the sky, drawn
// with the kernel like the rest of the art and written as square PNGs at the sizes desktops,
// and phones putting the page on their home screen, look for.
#pragma once

#include <span>
#include <string>

#include "art/builder.h"

namespace art {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// What a phone asks of a page it installs: iOS's touch icon, Android's launcher and splash.
inline constexpr int kPageIconSizes[] = {180, 192, 512};

// Writes DIR/kelvo-N.png for each size N of kIconSizes and kPageIconSizes; false when one cannot
// be written.
bool WriteIcons(std::span<const BuiltFile> built, const std::string& dir);

}  // namespace art
