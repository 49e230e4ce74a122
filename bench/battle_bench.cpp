// A whole battle on virtual time, played by the replay runner's built-in player from the menu
// to the end of the fourth wave and on through the hall of fame: how many seconds of game time pass per second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/replay/replay.h"

namespace {

void BM_BotBattle(benchmark::State& state) {
  replay::ReplayOptions options;
  options.program = *replay::FindProgram("kelvo");
  options.seed = 1;
  const replay::ParsedScript parsed = replay::ParseScript(
      "wait 11000\nclick left 350 250\nbot on\nuntil battleLoop=battle\nuntil battleLoop=none\n"
      "bot off\nwait 3000\nkey Esc\nwait 1000\nkey x\n",
      ".");
  double virtualSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const replay::ReplayResult result = replay::RunReplay(options, parsed.script);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    virtualSeconds += static_cast<double>(result.endUs) / 1e6;
  }
  state.counters["virtual_s_per_wall_s"] = virtualSeconds / wallSeconds;
  state.counters["virtual_s_per_run"] = virtualSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotBattle)->Unit(benchmark::kMillisecond);

}  // namespace
