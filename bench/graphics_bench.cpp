// What the graphics kernel costs on the paths the game repeats: presenting a frame, putting a
// screen strip, a full-screen flood fill and a line of text.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/rounds.h"
#include "platform/graphics.h"
#include "platform/host/rendered_frame.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

namespace {

// A fresh machine with a busy graphics screen.
struct Machine {
  Machine() {
    platform::MachineConfig config;
    config.host = &host;
    platform::StartRun(config);
    platform::CurrentDisplay().graphics = true;
    for (int y = 0; y <= gfx::kMaxY; ++y) {
      for (int x = 0; x <= gfx::kMaxX; ++x) gfx::PutPixel(x, y, (x / 8 + y / 4) % 16);
    }
  }
  platform::VirtualHost host;
};

// The picture as the player sees it in a battle, with the mouse driver's pointer shown over the
// middle of the screen (1), and without it for comparison (0).
void BM_RenderGraphicsFrame(benchmark::State& state) {
  Machine machine;
  gfx::SetBkColor(3);
  const bool pointer = state.range(0) != 0;
  if (pointer) {
    platform::Registers reset{0}, show{1};
    platform::MouseInterrupt(reset);
    platform::MouseInterrupt(show);
    platform::SetHostPointer(300, 200, 0);
  }
  if (platform::DriverPointer().shown != pointer) {
    state.SkipWithError("the pointer is not as asked");
    return;
  }
  platform::Frame frame;
  for (auto _ : state) {
    platform::RenderFrame(frame, false);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
  state.SetLabel(pointer ? "with pointer" : "no pointer");
}
BENCHMARK(BM_RenderGraphicsFrame)->Arg(0)->Arg(1)->Apply(bench::InRounds);

void BM_PutImageMiddleStrip(benchmark::State& state) {
  Machine machine;
  std::vector<std::uint8_t> block(gfx::ImageSize(0, 181, 639, 369));
  gfx::GetImage(0, 181, 639, 369, block.data());
  for (auto _ : state) {
    gfx::PutImage(0, 181, block.data(), gfx::kCopyPut);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_PutImageMiddleStrip)->Apply(bench::InRounds);

void BM_GetImageMiddleStrip(benchmark::State& state) {
  Machine machine;
  std::vector<std::uint8_t> block(gfx::ImageSize(0, 181, 639, 369));
  for (auto _ : state) {
    gfx::GetImage(0, 181, 639, 369, block.data());
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_GetImageMiddleStrip)->Apply(bench::InRounds);

// No border anywhere: each fill covers all 307,200 pixels, in the interleave pattern.
void BM_FloodFillFullScreen(benchmark::State& state) {
  Machine machine;
  gfx::ClearDevice();
  gfx::SetFillStyle(gfx::kInterleaveFill, 14);
  for (auto _ : state) {
    gfx::FloodFill(320, 240, 15);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFillFullScreen)->Apply(bench::InRounds);

void BM_TextLine80Characters(benchmark::State& state) {
  Machine machine;
  gfx::SetColor(15);
  const std::string line(80, 'W');
  for (auto _ : state) {
    gfx::OutTextXY(0, 200, line);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextLine80Characters)->Apply(bench::InRounds);

}  // namespace
