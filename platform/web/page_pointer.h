// Where a pointer position on the page falls on the 640×480 screen. The picture is shown in a
// 4:3 box on the page (the text screen's 640×400 stretched into the same box, as a monitor
// showed it); positions come relative to that box's top-left corner, in CSS pixels.
#pragma once

namespace platform::web {

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The screen pixel (0..639, 0..479) under (`x`, `y`) in a box of `width` × `height`; positions
// outside the box (on the bars of a fullscreen page) clamp to the nearest edge.
ScreenPoint BoxToScreen(double x, double y, double width, double height);

}  // namespace platform::web
