// Several rounds of a benchmark, reported as their minimum, median and maximum: the machine is
// shared, so one round says little, and the spread shows how much the others' work moved it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

constexpr int kRounds = 5;

// For a benchmark's Apply.
inline void InRounds(benchmark::internal::Benchmark* b) {
  b->Repetitions(kRounds)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics(
          "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
      ->ReportAggregatesOnly(true);
}

}  // namespace bench
