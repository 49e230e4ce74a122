// Whether a file can be read.
#pragma once

#include <cstddef>
#include <string_view>

constexpr std::size_t kFileNameLength = 79;

// True exactly when the file named by the first 79 characters of `name` opens for reading.
// Records no error anywhere.
bool FileExists(std::string_view name);
