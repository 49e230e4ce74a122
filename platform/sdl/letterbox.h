// Where the 4:3 picture sits in the window, and where a window position falls on the
// 640×480 screen. The text screen (640×400) is shown in the same 4:3 place, as a monitor
// showed it.
#pragma once

namespace platform::sdl {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The largest 4:3 rectangle centred in an output of `width` × `height` pixels.
Rect Letterbox(int width, int height);

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The screen pixel (0..639, 0..479) under output pixel (`x`, `y`); positions on the bars
// clamp to the nearest edge.
Point OutputToScreen(const Rect& picture, double x, double y);

}  // namespace platform::sdl
