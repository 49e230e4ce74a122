#include "platform/sdl/sdl_window_host.h"

#include <glob.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/local_time.h"
#include "platform/png/screenshot_files.h"
#include "platform/program_end.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/letterbox.h"

namespace platform::sdl {

namespace {

constexpr std::uint64_t kUsPerMs = 1000;

// A render node means a GPU; without one OpenGL is a software rasteriser with a dozen threads,
// slower at putting a 640×480 picture on the screen than SDL's own copy to the window surface.
bool HasGpu() {
  glob_t found{};
  const bool any = glob("/dev/dri/renderD*", 0, nullptr, &found) == 0 && found.gl_pathc > 0;
  globfree(&found);
  return any;
}

}  // namespace

SdlHost::SdlHost(SdlOptions options) : options_(std::move(options)) {}

SdlHost::~SdlHost() {
  speaker_.Close();
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool SdlHost::Open() {
  // The game uses Alt+F4 itself, and a closed window must reach the game as a close, not as
  // a quit of the whole program before it can say so.
  SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A player's own choice of renderer stands. The software renderer draws into the window's
  // own surface, which SDL would otherwise back with OpenGL again.
  const char* chosen = std::getenv("SDL_RENDER_DRIVER");
  if (chosen != nullptr ? std::string_view(chosen) == "software" : !HasGpu()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Kelvo needs a graphical display: %s\n", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  if (!ShowsOnADisplay()) {
    std::fputs(
        "Kelvo needs a graphical display: none was found (DISPLAY and WAYLAND_DISPLAY "
        "are not set)\n",
        stderr);
    return false;
  }
  counterStart_ = SDL_GetPerformanceCounter();
  counterFrequency_ = std::max<std::uint64_t>(1, SDL_GetPerformanceFrequency());
  startTimeOfDayMs_ = options_.startTimeOfDayMs.value_or(SessionStartTimeOfDayMs());

  int width = options_.windowWidth, height = options_.windowHeight;
  if (width <= 0 || height <= 0) {
    // The largest whole multiple of 640×480 that fits the desktop, at least one; room is left
    // for the window's frame and the desktop's panels.
    int largest = 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      largest =
          std::max(1, std::min((usable.w - 32) / gfx::kWidth, (usable.h - 64) / gfx::kHeight));
    }
    int scale = options_.scale > 0 ? options_.scale : std::max(1, largest);
    if (largest > 0 && scale > largest) {
      std::fprintf(stderr,
                   "Kelvo: --scale %d does not fit the screen (%dx%d free): the window is "
                   "--scale %d, %dx%d\n",
                   scale, usable.w, usable.h, largest, gfx::kWidth * largest,
                   gfx::kHeight * largest);
      scale = largest;
    }
    width = gfx::kWidth * scale;
    height = gfx::kHeight * scale;
  }
  windowedWidth_ = width;
  windowedHeight_ = height;
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, flags);
  if (window_ == nullptr) {
    std::fprintf(stderr, "Kelvo: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, gfx::kWidth / 2, gfx::kHeight / 2);
  if (!CreateRenderer()) {
    std::fprintf(stderr, "Kelvo: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  ReadRefreshRate();
  speaker_.Start();
  return true;
}

// SDL falls back to a window nobody sees when it finds no display; only a driver the player
// asked for by name may be one of those.
bool SdlHost::ShowsOnADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (std::getenv("SDL_VIDEODRIVER") != nullptr || driver == nullptr) return true;
  const std::string_view name(driver);
  return name != "offscreen" && name != "dummy";
}

bool SdlHost::CreateRenderer() {
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.name != nullptr) rendererName_ = info.name;
    softwareRenderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  return true;
}

std::uint64_t SdlHost::WallUs() const {
  const std::uint64_t ticks = SDL_GetPerformanceCounter() - counterStart_;
  return ticks / counterFrequency_ * 1000000 +
         ticks % counterFrequency_ * 1000000 / counterFrequency_;
}

void SdlHost::SpeakerChanged(int hz) { speaker_.Changed(hz); }

bool SdlHost::Fullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlHost::Poll() {
  pacer_.Poll(startTimeOfDayMs_);
  PresentIfDue(false);
  Settle();
}

void SdlHost::Delay(std::uint32_t ms) {
  pacer_.Delay(ms);
  Settle();
}

void SdlHost::Settle() {
  pacer_.Settle();
  speaker_.CloseWhenSilent();
  if (closed_) Halt(0);
}

void SdlHost::WaitUntil(std::uint64_t untilUs, bool forInput) {
  for (;;) {
    if (closeQueued_) return;
    const std::uint64_t now = WallUs();
    const auto wake = pacer_.WakeUs(now, untilUs, forInput);
    if (!wake) return;
    // What changes on the screen meanwhile (the text cursor's blink, a picture held back
    // because the last present was too recent) is shown on time, not when the wait ends.
    const std::uint64_t wakeUs = present_.WakeUs(now, *wake);
    const std::uint64_t leftUs = wakeUs - std::min(wakeUs, now);
    const std::uint64_t leftMs = (leftUs + kUsPerMs - 1) / kUsPerMs;
    if (leftUs == 0) {
      // Nothing to wait for: the events were taken a moment ago.
    } else if (forInput || now + leftMs * kUsPerMs <= *wake) {
      // SDL waits in whole milliseconds; rounding up makes the clock's step (or a present
      // before the wait's end) one wake-up, at most a millisecond late: the jump's game time
      // is the step's anyway.
      Woke(SDL_WaitEventTimeout(nullptr, static_cast<int>(leftMs)));
    } else if (leftUs >= kUsPerMs) {
      // A delay ends on time to the microsecond, as the game's speed rests on it: the whole
      // milliseconds wait for events, the rest is slept.
      Woke(SDL_WaitEventTimeout(nullptr, static_cast<int>(leftUs / kUsPerMs)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(leftUs));
      Woke(true);
    }
    PumpEvents();
    PresentIfDue(false);
  }
}

void SdlHost::Woke(bool eventsMayWait) {
  ++wakeups_;
  // A wait that SDL ended for want of events has just looked at them itself.
  if (eventsMayWait) {
    eventsSeenUs_.reset();
  } else {
    eventsSeenUs_ = WallUs();
  }
}

void SdlHost::Giving(const QueuedInput& input, std::uint64_t atMs) {
  if (input.kind == QueuedInput::Kind::kClose) closed_ = true;
  if (options_.journal != nullptr) WriteDown(*options_.journal, input, atMs);
}

void SdlHost::QueueClose() {
  closeQueued_ = true;
  pacer_.QueueClose();
}

void SdlHost::PumpEvents() {
  // A row of polls runs in a few microseconds of the host's clock: asking the window system
  // again in each would only read an empty socket.
  const std::uint64_t now = WallUs();
  if (eventsSeenUs_ && now - *eventsSeenUs_ < kPollQuantumUs) return;
  eventsSeenUs_ = now;
  ++pumps_;
  // Every event queued, to the last: SDL_PollEvent would stop at the mark its own waits
  // leave in the queue, and the events behind it would wait for the next look.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    HandleEvent(event);
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (!closeQueued_) QueueClose();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          HandleCloseRequest(event.window.timestamp);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Keys and buttons let go outside the window must not stay down.
          altHeld_ = false;
          altReleased_ = false;
          pacer_.ReleaseButtons();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (!Fullscreen()) {
            windowedWidth_ = event.window.data1;
            windowedHeight_ = event.window.data2;
          }
          present_.Redraw();
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          ReadRefreshRate();
          present_.Redraw();
          break;
        default:
          present_.Redraw();
          break;
      }
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_KEYUP: {
      const bool wasHeld = altHeld_;
      altHeld_ = (event.key.keysym.mod & KMOD_ALT) != 0;
      if (wasHeld && !altHeld_) {
        altReleased_ = true;
        altReleasedMs_ = event.key.timestamp;
      }
      break;
    }
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    default:
      break;
  }
}

void SdlHost::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const std::uint16_t mod = key.keysym.mod;
  altHeld_ = (mod & KMOD_ALT) != 0;
  const KeyMapping mapping = MapKeyDown(key.keysym.sym, key.keysym.scancode, mod);
  // The text input that follows a Ctrl or Alt combination belongs to the keystroke already
  // made of it.
  suppressText_ = mapping.effect != KeyEffect::kNone && (mod & (KMOD_CTRL | KMOD_ALT)) != 0;
  if (mapping.effect == KeyEffect::kToggleFullscreen) {
    if (key.repeat == 0) ToggleFullscreen();
  } else if (mapping.effect == KeyEffect::kScreenshot) {
    if (key.repeat == 0) SaveScreen();
  } else if (mapping.effect == KeyEffect::kKeystroke) {
    if (mapping.keystroke == kbd::ExtendedKey(kbd::kAltF4)) {
      altF4Seen_ = true;
      altF4Ms_ = key.timestamp;
    }
    pacer_.QueueKey(mapping.keystroke);
  }
}

