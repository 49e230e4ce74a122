// Times of day as replay scripts and kelvo-replay's command line write them: HH:MM:SS.hh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace replay {

// HH:MM:SS.hh, the hundredths optional, into milliseconds after midnight; false when malformed.
bool ParseTimeOfDay(std::string_view text, std::uint32_t& ms);
// Milliseconds after midnight as HH:MM:SS.hh (to the hundredth below).
std::string FormatTimeOfDay(std::uint32_t ms);

}  // namespace replay
