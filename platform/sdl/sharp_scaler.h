// The sharp scaling done on the processor, for renderers without a GPU: the frame as if drawn at
// the next whole multiple with nearest-neighbour and that picture shrunk bilinearly to the
// target, in one pass. SDL's own smoothing of a render target does the same in two passes over
// a picture up to three times the window's, which takes a software renderer several
// milliseconds a present (the logo's text screen in a 1280×960 window, every graphics frame in a
// 1440×1080 fullscreen).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/rendered_frame.h"

namespace platform::sdl {

// Where one target pixel of an axis takes its colour: `weight` 256ths of source pixel `far`,
// the rest of `near`.
struct SharpTap {
  int near = 0, far = 0;
  int weight = 0;
  bool operator==(const SharpTap&) const = default;
};

// The taps of an axis of `source` pixels shown as `target` pixels: the whole multiple is
// the least that reaches `target`, each target pixel's centre sampled in it bilinearly.
std::vector<SharpTap> SharpTaps(int source, int target);

// Target rows [first, end).
struct RowSpan {
  int first = 0, end = 0;
  bool operator==(const RowSpan&) const = default;
};

// Keeps the scaled picture between presents and redoes only the rows whose game rows changed:
// a text screen's new line, the cursor's blink, the battle's moving sprites.
class SharpScaler {
 public:
  // `frame` scaled to `width` × `height` into Picture(); returns the rows that changed since
  // the last call (all of them after a change of either size).
  RowSpan Scale(const Frame& frame, int width, int height);
  // `width` × `height` pixels, row after row.
  const std::vector<std::uint32_t>& Picture() const { return picture_; }

 private:
  bool Prepare(const Frame& frame, int width, int height);
  void ScaleRow(const Frame& frame, int y);

  int sourceWidth_ = 0, sourceHeight_ = 0, width_ = 0, height_ = 0;
  std::vector<SharpTap> across_, down_;
  std::vector<std::uint32_t> picture_;
  std::vector<std::uint32_t> previous_;  // the frame the picture shows
  std::vector<bool> changed_;            // of each game row, since the picture was made
  std::vector<std::uint32_t> mixedRow_;  // two game rows mixed, before the row is widened
};

}  // namespace platform::sdl
