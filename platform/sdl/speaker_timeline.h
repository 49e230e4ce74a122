// The speaker's changes on the game's clock, played back by the audio callback at their own
// sample a fixed delay later. The callback asks for a whole buffer at a time, about 11 ms, so
// reading only the speaker's state of the moment would drop a 10 ms shot or typewriter click
// that starts and ends between two callbacks; replayed from their time stamps, every tone
// keeps its length.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/sdl/square_wave.h"

namespace platform::sdl {

class SpeakerTimeline {
 public:
  // Changes kept at most: far more than a game makes between two callbacks.
  static constexpr std::size_t kMostChanges = 4096;

  // The audio plays `delayUs` behind the game: at least the length of the callback's buffers,
  // and some more for callbacks that come in bursts.
  SpeakerTimeline(int sampleRate, std::uint64_t delayUs);

  // The speaker was set to `hz` (0: off) at the game's time `atUs`; times never go back.
  void Change(std::uint64_t atUs, int hz);

  // Fills `out` with `count` samples, the first one being the sound of the game's time
  // `nowUs` less the delay. When the audio has drifted from that by more than the delay
  // (the first call, a stalled device, clocks running apart), it starts over from there.
  void Render(SquareWave& wave, float* out, int count, std::uint64_t nowUs);

  // No change is waiting to be played and `wave` has died away: the device may stop.
  bool Silent(const SquareWave& wave) const { return pending_.empty() && wave.Silent(); }

 private:
  struct Setting {
    double atUs;
    int hz;
  };

  double usPerSample_;
  double delayUs_;
  bool started_ = false;
  double playheadUs_ = 0;  // the game time of the next sample
  std::deque<Setting> pending_;
};

}  // namespace platform::sdl
