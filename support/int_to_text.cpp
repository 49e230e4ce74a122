/*
 * Relies on std::to_string, which handles the full 32-bit range, negatives included.
 */
#include "support/int_to_text.h"

std::string IntToText(std::int32_t value) { return std::to_string(value); }
