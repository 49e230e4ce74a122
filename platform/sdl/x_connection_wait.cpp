#include "platform/sdl/x_connection_wait.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace platform::sdl {

namespace {

constexpr std::uint64_t kUsPerSecond = 1'000'000;
constexpr long kNsPerUs = 1000;

}  // namespace

timespec TimeoutOf(std::uint64_t us) {
  timespec out{};
  out.tv_sec = static_cast<time_t>(us / kUsPerSecond);
  out.tv_nsec = static_cast<long>(us % kUsPerSecond) * kNsPerUs;
  return out;
}

XConnectionWait XConnectionWait::Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return XConnectionWait(nullptr);
  return XConnectionWait(info.info.x11.display);
}

XConnectionWait::End XConnectionWait::Wait(std::uint64_t us) {
  // The flush reads what the server has sent as well, so the queues are looked at after it.
  XFlush(display_);
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XEventsQueued(display_, QueuedAlready) > 0)
    return End::kWaiting;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  const timespec timeout = TimeoutOf(us);
  const int ready = ppoll(&connection, 1, &timeout, nullptr);
  if (ready == 0) return End::kDeadline;
  // A signal ends the wait early (SDL's pump makes Ctrl+C a quit); a connection the server
  // closed is reported by Xlib's reading, as in SDL's own wait.
  if (ready < 0) return End::kCame;
  return XEventsQueued(display_, QueuedAfterReading) > 0 ? End::kCame : End::kNoEvents;
}

}  // namespace platform::sdl
