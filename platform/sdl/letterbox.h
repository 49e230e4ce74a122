// Where the 4:3 picture sits in the window, and where a window position falls on the
// 640×480 screen. The text screen (640×400) is shown in the same 4:3 place, as a monitor
// showed it.
#pragma once

#include "platform/window_settings.h"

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

// The 4:3 place of the 640×480 screen in the output: the largest that fits for the sharp
// scaling; for the integer one the largest whole multiple of 640×480 that fits, centred (the
// largest 4:3 rectangle when not even one fits).
Rect PicturePlace(int width, int height, Scaling scaling);

// Where a frame of `frameWidth` × `frameHeight` (640×480, or the 640×400 text screen) is drawn
// in `place`: all of it; for the integer scaling, whole multiples of the frame's pixels
// (the text screen's rows as many times as fit), centred.
Rect FrameRect(const Rect& place, int frameWidth, int frameHeight, Scaling scaling);

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// The size a frame is first drawn at, nearest-neighbour, on its way to `target`: the frame's
// own size times the smallest whole factors that reach `target`'s, so that the smooth step
// after it only shrinks. The target's own size when it is a whole multiple already.
Size UpscaledSize(const Rect& target, int frameWidth, int frameHeight);

// The screen pixel (0..639, 0..479) under output pixel (`x`, `y`); positions on the bars
// clamp to the nearest edge.
Point OutputToScreen(const Rect& picture, double x, double y);

}  // namespace platform::sdl
