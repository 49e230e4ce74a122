// From the pointer moved on the X server to the pixels of the window changed on its screen:
// the pointer is warped as a mouse would move it, and the screen is read back (XGetImage) around
// the spot it went to until something there differs from before. The same measure, side by
// side, of a bare X window that only fills a square where the pointer goes, as the least any
// program pays on that server.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace bench {

// Milliseconds from each warp to the changed pixels, sorted; a move that changed nothing
// within the limit counts as the limit.
struct Latencies {
  std::vector<double> ms;
  int missed = 0;

  double At(double share) const {
    return ms.empty() ? 0
                      : ms[std::min(ms.size() - 1, static_cast<std::size_t>(ms.size() * share))];
  }
};

// One connection of the bench's own to the X server DISPLAY names.
class XScreen {
 public:
  XScreen() : display_(XOpenDisplay(nullptr)) {}
  ~XScreen() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  Display* display() const { return display_; }

  // The square of `side` pixels around (x, y) of `window`, as the screen shows it now.
  std::vector<char> Read(Window window, int x, int y, int side) const {
    XImage* image =
        XGetImage(display_, window, x - side / 2, y - side / 2, side, side, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> bytes(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return bytes;
  }

  // Warps the pointer to each point of `spots` in `window` in turn, at a random moment, and
  // times each warp to the first read of the square around it that differs from before.
  Latencies Time(Window window, const std::vector<std::pair<int, int>>& spots, int side,
                 int moves) const {
    constexpr auto kLimit = std::chrono::seconds(1);
    constexpr auto kReadEvery = std::chrono::microseconds(100);
    std::mt19937 random(11);
    Latencies out;
    for (int i = 0; i < moves; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 180));
      const auto [x, y] = spots[static_cast<std::size_t>(i) % spots.size()];
      const std::vector<char> before = Read(window, x, y, side);
      const auto warped = std::chrono::steady_clock::now();
      XWarpPointer(display_, None, window, 0, 0, 0, 0, x, y);
      XFlush(display_);
      // The time is taken when a read has come back: on a busy machine the bench's thread may
      // get its turn only after the game has drawn.
      auto now = warped;
      for (;;) {
        const bool changed = Read(window, x, y, side) != before;
        now = std::chrono::steady_clock::now();
        if (changed || now - warped >= kLimit) break;
        std::this_thread::sleep_for(kReadEvery);
      }
      if (now - warped >= kLimit) ++out.missed;
      out.ms.push_back(std::chrono::duration<double, std::milli>(now - warped).count());
    }
    std::sort(out.ms.begin(), out.ms.end());
    return out;
  }

 private:
  Display* display_;
};

// A window of its own that paints a black square of `side` pixels where the pointer is, on
// white, on a thread of its own with a connection of its own: an X client that does nothing
// else.
class BareWindow {
 public:
  BareWindow(int width, int height, int side) : side_(side) {
    Display* d = own_.display();
    window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, width, height, 0, BlackPixel(d, 0),
                                  WhitePixel(d, 0));
    XSelectInput(d, window_, PointerMotionMask | ExposureMask | StructureNotifyMask);
    XMapRaised(d, window_);
    for (XEvent e; XNextEvent(d, &e), e.type != MapNotify;) {
    }
    XSync(d, False);
    painter_ = std::thread([this] { Paint(); });
  }
  ~BareWindow() {
    stop_ = true;
    // A message to the window wakes the painter, which then sees the stop.
    XScreen waker;
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = window_;
    wake.xclient.format = 32;
    XSendEvent(waker.display(), window_, False, NoEventMask, &wake);
    XFlush(waker.display());
    painter_.join();
    XDestroyWindow(own_.display(), window_);
    XSync(own_.display(), False);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  Window window() const { return window_; }

 private:
  void Paint() {
    Display* d = own_.display();
    GC gc = XCreateGC(d, window_, 0, nullptr);
    int lastX = -1, lastY = -1;
    while (!stop_) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != MotionNotify) continue;
      if (lastX >= 0)
        XClearArea(d, window_, lastX - side_ / 2, lastY - side_ / 2, side_, side_, False);
      lastX = e.xmotion.x;
      lastY = e.xmotion.y;
      XFillRectangle(d, window_, gc, lastX - side_ / 2, lastY - side_ / 2, side_, side_);
      XFlush(d);
    }
    XFreeGC(d, gc);
  }

  XScreen own_;
  int side_;
  Window window_ = 0;
  std::atomic<bool> stop_{false};
  std::thread painter_;
};

}  // namespace bench
