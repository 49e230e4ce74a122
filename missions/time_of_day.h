// The DOS clock as the battle reads it, and elapsed time that survives midnight: a reading
// below the start counts as the next day's.
#pragma once

#include <cstdint>

#include "sprites/game_state.h"

TimeOfDay ReadClock();

std::int32_t HundredthsOfDay(const TimeOfDay& time);
std::int32_t SecondsOfDay(const TimeOfDay& time);

// Time from `start` to `now`, both within one day of each other.
std::int32_t HundredthsSince(const TimeOfDay& start, const TimeOfDay& now);
std::int32_t SecondsSince(const TimeOfDay& start, const TimeOfDay& now);
