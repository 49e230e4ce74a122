// The real time of day, for the hosts that run on it.
#pragma once

#include <cstdint>

namespace platform {

// Local time of day now, in milliseconds after midnight.
std::uint32_t LocalTimeOfDayMs();

}  // namespace platform
