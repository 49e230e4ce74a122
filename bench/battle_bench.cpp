// The whole Iraq mission on virtual time, played by the replay runner's built-in player from the
// menu through the briefing, the four waves, the bomber and the letter to the hall of fame: how
// many seconds of game time pass per second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/replay/replay.h"

namespace {

void BM_BotMission(benchmark::State& state) {
  replay::ReplayOptions options;
  options.program = *replay::FindProgram("kelvo");
  options.seed = 1;
  const replay::ParsedScript parsed = replay::ParseScript(
      "wait 11000\nclick left 360 250\nwait 500\nclick left\nwait 300\nclick left\nbot on\n"
      "until battleLoop=battle\nuntil battleLoop=none\nwait 300\nkey Enter\n"
      "until battleLoop=boss\nuntil battleLoop=none\nbot off\nwait 5000\nkey Enter\n"
      "wait 1000\nkey Esc\nwait 1000\nkey x\nuntil exit\n",
      {});
  double virtualSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const replay::ReplayResult result = replay::RunReplay(options, parsed.script);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A script that no longer fits the game would only measure its wait for --max-time.
    if (!result.ended) {
      state.SkipWithError("the mission did not end");
      return;
    }
    virtualSeconds += static_cast<double>(result.endUs) / 1e6;
  }
  state.counters["virtual_s_per_wall_s"] = virtualSeconds / wallSeconds;
  state.counters["virtual_s_per_run"] = virtualSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotMission)->Unit(benchmark::kMillisecond);

}  // namespace
