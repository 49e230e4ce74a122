// Numbers as text.
#pragma once

#include <cstdint>
#include <string>

// Decimal digits, a leading minus when negative; no leading zeros, blanks or separators.
std::string IntToText(std::int32_t value);
