// What the game costs on a desktop, side by side: the real game on the SDL host (the display
// SDL finds: the X server DISPLAY names, else an Xvfb of its own, else SDL's dummy driver),
// waiting on its logo screen and in its main menu: CPU of one core, wake-ups a second (the
// kernel's context switches of every thread but the bench's own), memory in the menu and at its
// peak, threads, the menu beside a bare SDL window's waits to the same clock steps; on an X
// server, the delay from the pointer moved on the server to the window's pixels changed on its
// screen, beside a bare X window's; then what one present costs with each renderer SDL offers.
// The speaker has a bench of its own, speaker_bench, with a sound server.
//
// A watcher thread drives the game as a player would and reads the process's figures from
// /proc; the game runs on the main thread as always.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bare_sdl_window.h"
#include "bench/own_xvfb.h"
#include "bench/rounds.h"
#include "bench/scratch_game.h"
#include "bench/x_pointer_latency.h"
#include "platform/host/screen.h"
#include "platform/machine.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window_host.h"
#include "shell/main_line.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// When the game shows what, from its start (its own script: the logo, the title, the menu).
constexpr auto kLogoFrom = std::chrono::milliseconds(700);
constexpr auto kLogoFor = std::chrono::seconds(3);
constexpr auto kMenuFrom = std::chrono::seconds(13);
constexpr auto kMenuFor = std::chrono::seconds(10);
constexpr int kMoves = 40;

void DefaultToDummyWithoutDisplay() {
  static OwnXvfb xvfb;
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  // No sound server is part of the measurement: the device is SDL's own.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A "Name:   value" line of a /proc status file.
long StatusField(const fs::path& file, const std::string& name) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  }
  return 0;
}

long Switches(const fs::path& status) {
  return StatusField(status, "voluntary_ctxt_switches") +
         StatusField(status, "nonvoluntary_ctxt_switches");
}

// The process's context switches and CPU time, less those of the calling (watcher) thread.
struct Usage {
  double cpu = 0;
  long switches = 0;

  static Usage Now() {
    Usage u;
    u.cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (const auto& task : fs::directory_iterator("/proc/self/task"))
      u.switches += Switches(task.path() / "status");
    u.switches -= Switches("/proc/thread-self/status");
    return u;
  }
};

struct Span {
  double cpuPercent = 0;
  double wakeupsPerSecond = 0;
};

Span Measure(Clock::duration length) {
  const Usage before = Usage::Now();
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(length);
  const Usage after = Usage::Now();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  return {(after.cpu - before.cpu) / wall * 100, (after.switches - before.switches) / wall};
}

// What a thread of its own costs that only wakes at each step of the game's clock (65536
// ticks of the PC timer's 1,193,182 Hz) and does nothing: the least a game waiting in its menu
// can cost.
Span StepTimer(Clock::duration length) {
  constexpr std::chrono::nanoseconds kStep(54'925'494);
  Span span;
  std::thread([&] {
    const long switches = Switches("/proc/thread-self/status");
    const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const Clock::time_point start = Clock::now();
    for (Clock::time_point next = start + kStep; next < start + length; next += kStep)
      std::this_thread::sleep_until(next);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    span = {(CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu) / wall * 100,
            (Switches("/proc/thread-self/status") - switches) / wall};
  }).join();
  return span;
}

// A bare SDL window of the game's size on the same display, waiting to each step of the clock
// as `how` says, measured as the menu is once it has settled; none without an X server.
std::optional<Span> BareWindowWaiting(int width, int height, const std::string& renderer,
                                      bench::SdlWait how) {
  constexpr auto kSettle = std::chrono::seconds(1);
  bench::BareSdlWindow window(width, height, renderer);
  if (!window.OnX()) return std::nullopt;
  std::atomic<bool> stop{false};
  Span span;
  std::thread watcher([&] {
    std::this_thread::sleep_for(kSettle);
    span = Measure(kMenuFor);
    stop = true;
  });
  window.WaitSteps(how, stop);
  watcher.join();
  return span;
}

void Push(SDL_Event event) { SDL_PushEvent(&event); }

