#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics_state.h"

namespace gfx {

// Span by span: fill the whole run of open pixels in a row around a seed, then seed each open
// run of the rows above and below it. The visited mask, not the colours drawn, says what is
// done, so any fill style ends, and the seeds live on the heap, not on the call stack.
void FloodFill(int x, int y, int border) {
  border &= 15;
  if (!detail::OnScreen(x, y) || detail::Row(y)[x] == border) return;

  const std::uint8_t* pixels = detail::Row(0);
  std::vector<std::uint8_t> visited(kWidth * kHeight, 0);
  const auto open = [&](int px, int py) {
    const int i = py * kWidth + px;
    return visited[i] == 0 && pixels[i] != border;
  };
  std::vector<Point> seeds{{x, y}};
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    while (right < kMaxX && open(right + 1, seed.y)) ++right;
    std::memset(&visited[seed.y * kWidth + left], 1, static_cast<std::size_t>(right - left + 1));
    detail::FillSpan(left, right, seed.y);

    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row > kMaxY) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, row);
        if (isOpen && !inRun) seeds.push_back({px, row});
        inRun = isOpen;
      }
    }
  }
  platform::Touch();
}

}  // namespace gfx
