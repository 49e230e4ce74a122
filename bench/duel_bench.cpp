// A whole duel of the computer against itself on virtual time: what it costs in wall time, and
// over many seeds how many throws it takes until one leader has no lives left.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "missions/duel.h"
#include "missions/duel_battlefield.h"
#include "missions/duel_turns.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/virtual/virtual_host.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"

namespace {

// More throws than this and the duel counts as endless.
constexpr int kThrowLimit = 10'000;
constexpr std::uint32_t kSeeds = 1'000;

// A machine in graphics mode with the game's own sprites, both sides played by the computer.
struct Machine {
  Machine() {
    platform::MachineConfig config;
    config.host = &host;
    config.gameDir = KELVO_GAME_DIR;
    platform::StartRun(config);
    int driver = gfx::kDetect, mode = 0;
    gfx::InitGraph(driver, mode, "");
    ResetGameState();
    game.soundOn = false;
    LoadSprite(game.smallFlashSprite, "mvybv.omo");
    LoadSprite(game.bigFlashSprite, "svybv.oso");
    LoadDuelSprites();
  }
  platform::VirtualHost host;
};

// The generator's state for the n-th duel. Neighbouring states would give nearly the same
// first draws (the generator's high bits move slowly with its state), so they are spread over
// the whole range, as the clock's hours, minutes and seconds spread the game's own seed.
std::uint32_t SeedOf(std::uint32_t n) { return n * 2654435761u; }

// The n-th duel from the battlefield to the winner; the number of throws, or kThrowLimit.
int PlayComputerDuel(std::uint32_t n) {
  rnd::SetSeed(SeedOf(n));
  StartDuel();
  int throws = 0;
  do {
    PlayDuelTurn();
    ++throws;
  } while (DuelGoesOn() && throws < kThrowLimit);
  return throws;
}

void BM_ComputerDuel(benchmark::State& state) {
  Machine machine;
  std::uint32_t duel = 0;
  std::uint64_t virtualUs = 0;
  std::int64_t throws = 0;
  for (auto _ : state) {
    const std::uint64_t start = machine.host.NowUs();
    throws += PlayComputerDuel(++duel);
    virtualUs += machine.host.NowUs() - start;
  }
  state.counters["virtual_s"] =
      benchmark::Counter(static_cast<double>(virtualUs) / 1e6, benchmark::Counter::kAvgIterations);
  state.counters["throws"] =
      benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputerDuel)->Unit(benchmark::kMillisecond);

// One pass over kSeeds duels; the seeds of endless ones go to standard error.
void BM_ThrowsUntilWinner(benchmark::State& state) {
  Machine machine;
  std::vector<int> throws;
  for (auto _ : state) {
    throws.clear();
    for (std::uint32_t duel = 1; duel <= kSeeds; ++duel) {
      throws.push_back(PlayComputerDuel(duel));
      if (throws.back() >= kThrowLimit)
        std::fprintf(stderr, "endless duel: seed %u\n", SeedOf(duel));
    }
  }
  std::vector<int> sorted = throws;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median"] = sorted[sorted.size() / 2];
  state.counters["max"] = sorted.back();
  state.counters["endless"] =
      static_cast<double>(std::count(sorted.begin(), sorted.end(), kThrowLimit));
}
BENCHMARK(BM_ThrowsUntilWinner)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