// Where the pointer goes in turn, on the game's screen: two spots of the menu's background,
// far enough apart that the crosshair drawn at one does not reach the other.
constexpr std::pair<int, int> kSpots[] = {{200, 150}, {350, 250}};
// The square read back around the spot, in the screen's pixels: the crosshair's middle.
constexpr int kWatchedSide = 8;

// The game's window on the X server, and where the picture sits in it.
struct GameWindow {
  Window window = 0;
  platform::sdl::Rect picture;
};

// The one window the game has open; SDL numbers each new window on, round after round.
SDL_Window* OpenWindow() {
  constexpr Uint32 kMostWindows = 1000;
  for (Uint32 id = 1; id < kMostWindows; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

std::optional<GameWindow> FindGameWindow() {
  SDL_Window* window = OpenWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return GameWindow{info.info.x11.window, platform::sdl::Letterbox(width, height)};
}

// The spots in the window's pixels, with the side of the square read around them.
std::vector<std::pair<int, int>> WindowSpots(const platform::sdl::Rect& picture) {
  std::vector<std::pair<int, int>> spots;
  for (const auto& [x, y] : kSpots)
    spots.emplace_back(picture.x + x * picture.w / 640, picture.y + y * picture.h / 480);
  return spots;
}

void CountLatencies(benchmark::State& state, const std::string& name, const bench::Latencies& l) {
  state.counters[name + "_median_ms"] = l.At(0.5);
  state.counters[name + "_max_ms"] = l.At(1);
  state.counters[name + "_missed"] = l.missed;
}

int RunGame(const std::function<void(platform::sdl::SdlHost&)>& watch) {
  const ScratchGame folders(KELVO_GAME_DIR);
  platform::MachineConfig config;
  config.gameDir = (folders.root / "game").string();
  config.configDir = (folders.root / "config").string();
  std::atomic<platform::sdl::SdlHost*> host{nullptr};
  std::thread watcher([&] {
    while (host.load() == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    watch(*host.load());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
  });
  const int code = platform::RunOnSdl({}, config, [&] {
    host.store(&dynamic_cast<platform::sdl::SdlHost&>(platform::CurrentHost()));
    KelvoMain(Edition::Kelvo);
  });
  watcher.join();
  return code;
}

// The game from its start to its menu, waiting there while the player does nothing, then a
// player's pointer moves, each at a random moment, timed from the X server's move to the
// pixels changed on its screen; after the game, the same moves over a bare X window of the
// same size, a thread that only wakes at the clock's steps for as long as the menu was
// measured, and a bare SDL window of the game's size waiting to the same steps: as SDL waits,
// on the X connection itself, and on the connection with SDL's pump at each step. With the renderer
// the game picks itself (the window surface where there is no GPU), and with OpenGL for comparison.
void BM_GameWaiting(benchmark::State& state) {
  DefaultToDummyWithoutDisplay();
  const bool opengl = state.range(0) != 0;
  if (opengl) setenv("SDL_RENDER_DRIVER", "opengl", 1);
  for (auto _ : state) {
    Span logo, menu;
    std::optional<bench::Latencies> game;
    std::optional<platform::sdl::Rect> picture;
    long threads = 0, menuRssKb = 0;
    int width = 0, height = 0;
    std::string driver, renderer;
    RunGame([&](platform::sdl::SdlHost& host) {
      const Clock::time_point start = Clock::now();
      driver = SDL_GetCurrentVideoDriver();
      renderer = host.RendererName();
      std::this_thread::sleep_until(start + kLogoFrom);
      logo = Measure(kLogoFor);
      std::this_thread::sleep_until(start + kMenuFrom);
      menu = Measure(kMenuFor);
      threads = StatusField("/proc/self/status", "Threads") - 1;
      menuRssKb = StatusField("/proc/self/status", "VmRSS");
      SDL_GetWindowSize(OpenWindow(), &width, &height);
      const std::optional<GameWindow> window = FindGameWindow();
      bench::XScreen screen;
      if (!window || screen.display() == nullptr) return;
      picture = window->picture;
      const int side = kWatchedSide * window->picture.w / 640;
      game = screen.Time(window->window, WindowSpots(window->picture), side, kMoves);
    });
    if (game && picture) {
      const int side = kWatchedSide * picture->w / 640;
      bench::BareWindow bare(picture->x * 2 + picture->w, picture->y * 2 + picture->h, side);
      bench::XScreen screen;
      const bench::Latencies reference =
          screen.Time(bare.window(), WindowSpots(*picture), side, kMoves);
      CountLatencies(state, "move_to_pixels", *game);
      CountLatencies(state, "bare_window_move_to_pixels", reference);
      state.counters["move_to_pixels_median_ratio"] = game->At(0.5) / reference.At(0.5);
      state.counters["window_w"] = picture->w;
    }
    const Span timer = StepTimer(kMenuFor);
    state.counters["menu_cpu_pct"] = menu.cpuPercent;
    state.counters["menu_wakeups_per_s"] = menu.wakeupsPerSecond;
    state.counters["step_timer_cpu_pct"] = timer.cpuPercent;
    state.counters["step_timer_wakeups_per_s"] = timer.wakeupsPerSecond;
    state.counters["menu_cpu_ratio"] = menu.cpuPercent / timer.cpuPercent;
    const std::pair<const char*, bench::SdlWait> bares[] = {
        {"sdl_wait", bench::SdlWait::kWaitEventTimeout},
        {"x_poll", bench::SdlWait::kXConnection},
        {"x_poll_pumped", bench::SdlWait::kXConnectionPumped}};
    for (const auto& [name, how] : bares) {
      const std::optional<Span> bare = BareWindowWaiting(width, height, renderer, how);
      if (!bare) continue;
      const std::string prefix(name);
      state.counters[prefix + "_cpu_pct"] = bare->cpuPercent;
      state.counters[prefix + "_wakeups_per_s"] = bare->wakeupsPerSecond;
      state.counters["menu_cpu_ratio_to_" + prefix] = menu.cpuPercent / bare->cpuPercent;
    }
    state.counters["logo_cpu_pct"] = logo.cpuPercent;
    state.counters["logo_wakeups_per_s"] = logo.wakeupsPerSecond;
    state.counters["peak_rss_mb"] = StatusField("/proc/self/status", "VmHWM") / 1024.0;
    state.counters["menu_rss_mb"] = menuRssKb / 1024.0;
    state.counters["threads"] = static_cast<double>(threads);
    state.SetLabel(driver + ", renderer " + renderer + (game ? "" : ", no X screen to read back"));
  }
  if (opengl) unsetenv("SDL_RENDER_DRIVER");
}
BENCHMARK(BM_GameWaiting)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->Apply(bench::InRounds);

// One full graphics frame presented, with the renderer of the given index in SDL's list.
void BM_PresentCost(benchmark::State& state) {
  DefaultToDummyWithoutDisplay();
  const char* names[] = {"software", "opengl"};
  const char* name = names[state.range(0)];
  setenv("SDL_RENDER_DRIVER", name, 1);
  platform::MachineConfig config;
  config.heapBytes = 4096;
  std::string used;
  platform::RunOnSdl({}, config, [&] {
    auto& host = dynamic_cast<platform::sdl::SdlHost&>(platform::CurrentHost());
    used = host.RendererName();
    platform::Display& display = platform::CurrentDisplay();
    display.graphics = true;
    for (std::size_t i = 0; i < display.pixels.size(); ++i)
      display.pixels[i] = static_cast<std::uint8_t>((i / 8 + i / 2560) % 16);
    int width = 0, height = 0;
    SDL_GetWindowSize(OpenWindow(), &width, &height);
    const double cpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
      platform::Touch();
      host.Present();
    }
    state.counters["cpu_us"] = benchmark::Counter(
        (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) * 1e6 / state.iterations());
    state.counters["window_w"] = width;
    state.counters["window_h"] = height;
  });
  unsetenv("SDL_RENDER_DRIVER");
  if (used != name) state.SkipWithError((std::string(name) + " is not available").c_str());
  state.SetLabel(used);
}
// cpu_us counts every thread: OpenGL without a GPU draws on threads of its own.
BENCHMARK(BM_PresentCost)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
