// The SDL host's wait on X11, on the X connection's own file. SDL's wait pumps its events
// before it sleeps and again when it wakes, and every pump asks Xlib to read the socket once
// more; this wait flushes the requests once, looks at the events already read, and sleeps on
// the connection to the microsecond until the deadline or the server's next word.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <ctime>

// Xlib's display, as its header names it; the header itself stays out of the host's.
struct _XDisplay;

namespace platform::sdl {

// `us` microseconds as a relative timeout: the whole seconds and the nanoseconds left over,
// which must stay below a second.
timespec TimeoutOf(std::uint64_t us);

class XConnectionWait {
 public:
  // How a wait ended.
  enum class End {
    kWaiting,   // events were already waiting, so it did not sleep
    kCame,      // the server sent events, or a signal came (SDL's pump makes Ctrl+C a quit)
    kNoEvents,  // the server sent something that was no event, and no event is waiting
    kDeadline,
  };

  // The wait on the connection that shows `window`; one that cannot wait when SDL does not
  // show it through X11.
  static XConnectionWait Of(SDL_Window* window);

  // SDL shows the window through X11, so Wait may be called.
  bool OnX() const { return display_ != nullptr; }

  // Sleeps until `us` microseconds have passed or the server sends something; not at all when
  // events (SDL's own or Xlib's, read and not yet taken) are waiting.
  End Wait(std::uint64_t us);

 private:
  explicit XConnectionWait(_XDisplay* display) : display_(display) {}

  _XDisplay* display_;
};

}  // namespace platform::sdl
