#include "platform/clock.h"

#include "platform/machine.h"

namespace dos {

namespace {

// The PC timer runs at 1193182 Hz and ticks the clock every 65536 of its counts, about
// 18.2 times a second; the BIOS counts ticks from midnight and starts again after 0x1800B0.
constexpr std::uint64_t kTimerHz = 1193182;
constexpr std::uint64_t kCountsPerTick = 65536;
constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// Ticks count on from the start's time of day and start again after the BIOS day of 0x1800B0
// ticks, a tenth of a second short of 24 hours, as on a PC: the clock never runs backwards.
// (The product stays inside 64 bits for runs of half a year.)
std::uint32_t TicksNow() {
  auto& host = platform::CurrentHost();
  const std::uint64_t sinceMidnightUs =
      std::uint64_t{host.StartTimeOfDayMs()} * 1000 + host.NowUs();
  return static_cast<std::uint32_t>(sinceMidnightUs * kTimerHz / (kCountsPerTick * 1'000'000) %
                                    kTicksPerDay);
}

}  // namespace

std::uint32_t TicksToTimeOfDayMs(std::uint32_t ticks) {
  return static_cast<std::uint32_t>(std::uint64_t{ticks % kTicksPerDay} * kCountsPerTick * 1000 /
                                    kTimerHz);
}

std::uint64_t NextClockStepUs(std::uint32_t startOfDayMs, std::uint64_t nowUs) {
  // Tick k starts at the first microsecond x after midnight with x * kTimerHz >= k * counts.
  constexpr std::uint64_t kCountsUs = kCountsPerTick * 1'000'000;
  const std::uint64_t startUs = std::uint64_t{startOfDayMs} * 1000;
  const std::uint64_t next = (startUs + nowUs) * kTimerHz / kCountsUs + 1;
  return (next * kCountsUs + kTimerHz - 1) / kTimerHz - startUs;
}

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths) {
  platform::CurrentHost().Poll();
  // The hundredths come from the tick like everything else, so they step by 5 or 6.
  const std::uint32_t dayHundredths = TicksToTimeOfDayMs(TicksNow()) / 10;
  hundredths = static_cast<std::uint16_t>(dayHundredths % 100);
  second = static_cast<std::uint16_t>(dayHundredths / 100 % 60);
  minute = static_cast<std::uint16_t>(dayHundredths / 6000 % 60);
  hour = static_cast<std::uint16_t>(dayHundredths / 360000);
}

}  // namespace dos
