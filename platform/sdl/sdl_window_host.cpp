#include "platform/sdl/sdl_window_host.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "platform/codepage.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/local_time.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/letterbox.h"

namespace platform::sdl {

namespace {

void PushKeystroke(const Keystroke& key) {
  if (key.extended) {
    kbd::PushExtended(key.code);
  } else {
    kbd::PushChar(key.code);
  }
}

bool SamePointer(const PointerView& a, const PointerView& b) {
  return a.shown == b.shown && (!a.shown || (a.x == b.x && a.y == b.y));
}

}  // namespace

SdlHost::SdlHost(SdlOptions options) : options_(std::move(options)) {}

SdlHost::~SdlHost() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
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
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Kelvo: SDL cannot start: %s\n", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  counterStart_ = SDL_GetPerformanceCounter();
  counterFrequency_ = std::max<std::uint64_t>(1, SDL_GetPerformanceFrequency());
  startTimeOfDayMs_ = LocalTimeOfDayMs();

  // The largest whole multiple of 640×480 that fits the desktop, at least one.
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    scale = std::max(1, std::min((usable.w - 32) / gfx::kWidth, (usable.h - 64) / gfx::kHeight));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, gfx::kWidth * scale, gfx::kHeight * scale,
                             flags);
  if (window_ == nullptr) {
    std::fprintf(stderr, "Kelvo: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, gfx::kWidth / 2, gfx::kHeight / 2);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    std::fprintf(stderr, "Kelvo: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  ReadRefreshRate();

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kAudioBufferSamples;
    want.callback = &SdlHost::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (audio_ != 0) {
      wave_ = std::make_unique<SquareWave>(have.freq);
      // Two buffers behind the game, and a little more: a burst of two callbacks still finds
      // every change of the time it plays already made.
      const std::uint64_t bufferUs = std::uint64_t{have.samples} * 1000000 / have.freq;
      timeline_ = std::make_unique<SpeakerTimeline>(have.freq, 2 * bufferUs + 5000);
      SDL_PauseAudioDevice(audio_, 0);
    }
  }
  return true;
}

void SdlHost::AudioCallback(void* self, Uint8* stream, int bytes) {
  auto& host = *static_cast<SdlHost*>(self);
  host.timeline_->Render(*host.wave_, reinterpret_cast<float*>(stream),
                         bytes / static_cast<int>(sizeof(float)), host.NowUs());
}

std::uint64_t SdlHost::NowUs() {
  const std::uint64_t ticks = SDL_GetPerformanceCounter() - counterStart_;
  return ticks / counterFrequency_ * 1000000 + ticks % counterFrequency_ * 1000000 /
                                                   counterFrequency_;
}

// The callback runs with the device locked, so the lock is all the two threads share.
void SdlHost::SpeakerChanged(int hz) {
  if (audio_ == 0) return;
  SDL_LockAudioDevice(audio_);
  timeline_->Change(NowUs(), hz);
  SDL_UnlockAudioDevice(audio_);
}

bool SdlHost::Fullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlHost::Poll() {
  const bool events = PumpEvents();
  EndIfClosed();
  const bool presented = PresentIfDue(false);
  const std::uint64_t version = CurrentDisplay().version;
  if (events || presented || version != lastPollVersion_) {
    idlePolls_ = 0;
  } else if (++idlePolls_ >= kIdlePollsBeforeSleep) {
    // Nothing is happening: sleep about a millisecond, waking early for input.
    SDL_WaitEventTimeout(nullptr, 1);
  }
  lastPollVersion_ = version;
}

void SdlHost::Delay(std::uint32_t ms) {
  const std::uint64_t endUs = NowUs() + std::uint64_t{ms} * 1000;
  PumpEvents();
  EndIfClosed();
  PresentIfDue(true);
  for (std::uint64_t now = NowUs(); now < endUs; now = NowUs()) {
    const std::uint64_t leftUs = endUs - now;
    if (leftUs >= 1000) {
      SDL_WaitEventTimeout(nullptr, 1);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(leftUs));
    }
    PumpEvents();
    EndIfClosed();
    PresentIfDue(false);
  }
  idlePolls_ = 0;
}

void SdlHost::EndIfClosed() {
  if (closed_) Halt(0);
}

bool SdlHost::PumpEvents() {
  bool any = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleEvent(event);
    any = true;
  }
  ReleaseHeldButtons();
  return any;
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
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
          pointerButtons_ = 0;
          std::fill(std::begin(releaseDueMs_), std::end(releaseDueMs_), 0);
          SetHostPointer(pointerX_, pointerY_, pointerButtons_);
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          ReadRefreshRate();
          needsRedraw_ = true;
          break;
        default:
          needsRedraw_ = true;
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
  } else if (mapping.effect == KeyEffect::kKeystroke) {
    if (mapping.keystroke == Keystroke{true, kbd::kAltF4}) {
      altF4Seen_ = true;
      altF4Ms_ = key.timestamp;
    }
    PushKeystroke(mapping.keystroke);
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
    const std::string_view character = text.substr(start, end - start);
    const std::string code = Utf8ToCp852(character);
    if (code.size() == 1 && (code != "?" || character == "?") &&
        static_cast<unsigned char>(code[0]) >= 32) {
      kbd::PushChar(static_cast<std::uint8_t>(code[0]));
    }
    start = end;
  }
}

