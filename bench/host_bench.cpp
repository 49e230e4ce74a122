// What the SDL host costs under SDL's dummy drivers: presenting a frame, the CPU a waiting
// game burns while it polls the keyboard, and how soon an input event reaches the keyboard
// buffer and the next presented frame.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window_host.h"

namespace {

using Clock = std::chrono::steady_clock;

void RunOnDummySdl(const std::function<void(platform::sdl::SdlHost&)>& body) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::MachineConfig config;
  config.heapBytes = 4096;
  platform::RunOnSdl({}, config,
                     [&] { body(dynamic_cast<platform::sdl::SdlHost&>(platform::CurrentHost())); });
}

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The windows a player has: the screen's own size, twice it, and a 1920×1080 fullscreen's
// 1440×1080 (2.25 times, between whole multiples: the sharp scaling's smoothing step).
constexpr struct { int w, h; } kWindows[] = {{640, 480}, {1280, 960}, {1440, 1080}};

void Label(benchmark::State& state, bool graphics) {
  const auto& window = kWindows[state.range(1)];
  state.SetLabel(std::string(graphics ? "graphics 640x480" : "text 640x400") + " in " +
                 std::to_string(window.w) + "x" + std::to_string(window.h));
}

// Every row of the screen changes each time, between two busy screens: the text screen full of
// writing in changing colours, or a graphics screen of stripes.
void BM_PresentFrame(benchmark::State& state) {
  const bool graphics = state.range(0) != 0;
  platform::SdlOptions options;
  options.windowWidth = kWindows[state.range(1)].w;
  options.windowHeight = kWindows[state.range(1)].h;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::MachineConfig config;
  config.heapBytes = 4096;
  platform::RunOnSdl(options, config, [&] {
    auto& host = dynamic_cast<platform::sdl::SdlHost&>(platform::CurrentHost());
    platform::Display& display = platform::CurrentDisplay();
    display.graphics = graphics;
    for (int shown = 0; auto _ : state) {
      ++shown;
      if (graphics) {
        for (std::size_t i = 0; i < display.pixels.size(); ++i)
          display.pixels[i] = static_cast<std::uint8_t>((i / 8 + i / 2560 + shown) % 16);
      } else {
        for (int row = 1; row <= platform::kTextRows; ++row) {
          con::TextColor((row + shown) % 15 + 1);
          con::GotoXY(1, row);
          con::Write("Opravdu chcete odinstalovat hru \"Kelvo\"? (A/N) 0123456789 abcdefghij");
        }
      }
      platform::Touch();
      host.Present();
    }
  });
  Label(state, graphics);
}
BENCHMARK(BM_PresentFrame)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// The reference for the window between whole multiples: the same frames presented the way SDL
// itself smooths, on the same software renderer: drawn at the next whole multiple into a render
// target with nearest-neighbour, then that target bilinearly into the window.
void BM_SdlSmoothedPresent(benchmark::State& state) {
  const bool graphics = state.range(0) != 0;
  const auto& window = kWindows[state.range(1)];
  const int frameH = graphics ? 480 : 400;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* sdlWindow = SDL_CreateWindow("bench", 0, 0, window.w, window.h, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* frame =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, frameH);
  const int across = (window.w + 639) / 640, down = (window.h + frameH - 1) / frameH;
  SDL_Texture* whole = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                         640 * across, frameH * down);
  SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
  SDL_SetTextureScaleMode(whole, SDL_ScaleModeLinear);
  std::vector<std::uint32_t> rgb(std::size_t(640) * frameH);
  for (int shown = 0; auto _ : state) {
    ++shown;
    for (std::size_t i = 0; i < rgb.size(); ++i)
      rgb[i] = 0x55AA55u * static_cast<std::uint32_t>((i / 8 + i / 2560 + shown) % 3);
    SDL_UpdateTexture(frame, nullptr, rgb.data(), 640 * 4);
    SDL_SetRenderTarget(renderer, whole);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, whole, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(whole);
  SDL_DestroyTexture(frame);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(sdlWindow);
  SDL_Quit();
  Label(state, graphics);
}
BENCHMARK(BM_SdlSmoothedPresent)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);

