// The DOS clock: time of day that advances in steps of the PC timer's tick (18.2 Hz).
#pragma once

#include <cstdint>

namespace dos {

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths);

// Time of day in milliseconds after midnight for a number of timer ticks after midnight, as the
// clock reports it (exposed for the tests of the tick steps).
std::uint32_t TicksToTimeOfDayMs(std::uint32_t ticks);

// For the hosts: the first moment after `nowUs` (microseconds since a run that started at
// `startOfDayMs` after midnight) at which the clock shows a new tick. A poll that finds
// nothing new may let time jump there: nothing the game can observe changes before it.
std::uint64_t NextClockStepUs(std::uint32_t startOfDayMs, std::uint64_t nowUs);

}  // namespace dos
