// The least a WebAssembly page pays that waits the way the game's page does: its loop waits for
// each step of the game's clock (18.2 a second) through Asyncify, from as deep a stack of calls
// as the game's, and does nothing else. The page benchmark's third yardstick, beside a blank page
// and one that only runs a timer.
#include <emscripten.h>

#include <cstdint>

EM_ASYNC_JS(void, ReferenceWait, (double ms), {
  await new Promise((resolve) => setTimeout(resolve, Math.max(1, Math.ceil(ms))));
});
EM_JS(double, ReferenceNow, (), { return performance.now(); });
EM_JS(void, ReferenceStepped, (), { Module.steps = (Module.steps || 0) + 1; });

namespace {

constexpr double kStepMs = 65536 / 1193.18;
constexpr int kDepth = 20;

volatile int depthReached = 0;

// Each wake is aimed at the next step from the start, as the game's are.
[[gnu::noinline]] void WaitForStep(int depth, double start) {
  if (depth > 0) {
    WaitForStep(depth - 1, start);
    depthReached = depth;
    return;
  }
  const double now = ReferenceNow();
  const auto steps = static_cast<std::int64_t>((now - start) / kStepMs) + 1;
  ReferenceWait(start + static_cast<double>(steps) * kStepMs - now);
  ReferenceStepped();
}

}  // namespace

int main() {
  const double start = ReferenceNow();
  for (;;) WaitForStep(kDepth, start);
}
