// The one random number generator.
#pragma once

#include <cstdint>

namespace rnd {

// Seeds from the time of day (or from the run's fixed seed, see MachineConfig).
void Randomize();
void SetSeed(std::uint32_t seed);
std::uint32_t Seed();
// A uniform whole number 0..n−1; 0 when n is 0.
std::uint32_t Random(std::uint32_t n);

}  // namespace rnd