void SdlHost::HandleText(const char* utf8) {
  if (suppressText_) return;
  // One character at a time, so that a character without a code page 852 code is dropped
  // rather than typed as '?'.
  const std::string_view text(utf8);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    if (const auto typed = kbd::TypedKey(text.substr(start, end - start))) pacer_.QueueKey(*typed);
    start = end;
  }
}

void SdlHost::HandleCloseRequest(Uint32 atMs) {
  // Window managers take Alt+F4 for themselves and ask the window to close instead; the game
  // has a use for Alt+F4, so a close asked for while Alt is down (or was, a moment ago) is
  // that key.
  if (altHeld_ || (altReleased_ && atMs - altReleasedMs_ <= kAltF4CloseMs)) {
    if (!altF4Seen_ || atMs - altF4Ms_ > kAltF4CloseMs)
      pacer_.QueueKey(kbd::ExtendedKey(kbd::kAltF4));
    return;
  }
  if (!closeQueued_) QueueClose();
}

void SdlHost::HandleButton(const SDL_MouseButtonEvent& button) {
  MovePointer(button.x, button.y);
  int index = -1;
  if (button.button == SDL_BUTTON_LEFT) index = 0;
  if (button.button == SDL_BUTTON_RIGHT) index = 1;
  if (button.button == SDL_BUTTON_MIDDLE) index = 2;
  if (index < 0) return;
  pacer_.QueueButton(index, button.type == SDL_MOUSEBUTTONDOWN, EventUs(button.timestamp));
}

