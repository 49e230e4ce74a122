// The SDL host itself, for RunOnSdl and for the tests and benchmarks that look inside it.
// One thread: the game calls Poll and Delay, which pump SDL's events, give the game the input
// they carry, and present the picture when it changed. Only the audio callback runs elsewhere;
// it reads nothing but the speaker's time-stamped changes.
//
// Game time moves by the rule of host.h, paced by a GamePacer against the wall clock: the poll
// that jumps blocks in SDL_WaitEventTimeout until the clock's next step or the next input.
// Input is written down where the pacer gives it, when a journal is set. A PresentPacer says
// when the picture is presented, at most once per refresh of the display the window is on.
#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/host/game_pacer.h"
#include "platform/host/host.h"
#include "platform/host/present_pacer.h"
#include "platform/host/rendered_frame.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sharp_scaler.h"

namespace platform::sdl {

class SdlHost final : public Host, private PacedHost {
 public:
  // The audio device is closed after this long without a sound and opened again by the next
  // tone.
  static constexpr std::uint64_t kAudioIdleUs = SdlSpeaker::kIdleUs;
  // A close asked for this soon after Alt went up is still the window manager's Alt+F4; one
  // this soon after an Alt+F4 the window saw itself is that same keystroke.
  static constexpr Uint32 kAltF4CloseMs = 100;

  explicit SdlHost(SdlOptions options);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Starts SDL's video and opens the window; audio is optional (without it the speaker is
  // silent). False, with SDL's reason on stderr, when there is no window.
  bool Open();

  std::uint64_t NowUs() override { return pacer_.NowUs(); }
  std::uint32_t StartTimeOfDayMs() override { return startTimeOfDayMs_; }
  void Poll() override;
  void Delay(std::uint32_t ms) override;
  void SpeakerChanged(int hz) override;

  // Real microseconds since the window opened; the audio callback's clock (any thread).
  std::uint64_t WallUs() const;
  // Presents the picture now, changed or not.
  void Present();
  // The window's pixels as the next present would show them, read back from the renderer.
  Frame ReadWindow();
  // The window as it is now, as the next run should start it.
  WindowSettings Settings() const;
  // Frames presented so far; readable from any thread (the benchmarks watch it).
  std::uint64_t Presents() const { return presents_.load(std::memory_order_relaxed); }
  // Times the game thread woke from a wait.
  std::uint64_t Wakeups() const { return wakeups_; }
  // Times SDL's events were taken: after each wake, else at most once per kPollQuantumUs of
  // the wall clock however often the game polls.
  std::uint64_t Pumps() const { return pumps_; }
  bool HasAudio() const { return speaker_.Available(); }
  bool AudioOpen() const { return speaker_.Open(); }
  // The speaker plays straight into a sound server, not through SDL's audio.
  bool AudioOnServer() const { return speaker_.OnServer(); }
  bool Fullscreen() const;
  // The renderer SDL drew with ("software" for the plain window surface).
  const char* RendererName() const { return rendererName_; }

 private:
  // For the pacer: the wall clock, SDL's events and waits, the journal.
  std::uint64_t ClockUs() override { return WallUs(); }
  // Takes SDL's events, unless it did a moment ago and has not waited since.
  void PumpEvents() override;
  void PresentChanged() override { PresentIfDue(true); }
  // Waits, pumping events, until the wall clock reaches `untilUs`; earlier when
  // `forInput` and input is due, or when the window is closed.
  void WaitUntil(std::uint64_t untilUs, bool forInput) override;
  void Giving(const QueuedInput& input, std::uint64_t atMs) override;
  // The game thread is back from a wait; `eventsMayWait` unless SDL ended it for want of
  // events, which it has then just looked at.
  void Woke(bool eventsMayWait);

  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleText(const char* utf8);
  void HandleCloseRequest(Uint32 atMs);
  void HandleButton(const SDL_MouseButtonEvent& button);
  void MovePointer(int windowX, int windowY);
  void QueueClose();
  void Settle();
  void ToggleFullscreen();
  // Print Screen: the picture as shown goes into the pictures folder.
  void SaveScreen();
  // Draws the frame into the renderer's output, scaled as the options say; false when it
  // cannot.
  bool Draw();
  // The frame as it is, in a texture of its size; null when SDL gives none.
  SDL_Texture* FrameTexture();
  // The frame drawn at whole multiples, before the smooth step down; null without render
  // targets.
  SDL_Texture* Upscaled(const Size& size);
  // The frame scaled sharp to `size` on the processor, for a software renderer, whose own
  // smoothing costs several times more; null when SDL gives no texture.
  SDL_Texture* SharplyScaled(const Size& size);
  void ReadRefreshRate();
  // SDL's time stamp of an event in microseconds: its milliseconds wrap after 49 days.
  static std::uint64_t EventUs(Uint32 timestampMs);
  // Presents when the PresentPacer says it is due; `atOnce` as for its Due.
  void PresentIfDue(bool atOnce);
  bool CreateRenderer();
  // False when SDL found no display and fell back to a window nobody sees.
  static bool ShowsOnADisplay();

  SdlOptions options_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* upscaled_ = nullptr;
  Size upscaledSize_;
  bool softwareRenderer_ = false;
  SharpScaler sharp_;
  SDL_Texture* scaled_ = nullptr;
  Size scaledSize_;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size out of fullscreen
  const char* rendererName_ = "";
  int textureWidth_ = 0, textureHeight_ = 0;
  Frame frame_;

  SdlSpeaker speaker_;

  std::uint64_t counterStart_ = 0;
  std::uint64_t counterFrequency_ = 1;
  std::uint32_t startTimeOfDayMs_ = 0;
  GamePacer pacer_{*this};
  std::uint64_t wakeups_ = 0;
  std::uint64_t pumps_ = 0;
  // Wall time SDL's events were last taken; none before the first time and after a wake.
  std::optional<std::uint64_t> eventsSeenUs_;

  PresentPacer present_;
  std::atomic<std::uint64_t> presents_{0};

  bool closed_ = false;  // the quit latch: the window was closed, the run must end
  bool closeQueued_ = false;
  bool altHeld_ = false;      // Alt as of the last key event
  bool altReleased_ = false;  // Alt went up at `altReleasedMs_`
  Uint32 altReleasedMs_ = 0;
  bool altF4Seen_ = false;  // the window saw Alt+F4 at `altF4Ms_`
  Uint32 altF4Ms_ = 0;
  bool suppressText_ = false;  // the text of a key already taken as a Ctrl/Alt keystroke
};

}  // namespace platform::sdl