// The game waiting in a menu: nothing but kbd::KeyPressed in a loop for a second. The
// counters give the CPU time used per second of wall time, for the whole process (with SDL's
// audio thread) and for the game's thread, and how often the loop polled.
void BM_WaitingLoopCpu(benchmark::State& state) {
  RunOnDummySdl([&](platform::sdl::SdlHost&) {
    for (auto _ : state) {
      const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
      const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      const Clock::time_point start = Clock::now();
      std::int64_t polls = 0;
      while (Clock::now() - start < std::chrono::seconds(1)) {
        benchmark::DoNotOptimize(kbd::KeyPressed());
        ++polls;
      }
      const double wall = Seconds(Clock::now() - start);
      state.counters["cpu_per_wall"] = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / wall;
      state.counters["game_thread_cpu_per_wall"] =
          (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread) / wall;
      state.counters["polls_per_s"] = static_cast<double>(polls) / wall;
    }
  });
}
BENCHMARK(BM_WaitingLoopCpu)->Iterations(3)->Unit(benchmark::kMillisecond);

// Input latency: another thread pushes a key event at a random moment while the game waits
// in kbd::KeyPressed (long enough for the loop to have gone to its idle sleeps); the game
// answers it by drawing, on the text screen or in graphics mode. The iteration time is from
// the push to the keyboard buffer holding the key; the counters add the time until the frame
// the game then draws is presented. That thread times the present too: the poll that
// presents may go on to sleep until the clock's next step before it returns, so the game's
// own thread sees the present late.
void BM_InputLatency(benchmark::State& state) {
  const bool graphics = state.range(0) != 0;
  RunOnDummySdl([&](platform::sdl::SdlHost& host) {
    if (graphics) {
      platform::CurrentDisplay().graphics = true;
      platform::Touch();
    }
    std::mt19937 random(7);
    double presentSum = 0, keyMax = 0, presentMax = 0;
    for (auto _ : state) {
      const auto wait = std::chrono::microseconds(3000 + random() % 17000);
      constexpr std::uint64_t kNotDrawn = ~std::uint64_t{0};
      std::atomic<std::uint64_t> pushedUs{0}, shownUs{0}, drawnAfter{kNotDrawn};
      std::thread typist([&] {
        std::this_thread::sleep_for(wait);
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_F1;
        event.key.keysym.scancode = SDL_SCANCODE_F1;
        pushedUs.store(host.WallUs());
        SDL_PushEvent(&event);
        while (drawnAfter.load() == kNotDrawn) std::this_thread::yield();
        while (host.Presents() == drawnAfter.load()) std::this_thread::yield();
        shownUs.store(host.WallUs());
      });
      while (!kbd::KeyPressed()) {
      }
      const std::uint64_t seenUs = host.WallUs();
      kbd::ReadKey();
      kbd::ReadKey();
      if (graphics) {
        gfx::SetFillStyle(gfx::kSolidFill, 1 + static_cast<int>(random() % 15));
        gfx::Bar(100, 100, 300, 200);
      } else {
        con::Write("*");
      }
      drawnAfter.store(host.Presents());
      while (shownUs.load() == 0) kbd::KeyPressed();
      typist.join();
      const double key = static_cast<double>(seenUs - pushedUs.load()) * 1e-6;
      const double present = static_cast<double>(shownUs.load() - pushedUs.load()) * 1e-6;
      state.SetIterationTime(key);
      presentSum += present;
      keyMax = std::max(keyMax, key);
      presentMax = std::max(presentMax, present);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["key_max_us"] = keyMax * 1e6;
    state.counters["present_mean_us"] = presentSum / n * 1e6;
    state.counters["present_max_us"] = presentMax * 1e6;
  });
  state.SetLabel(graphics ? "graphics" : "text");
}
BENCHMARK(BM_InputLatency)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