std::uint64_t SdlHost::EventUs(Uint32 timestampMs) {
  // The event came less than 49 days ago, so the ticks' low half tells how long ago.
  const Uint64 nowMs = SDL_GetTicks64();
  return (nowMs - static_cast<Uint32>(static_cast<Uint32>(nowMs) - timestampMs)) * kUsPerMs;
}

void SdlHost::MovePointer(int windowX, int windowY) {
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  const double sx = windowW > 0 ? double(outputW) / windowW : 1.0;
  const double sy = windowH > 0 ? double(outputH) / windowH : 1.0;
  const Point p = OutputToScreen(PicturePlace(outputW, outputH, options_.scaling),
                                 (windowX + 0.5) * sx, (windowY + 0.5) * sy);
  pacer_.QueueMove(p.x, p.y);
}

void SdlHost::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  present_.Redraw();
}

void SdlHost::SaveScreen() {
  // What the window shows is what is saved: the picture it is about to present, at the size
  // the game draws it.
  Present();
  const SavedScreenshot saved = SaveScreenshot(frame_, ScreenshotFolder());
  if (saved.fault.empty()) {
    std::fprintf(stderr, "Kelvo: the screen is saved as %s\n", saved.path.c_str());
  } else {
    std::fprintf(stderr, "Kelvo: the screen is not saved: %s\n", saved.fault.c_str());
  }
}

WindowSettings SdlHost::Settings() const {
  return {windowedWidth_, windowedHeight_, Fullscreen(), options_.scaling};
}

