// The DOS clock: time of day that advances in steps of the PC timer's tick (18.2 Hz).
#pragma once

#include <cstdint>

namespace dos {

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths);

// Time of day in milliseconds after midnight for a number of timer ticks after midnight, as the
// clock reports it (exposed for the tests of the tick steps).
std::uint32_t TicksToTimeOfDayMs(std::uint32_t ticks);

// The host time (microseconds since the run started, as Host::NowUs) at which the clock next
// steps after `nowUs`, for a run that started `startTimeOfDayMs` after midnight: until then
// GetTime keeps giving what it gives at `nowUs`, so a host with nothing else to do may sleep.
std::uint64_t NextTickUs(std::uint32_t startTimeOfDayMs, std::uint64_t nowUs);

}  // namespace dos
