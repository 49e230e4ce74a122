/*
 * Reads the clock and measures the time between two readings, in hundredths or in seconds, by
 * turning each into a count since midnight and allowing for one midnight in between.
 */
#include "missions/time_of_day.h"

#include "platform/clock.h"

namespace {

constexpr std::int32_t kHundredthsPerDay = 24 * 360000;
constexpr std::int32_t kSecondsPerDay = 24 * 3600;

// A smaller `now` means that midnight has passed, so a day is added: from second 86390 to second
// 10 gives 10 + 86400 - 86390 = 20. Equal readings give 0, and whole days in between are not
// noticed.
std::int32_t Since(std::int32_t start, std::int32_t now, std::int32_t day) {
  return now >= start ? now - start : now + day - start;
}

}  // namespace

TimeOfDay ReadClock() {
  TimeOfDay time;
  dos::GetTime(time.Hour, time.Minute, time.Second, time.Hundredths);
  return time;
}

std::int32_t HundredthsOfDay(const TimeOfDay& time) {
  return time.Hour * 360000 + time.Minute * 6000 + time.Second * 100 + time.Hundredths;
}

std::int32_t SecondsOfDay(const TimeOfDay& time) {
  return time.Hour * 3600 + time.Minute * 60 + time.Second;
}

std::int32_t HundredthsSince(const TimeOfDay& start, const TimeOfDay& now) {
  return Since(HundredthsOfDay(start), HundredthsOfDay(now), kHundredthsPerDay);
}

std::int32_t SecondsSince(const TimeOfDay& start, const TimeOfDay& now) {
  return Since(SecondsOfDay(start), SecondsOfDay(now), kSecondsPerDay);
}
