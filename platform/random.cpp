#include "platform/random.h"

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/services.h"

namespace rnd {

namespace {

std::uint32_t seed = 0;

// A full-period linear congruential step modulo 2^32.
void Step() { seed = seed * 1664525u + 1013904223u; }

}  // namespace

void Randomize() {
  if (platform::Config().seedFixed) {
    seed = platform::Config().randomSeed;
    return;
  }
  std::uint16_t hour, minute, second, hundredths;
  dos::GetTime(hour, minute, second, hundredths);
  seed = (std::uint32_t{hour} << 24 | std::uint32_t{minute} << 16 | std::uint32_t{second} << 8 |
          hundredths);
}

void SetSeed(std::uint32_t newSeed) { seed = newSeed; }

std::uint32_t Seed() { return seed; }

std::uint32_t Random(std::uint32_t n) {
  Step();
  // The high bits of the product: uniform to within one part in 2^32 / n, with the better
  // high bits of the generator deciding.
  return static_cast<std::uint32_t>(std::uint64_t{seed} * n >> 32);
}

}  // namespace rnd

namespace platform::detail {

void ResetRandom() { rnd::seed = 0; }

}  // namespace platform::detail
