// A bare SDL window on the X server, of a given size and drawn once, that waits for each step
// of the game's clock and does nothing else: what SDL itself costs a program that waits, the
// way SDL lets it wait and the way the X connection lets it wait.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace bench {

// How the window waits for the clock's next step.
enum class SdlWait {
  // SDL_WaitEventTimeout in its whole milliseconds, then SDL's pump and its events taken.
  kWaitEventTimeout,
  // ppoll on the X connection's file to the exact deadline, once the requests are flushed and
  // nothing is queued; SDL's pump only when events came.
  kXConnection,
  // The same, and SDL's pump at each step as well.
  kXConnectionPumped,
};

class BareSdlWindow {
 public:
  // The game's clock: 65536 ticks of the PC timer's 1,193,182 Hz.
  static constexpr std::chrono::nanoseconds kStep{54'925'494};

  // `renderer` as SDL names it; "software" draws into the window's own surface, as the game's
  // host does without a GPU.
  BareSdlWindow(int width, int height, const std::string& renderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer.c_str());
    if (renderer == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
    started_ = true;
    window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
      x_ = info.info.x11.display;
    Take();
  }
  ~BareSdlWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (started_) SDL_Quit();
  }
  BareSdlWindow(const BareSdlWindow&) = delete;
  BareSdlWindow& operator=(const BareSdlWindow&) = delete;

  // The window is up on an X server.
  bool OnX() const { return renderer_ != nullptr && x_ != nullptr; }

  // Waits step after step, as `how` says, until `stop` is set.
  void WaitSteps(SdlWait how, const std::atomic<bool>& stop) {
    for (Clock::time_point next = Clock::now() + kStep; !stop; next += kStep) {
      if (how == SdlWait::kWaitEventTimeout) {
        WaitWithSdl(next);
      } else {
        WaitOnX(next);
        if (how == SdlWait::kXConnectionPumped) Take();
      }
    }
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Every event SDL has, to the last.
  void Take() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    }
  }

  void WaitWithSdl(Clock::time_point until) {
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
      SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
      Take();
    }
  }

  void WaitOnX(Clock::time_point until) {
    const int fd = ConnectionNumber(x_);
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
      // Xlib's flush also reads what the server sent, so the queues are looked at after it.
      XFlush(x_);
      if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XEventsQueued(x_, QueuedAlready) > 0) {
        Take();
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
      const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                          static_cast<long>(left.count() % 1'000'000'000)};
      pollfd connection{fd, POLLIN, 0};
      // Xlib ends the program when the reading finds the connection closed.
      if (ppoll(&connection, 1, &wait, nullptr) > 0 && XEventsQueued(x_, QueuedAfterReading) > 0)
        Take();
    }
  }

  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Display* x_ = nullptr;
};

}  // namespace bench