void SdlHost::HandleCloseRequest(Uint32 atMs) {
  // Window managers take Alt+F4 for themselves and ask the window to close instead; the game
  // has a use for Alt+F4, so a close asked for while Alt is down (or was, a moment ago) is
  // that key.
  if (altHeld_ || (altReleased_ && atMs - altReleasedMs_ <= kAltF4CloseMs)) {
    if (!altF4Seen_ || atMs - altF4Ms_ > kAltF4CloseMs) kbd::PushExtended(kbd::kAltF4);
    return;
  }
  closed_ = true;
}

void SdlHost::HandleButton(const SDL_MouseButtonEvent& button) {
  int index = -1;
  if (button.button == SDL_BUTTON_LEFT) index = 0;
  if (button.button == SDL_BUTTON_RIGHT) index = 1;
  if (button.button == SDL_BUTTON_MIDDLE) index = 2;
  if (index >= 0) {
    const int bit = 1 << index;
    if (button.type == SDL_MOUSEBUTTONDOWN) {
      pointerButtons_ |= bit;
      pressedMs_[index] = button.timestamp;
      releaseDueMs_[index] = 0;
    } else if (button.timestamp - pressedMs_[index] < kShortestClickMs) {
      releaseDueMs_[index] = std::max<Uint32>(1, pressedMs_[index] + kShortestClickMs);
    } else {
      pointerButtons_ &= ~bit;
    }
  }
  MovePointer(button.x, button.y);
}

void SdlHost::ReleaseHeldButtons() {
  const Uint32 now = SDL_GetTicks();
  bool released = false;
  for (int index = 0; index < 3; ++index) {
    if (releaseDueMs_[index] != 0 && static_cast<Sint32>(now - releaseDueMs_[index]) >= 0) {
      releaseDueMs_[index] = 0;
      pointerButtons_ &= ~(1 << index);
      released = true;
    }
  }
  if (released) SetHostPointer(pointerX_, pointerY_, pointerButtons_);
}

void SdlHost::MovePointer(int windowX, int windowY) {
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  const double sx = windowW > 0 ? double(outputW) / windowW : 1.0;
  const double sy = windowH > 0 ? double(outputH) / windowH : 1.0;
  const Point p = OutputToScreen(Letterbox(outputW, outputH), (windowX + 0.5) * sx,
                                 (windowY + 0.5) * sy);
  pointerX_ = p.x;
  pointerY_ = p.y;
  SetHostPointer(pointerX_, pointerY_, pointerButtons_);
}

void SdlHost::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  needsRedraw_ = true;
}

void SdlHost::ReadRefreshRate() {
  SDL_DisplayMode mode{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  int hz = 60;
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  frameIntervalUs_ = 1000000 / hz;
}

bool SdlHost::CursorPhase(std::uint64_t nowUs) const {
  return (nowUs / kCursorHalfPeriodUs) % 2 == 0;
}

bool SdlHost::PresentIfDue(bool beforeDelay) {
  const Display& display = CurrentDisplay();
  const std::uint64_t now = NowUs();
  const bool changed = needsRedraw_ || display.version != shownVersion_ ||
                       !SamePointer(DriverPointer(), shownPointer_) ||
                       (!display.graphics && CursorPhase(now) != shownCursor_);
  if (!changed) return false;
  if (!beforeDelay && now - lastPresentUs_ < frameIntervalUs_) return false;
  Present();
  return true;
}

void SdlHost::Present() {
  const Display& display = CurrentDisplay();
  const std::uint64_t now = NowUs();
  shownCursor_ = CursorPhase(now);
  shownVersion_ = display.version;
  shownPointer_ = DriverPointer();
  RenderFrame(frame_, !display.graphics && shownCursor_);
  if (texture_ == nullptr || textureWidth_ != frame_.width || textureHeight_ != frame_.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 frame_.width, frame_.height);
    if (texture_ == nullptr) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    textureWidth_ = frame_.width;
    textureHeight_ = frame_.height;
  }
  SDL_UpdateTexture(texture_, nullptr, frame_.rgb.data(), frame_.width * 4);
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  const Rect r = Letterbox(outputW, outputH);
  const SDL_Rect target{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  lastPresentUs_ = now;
  ++presents_;
  needsRedraw_ = false;
}

}  // namespace platform::sdl

namespace platform {

int RunOnSdl(const SdlOptions& options, MachineConfig config,
             const std::function<void()>& program) {
  sdl::SdlHost host(options);
  if (!host.Open()) return 1;
  config.host = &host;
  StartRun(config);
  return RunProgram(program);
}

}  // namespace platform
