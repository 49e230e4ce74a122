// The picture a player sees: the text screen (640×400, 80×25 cells of 8×16) or the graphics
// screen (640×480) with the background colour applied and the mouse driver's pointer drawn over
// it while shown. Used by the SDL host to present and by the replay runner for screenshots.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row after row
};

// `cursorOn`: draw the text screen's cursor (the window and the page blink it as their
// PresentPacer says; screenshots leave it off).
void RenderFrame(Frame& frame, bool cursorOn);

}  // namespace platform