void SdlHost::ReadRefreshRate() {
  SDL_DisplayMode mode{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  int hz = 60;
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  present_.SetFrameInterval(1000000 / hz);
}

void SdlHost::PresentIfDue(bool atOnce) {
  if (present_.Due(WallUs(), atOnce)) Present();
}

void SdlHost::Present() {
  if (!Draw()) return;
  SDL_RenderPresent(renderer_);
  presents_.fetch_add(1, std::memory_order_relaxed);
}

Frame SdlHost::ReadWindow() {
  if (!Draw()) return {};
  Frame shown;
  SDL_GetRendererOutputSize(renderer_, &shown.width, &shown.height);
  shown.rgb.resize(static_cast<std::size_t>(shown.width) * shown.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shown.rgb.data(),
                           shown.width * 4) != 0)
    return {};
  for (std::uint32_t& pixel : shown.rgb) pixel &= 0xFFFFFF;
  return shown;
}

SDL_Texture* SdlHost::Upscaled(const Size& size) {
  if (upscaled_ != nullptr && upscaledSize_ == size) return upscaled_;
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  upscaledSize_ = {};
  upscaled_ = nullptr;
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.w,
                                size.h);
  if (upscaled_ == nullptr) return nullptr;
  SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
  upscaledSize_ = size;
  return upscaled_;
}

SDL_Texture* SdlHost::SharplyScaled(const Size& size) {
  bool whole = false;
  if (scaled_ == nullptr || scaledSize_ != size) {
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    scaledSize_ = {};
    scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                size.w, size.h);
    if (scaled_ == nullptr) return nullptr;
    scaledSize_ = size;
    whole = true;
  }
  RowSpan rows = sharp_.Scale(frame_, size.w, size.h);
  if (whole) rows = {0, size.h};
  if (rows.end > rows.first) {
    const SDL_Rect band{0, rows.first, size.w, rows.end - rows.first};
    SDL_UpdateTexture(scaled_, &band, sharp_.Picture().data() + std::size_t(rows.first) * size.w,
                      size.w * 4);
  }
  return scaled_;
}

SDL_Texture* SdlHost::FrameTexture() {
  if (texture_ == nullptr || textureWidth_ != frame_.width || textureHeight_ != frame_.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 frame_.width, frame_.height);
    if (texture_ == nullptr) return nullptr;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    textureWidth_ = frame_.width;
    textureHeight_ = frame_.height;
  }
  SDL_UpdateTexture(texture_, nullptr, frame_.rgb.data(), frame_.width * 4);
  return texture_;
}

bool SdlHost::Draw() {
  RenderFrame(frame_, present_.Presenting(WallUs()));
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  const Rect r = FrameRect(PicturePlace(outputW, outputH, options_.scaling), frame_.width,
                           frame_.height, options_.scaling);
  const SDL_Rect target{r.x, r.y, r.w, r.h};
  // A size between whole multiples: the frame is drawn at the next whole multiple with sharp
  // pixels, and that picture smoothly down to the window, so no column of the game's pixels
  // comes out a window pixel wider than the next (which makes stripes of a fine dither).
  const Size upscaled = UpscaledSize(r, frame_.width, frame_.height);
  const bool between = upscaled != Size{r.w, r.h};
  SDL_Texture* shown = between && softwareRenderer_ ? SharplyScaled({r.w, r.h}) : nullptr;
  if (!between && scaled_ != nullptr) {
    // Back at a whole multiple (the logo's text screen gone, say): the window-sized copies go.
    SDL_DestroyTexture(scaled_);
    scaled_ = nullptr;
    scaledSize_ = {};
    sharp_ = SharpScaler();
  }
  if (shown == nullptr) {
    shown = FrameTexture();
    if (shown == nullptr) {
      present_.NotDrawn();
      return false;
    }
    if (SDL_Texture* whole = between ? Upscaled(upscaled) : nullptr;
        whole != nullptr && SDL_SetRenderTarget(renderer_, whole) == 0) {
      SDL_RenderCopy(renderer_, shown, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      shown = whole;
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, shown, nullptr, &target);
  return true;
}

}  // namespace platform::sdl

namespace platform {

std::uint32_t SessionStartTimeOfDayMs() { return LocalTimeOfDayMs() / 10 * 10; }

int RunOnSdl(const SdlOptions& options, MachineConfig config,
             const std::function<void()>& program) {
  sdl::SdlHost host(options);
  if (!host.Open()) return 1;
  config.host = &host;
  StartRun(config);
  const int code = RunProgram(program);
  if (options.leftAs != nullptr) *options.leftAs = host.Settings();
  return code;
}

}  // namespace platform
