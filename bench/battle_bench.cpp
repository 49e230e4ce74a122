// The Iraq mission on virtual time, played by the replay runner's built-in player: the wall time
// from the click on the menu's button to the first frame of the hall of fame (the briefing, the
// four waves, the bomber and the letter; not the logo and the title before the menu, nor the
// name typed after), and how many seconds of game time pass in it per second of wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "bench/rounds.h"
#include "platform/graphics.h"
#include "platform/host/host.h"
#include "platform/machine.h"
#include "tools/replay/replay.h"

namespace {

using Clock = std::chrono::steady_clock;

// The menu waits for its click from here; the hall of fame comes within this long after the
// bomber's fall.
constexpr std::uint64_t kMenuClickMs = 11000;
constexpr std::uint64_t kHallWithinMs = 10000;
constexpr std::uint64_t kLookEveryMs = 10;

// A moment of the run, on both clocks.
struct Stamp {
  Clock::time_point wall;
  std::uint64_t gameUs = 0;

  static Stamp Now() { return {Clock::now(), platform::CurrentHost().NowUs()}; }
};

// The hall of fame's table has a dark grey floor below its rows.
bool HallOfFameShown() {
  for (int y = 460; y <= 479; ++y) {
    for (int x = 0; x <= 20; ++x) {
      if (gfx::GetPixel(x, y) != gfx::kDarkGrey) return false;
    }
  }
  return true;
}

void BM_MenuToHallOfFame(benchmark::State& state) {
  replay::ReplayOptions options;
  options.program = *replay::FindProgram("kelvo");
  options.seed = 1;
  replay::ParsedScript parsed = replay::ParseScript(
      "wait 11000\nclick left 360 250\nwait 500\nclick left\nwait 300\nclick left\nbot on\n"
      "until battleLoop=battle\nuntil battleLoop=none\nwait 300\nkey Enter\n"
      "until battleLoop=boss\nuntil battleLoop=none\nbot off\nwait 5000\nkey Enter\n"
      "wait 1000\nkey Esc\nwait 1000\nkey x\nuntil exit\n",
      {});
  replay::Script& script = parsed.script;
  std::optional<Stamp> click, hall;
  // The click's stamp goes just before the click, in the script's first stretch.
  replay::Command before;
  before.kind = replay::CommandKind::Call;
  before.atMs = kMenuClickMs;
  before.call = [&] { click = Stamp::Now(); };
  const auto clickAt =
      std::find_if(script.commands.begin(), script.commands.end(),
                   [](const replay::Command& c) { return c.kind == replay::CommandKind::Click; });
  script.commands.insert(clickAt, before);
  // After the bomber's fall, a look at every step of the game's clock until the table shows.
  for (std::uint64_t ms = 0; ms <= kHallWithinMs; ms += kLookEveryMs) {
    script.AddCall(ms, [&] {
      if (!hall && HallOfFameShown()) hall = Stamp::Now();
    });
  }
  double wallSeconds = 0, gameSeconds = 0;
  for (auto _ : state) {
    click.reset();
    hall.reset();
    const replay::ReplayResult result = replay::RunReplay(options, script);
    // A script that no longer fits the game would only measure its wait for --max-time.
    if (!result.ended || !click || !hall) {
      state.SkipWithError(!result.ended ? "the mission did not end"
                          : !click      ? "the menu's click was not reached"
                                        : "the hall of fame did not show");
      return;
    }
    const double wall = std::chrono::duration<double>(hall->wall - click->wall).count();
    state.SetIterationTime(wall);
    wallSeconds += wall;
    gameSeconds += static_cast<double>(hall->gameUs - click->gameUs) / 1e6;
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_run"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuToHallOfFame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::InRounds);

}  // namespace
