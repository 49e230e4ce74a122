/*
 * Scales a frame to the window's size on the processor, redoing only rows whose source pixels
 * changed. Scale has Prepare rebuild the taps and buffers after a size change, marks the game rows
 * that differ from its kept copy, and passes each window row that draws on a marked one to
 * ScaleRow. SharpTaps settles once per size where each target pixel takes its colour. Rows must be
 * redone from the top down, since ScaleRow may copy the row above.
 */
#include "platform/sdl/sharp_scaler.h"

#include <algorithm>

namespace platform::sdl {
namespace {

// `weight` 256ths of `b`, the rest of `a`, each colour rounded; red and blue move together,
// 16 bits apart, so that neither carries into the other.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight) {
  const auto w = static_cast<std::uint32_t>(weight), rest = 256 - w;
  // With weight within 0 to 256 the largest sum, 0xFF00FF · 256 + 0x800080, still fits 32 bits.
  // The added half rounds to nearest: 0 and 255 at weight 128 give 32768 >> 8 = 128.
  const std::uint32_t redBlue = ((a & 0xFF00FF) * rest + (b & 0xFF00FF) * w + 0x800080) >> 8;
  const std::uint32_t green = ((a & 0xFF00) * rest + (b & 0xFF00) * w + 0x8000) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0xFF00);
}

}  // namespace

std::vector<SharpTap> SharpTaps(int source, int target) {
  std::vector<SharpTap> taps;
  if (source <= 0 || target <= 0) return taps;
  const std::int64_t factor = std::max(1, (target + source - 1) / source);
  const std::int64_t whole = factor * source;
  taps.reserve(static_cast<std::size_t>(target));
  // For 2 pixels shown as 3, factor is 2 and whole is 4. The outer target pixels sample inside one
  // source pixel; the middle one has twice = 9 and span = 6, so at = 1, rest = 3 and weight = 128,
  // an even mix.
  for (std::int64_t t = 0; t < target; ++t) {
    // The target pixel's centre in the whole multiple, in halves of a target pixel:
    // (t + 1/2) · whole / target − 1/2, kept in whole numbers so no row drifts.
    const std::int64_t twice = (2 * t + 1) * whole - target;
    const std::int64_t span = 2 * std::int64_t{target};
    SharpTap tap;
    // The first and last half pixels take the edge's colour alone.
    const std::int64_t at = std::clamp<std::int64_t>(twice / span, 0, whole - 1);
    const std::int64_t rest = twice < 0 || at == whole - 1 ? 0 : twice % span;
    tap.near = static_cast<int>(at / factor);
    tap.far = static_cast<int>(std::min(at + 1, whole - 1) / factor);
    tap.weight = static_cast<int>((rest * 256 + span / 2) / span);
    // Weight 0 must leave near and far equal: rows showing the same pixels then compare equal, and
    // Scale does not redo a row for a pixel it never shows. Rounding can also lift the weight to
    // 256, which is far alone.
    if (tap.far == tap.near || tap.weight == 0) {
      tap.far = tap.near;
      tap.weight = 0;
    } else if (tap.weight == 256) {
      tap.near = tap.far;
      tap.weight = 0;
    }
    taps.push_back(tap);
  }
  return taps;
}

bool SharpScaler::Prepare(const Frame& frame, int width, int height) {
  if (frame.width == sourceWidth_ && frame.height == sourceHeight_ && width == width_ &&
      height == height_)
    return false;
  sourceWidth_ = frame.width;
  sourceHeight_ = frame.height;
  width_ = width;
  height_ = height;
  across_ = SharpTaps(frame.width, width);
  down_ = SharpTaps(frame.height, height);
  picture_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  mixedRow_.assign(static_cast<std::size_t>(frame.width), 0);
  return true;
}

RowSpan SharpScaler::Scale(const Frame& frame, int width, int height) {
  const bool fresh = Prepare(frame, width, height);
  const auto rowWidth = static_cast<std::size_t>(frame.width);
  if (fresh) previous_ = frame.rgb;
  changed_.assign(static_cast<std::size_t>(frame.height), fresh);
  for (std::size_t row = 0; !fresh && row < changed_.size(); ++row) {
    const auto from = frame.rgb.begin() + static_cast<std::ptrdiff_t>(row * rowWidth);
    const auto kept = previous_.begin() + static_cast<std::ptrdiff_t>(row * rowWidth);
    if (std::equal(from, from + static_cast<std::ptrdiff_t>(rowWidth), kept)) continue;
    changed_[row] = true;
    std::copy_n(from, rowWidth, kept);
  }
  // Starts inverted so that the first redone row sets both ends. Unchanged rows between two redone
  // ones fall inside the span too.
  RowSpan span{height, 0};
  for (int y = 0; y < height; ++y) {
    const SharpTap& row = down_[static_cast<std::size_t>(y)];
    if (!changed_[static_cast<std::size_t>(row.near)] &&
        !changed_[static_cast<std::size_t>(row.far)])
      continue;
    span.first = std::min(span.first, y);
    span.end = y + 1;
    ScaleRow(frame, y);
  }
  if (span.end == 0) span.first = 0;
  return span;
}

void SharpScaler::ScaleRow(const Frame& frame, int y) {
  const auto width = static_cast<std::size_t>(width_);
  std::uint32_t* out = picture_.data() + static_cast<std::size_t>(y) * width;
  const SharpTap& row = down_[static_cast<std::size_t>(y)];
  // Most rows repeat the row above: a game pixel is several window rows tall.
  if (y > 0 && row == down_[static_cast<std::size_t>(y) - 1]) {
    // Equal taps read the same game rows, so the row above was due as well and this pass has
    // already redone it.
    std::copy_n(out - width, width, out);
    return;
  }
  const std::uint32_t* near =
      frame.rgb.data() + static_cast<std::ptrdiff_t>(row.near) * frame.width;
  const std::uint32_t* source = near;
  if (row.weight != 0) {
    const std::uint32_t* far =
        frame.rgb.data() + static_cast<std::ptrdiff_t>(row.far) * frame.width;
    // Mixing down before widening costs one Mix per game pixel, not one per window pixel.
    for (int x = 0; x < frame.width; ++x) mixedRow_[x] = Mix(near[x], far[x], row.weight);
    source = mixedRow_.data();
  }
  if (width_ % frame.width == 0) {
    // A whole multiple across: each pixel repeated, nothing mixed.
    const int times = width_ / frame.width;
    for (int x = 0; x < frame.width; ++x, out += times) std::fill_n(out, times, source[x]);
    return;
  }
  for (std::size_t x = 0; x < width; ++x) {
    const SharpTap& column = across_[x];
    out[x] = column.weight == 0 ? source[column.near]
                                : Mix(source[column.near], source[column.far], column.weight);
  }
}

}  // namespace platform::sdl
