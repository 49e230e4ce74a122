// Frames as PNG files: the window's Print Screen, the replay runner's shots, art previews.
#pragma once

#include <cstdio>
#include <string>

#include "platform/host/rendered_frame.h"

namespace platform {

// Writes the frame as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const Frame& frame, const std::string& path);
// The same into an open file, which stays open; false when the frame cannot be written.
bool WritePng(const Frame& frame, std::FILE* file);

}  // namespace platform
