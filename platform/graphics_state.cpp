/*
 * Keeps the one GraphicsState that drawing reads through State(), with the setters and getters
 * over it. The background colour and the pixels belong to the display instead, so changing them
 * calls platform::Touch(), whereas a changed setting shows only in later drawing.
 */
#include "platform/graphics_state.h"

#include <cstring>

#include "platform/services.h"

namespace gfx {

namespace detail {

namespace {
GraphicsState state;
}  // namespace

GraphicsState& State() { return state; }

}  // namespace detail

int GetMaxX() { return kMaxX; }
int GetMaxY() { return kMaxY; }

// The mask keeps the colour in 0..15, so 17 becomes 1.
void SetColor(int colour) { detail::State().colour = colour & 15; }
int GetColor() { return detail::State().colour; }

void SetBkColor(int colour) {
  platform::CurrentDisplay().bkColour = colour & 15;
  platform::Touch();
}
int GetBkColor() { return platform::CurrentDisplay().bkColour; }

// Patterns the kernel has no drawing for are refused; the previous style stays.
void SetFillStyle(int pattern, int colour) {
  if (pattern != kEmptyFill && pattern != kSolidFill && pattern != kLightBackslashFill &&
      pattern != kInterleaveFill) {
    return;
  }
  detail::State().fillPattern = pattern;
  detail::State().fillColour = colour & 15;
}

void MoveTo(int x, int y) { detail::State().position = {x, y}; }
int GetX() { return detail::State().position.x; }
int GetY() { return detail::State().position.y; }

// Colours, fill style and text style survive a clear; only the pixels and the current position go
// back to zero.
void ClearDevice() {
  auto& pixels = platform::CurrentDisplay().pixels;
  std::memset(pixels.data(), 0, pixels.size());
  detail::State().position = {0, 0};
  platform::Touch();
}

}  // namespace gfx

namespace platform::detail {

void ResetGraphics() { gfx::detail::State() = gfx::detail::GraphicsState{}; }

}  // namespace platform::detail
