// The speaker on SDL's audio device, or straight on a PulseAudio server when one answers and
// no SDL audio driver is named (SDL_AUDIODRIVER): opened by the first tone, closed again after
// a while of silence once the sound has died away (so neither this process nor a sound server
// streams silence), each change placed by a SpeakerTimeline on the device's own stream. The
// game's thread calls it; only the audio callback runs elsewhere, and the device's lock is all
// the two share.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

#include "platform/sdl/pulse_speaker.h"
#include "platform/sdl/speaker_timeline.h"
#include "platform/sdl/square_wave.h"

namespace platform::sdl {

class SdlSpeaker {
 public:
  static constexpr int kSampleRate = 48000;
  // About 6.7 ms a callback: a tone is placed one buffer ahead and a sound server holds about
  // as much again, so a switch is heard some 11 ms later. 256 samples ran the server dry while
  // the machine was busy building; a larger buffer wakes the server less often but delays
  // every tone by twice what it adds.
  static constexpr int kBufferSamples = 320;
  // Closed after this long without a sound. Opening the device again costs a sound server a
  // new client, and takes a few milliseconds of the game's thread; a battle's shots keep it.
  static constexpr std::uint64_t kIdleUs = 2'000'000;

  SdlSpeaker() = default;
  ~SdlSpeaker() { Close(); }
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Connects to the sound server, else starts SDL's audio; false, having said once on stderr
  // that the game plays silent, when there is neither.
  bool Start();
  // The speaker was set to `hz` (0: off) now.
  void Changed(int hz);
  // Closes the device once the speaker has been silent for kIdleUs and the sound has died away.
  void CloseWhenSilent();
  // Closes the device at once (before SDL itself ends).
  void Close();

  bool Available() const { return available_; }
  bool Open() const { return device_ != 0 || pulse_.StreamOpen(); }
  // The speaker plays straight into the sound server, not through SDL.
  bool OnServer() const { return onServer_; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  // Microseconds of SDL's counter: the clock of the changes and of the callback (any thread).
  static std::uint64_t NowUs();
  static void PlaySilent();
  bool OpenDevice();

  bool OpenPulse();

  bool available_ = false;
  bool onServer_ = false;
  PulseSpeaker pulse_;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SquareWave> wave_;
  std::unique_ptr<SpeakerTimeline> timeline_;
  int hz_ = 0;
  std::uint64_t silentSinceUs_ = 0;
};

}  // namespace platform::sdl
