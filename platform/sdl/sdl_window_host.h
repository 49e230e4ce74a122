// The SDL host itself, for RunOnSdl and for the tests and benchmarks that look inside it.
// One thread: the game calls Poll and Delay, which pump SDL's events, turn them into
// keystrokes and pointer moves, and present the picture when it changed. Only the audio
// callback runs elsewhere; it reads nothing but the speaker's time-stamped changes.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

#include "platform/frame.h"
#include "platform/host.h"
#include "platform/interrupts.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/speaker_timeline.h"
#include "platform/sdl/square_wave.h"

namespace platform::sdl {

class SdlHost final : public Host {
 public:
  // Polls in a row that may find nothing new before each further idle poll sleeps.
  static constexpr int kIdlePollsBeforeSleep = 2;
  // The text cursor blinks as the VGA's did: 16 frames of 70 Hz on and off in turn.
  static constexpr std::uint64_t kCursorHalfPeriodUs = 8 * 1000000 / 70;
  static constexpr int kAudioSampleRate = 48000;
  static constexpr int kAudioBufferSamples = 512;
  // A click shorter than this (a touchpad tap, whose press and release come together) is
  // held down this long, so that a game polling the buttons sees it.
  static constexpr Uint32 kShortestClickMs = 50;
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

  std::uint64_t NowUs() override;
  std::uint32_t StartTimeOfDayMs() override { return startTimeOfDayMs_; }
  void Poll() override;
  void Delay(std::uint32_t ms) override;
  void SpeakerChanged(int hz) override;

  // Presents the picture now, changed or not.
  void Present();
  std::uint64_t Presents() const { return presents_; }
  bool HasAudio() const { return audio_ != 0; }
  bool Fullscreen() const;

 private:
  static void AudioCallback(void* self, Uint8* stream, int bytes);

  bool PumpEvents();  // true when any event arrived
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleText(const char* utf8);
  void HandleCloseRequest(Uint32 atMs);
  void HandleButton(const SDL_MouseButtonEvent& button);
  void ReleaseHeldButtons();
  void MovePointer(int windowX, int windowY);
  void ToggleFullscreen();
  void ReadRefreshRate();
  bool CursorPhase(std::uint64_t nowUs) const;
  // Presents when something changed and, unless `beforeDelay`, a display refresh has passed.
  bool PresentIfDue(bool beforeDelay);
  void EndIfClosed();

  SdlOptions options_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  Frame frame_;

  SDL_AudioDeviceID audio_ = 0;
  std::unique_ptr<SquareWave> wave_;
  std::unique_ptr<SpeakerTimeline> timeline_;

  std::uint64_t counterStart_ = 0;
  std::uint64_t counterFrequency_ = 1;
  std::uint32_t startTimeOfDayMs_ = 0;

  std::uint64_t frameIntervalUs_ = 1000000 / 60;
  std::uint64_t lastPresentUs_ = 0;
  std::uint64_t presents_ = 0;
  std::uint64_t shownVersion_ = 0;
  PointerView shownPointer_{false, 0, 0};
  bool shownCursor_ = false;
  bool needsRedraw_ = true;

  std::uint64_t lastPollVersion_ = 0;
  int idlePolls_ = 0;

  bool closed_ = false;          // the quit latch: the window was closed, the run must end
  bool altHeld_ = false;         // Alt as of the last key event
  bool altReleased_ = false;     // Alt went up at `altReleasedMs_`
  Uint32 altReleasedMs_ = 0;
  bool altF4Seen_ = false;       // the window saw Alt+F4 at `altF4Ms_`
  Uint32 altF4Ms_ = 0;
  bool suppressText_ = false;    // the text of a key already taken as a Ctrl/Alt keystroke
  int pointerButtons_ = 0;       // bit 0 left, 1 right, 2 middle
  Uint32 pressedMs_[3] = {};
  Uint32 releaseDueMs_[3] = {};  // a held short click goes up then; 0: none held
  int pointerX_ = 0, pointerY_ = 0;
};

}  // namespace platform::sdl
