// The speaker's changes on the game's clock, played back by the audio callback at their own
// sample of the device's stream. The callback asks for a whole buffer at a time, about 11 ms,
// so reading only the speaker's state of the moment would drop a 10 ms shot or typewriter
// click that starts and ends between two callbacks; placed from their time stamps, every tone
// keeps its length.
//
// Each callback says where the stream stands (the samples written so far) at a time of the
// wall clock; the callback that comes earliest for its place in the stream shows the device's
// own pace. A change is placed where that pace puts its time, one buffer ahead: the earliest
// sample the next callback can still write, and no fixed lead besides. The pace is taken up
// only while the speaker is silent, so that a tone keeps its length exactly; a new pace moves
// the silence between two tones. A device just opened may take a second buffer at once, so
// the first buffer counts as two; a sound server that asks for its whole queue at the start
// takes no second one, and its first buffer counts as one.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/sdl/square_wave.h"

namespace platform::sdl {

class SpeakerTimeline {
 public:
  // Changes kept at most: far more than a game makes between two callbacks.
  static constexpr std::size_t kMostChanges = 4096;
  // The device's pace is the earliest callback of the last half to whole of this: long enough
  // to see through callbacks held up by a busy machine, short enough to follow a device that
  // stalled and now runs behind its old pace.
  static constexpr std::uint64_t kPaceWindowUs = 500'000;

  // `firstBufferCounts`: how many buffers the stream's first one stands for in the pace.
  explicit SpeakerTimeline(int sampleRate, int firstBufferCounts = 2);

  // The speaker was set to `hz` (0: off) at the wall clock's `atUs`; times never go back.
  void Change(std::uint64_t atUs, int hz);

  // Fills `out` with the stream's next `count` samples, asked for at the wall clock's `nowUs`.
  // A change that comes too late for its place (the device stalled) plays at once, and the
  // changes after it keep their spacing from it.
  void Render(SquareWave& wave, float* out, int count, std::uint64_t nowUs);

  // No change is waiting to be played and `wave` has died away: the device may stop.
  bool Silent(const SquareWave& wave) const { return pending_.empty() && wave.Silent(); }

 private:
  struct Setting {
    std::uint64_t atUs;
    int hz;
  };

  // The stream's position for the wall clock's `us`, by the pace.
  double PlaceOf(std::uint64_t us) const;
  void Pace(double ahead, std::uint64_t nowUs);

  double samplesPerUs_;
  int firstBufferCounts_;
  std::uint64_t written_ = 0;  // the stream's samples so far
  // Where the device's pace puts the stream ahead of the wall clock, in samples: the largest
  // of the window's newer and older halves; `placing_` is the one the sounding tone started
  // with.
  bool paced_ = false;
  double newerAhead_ = 0;
  double olderAhead_ = 0;
  std::uint64_t newerSinceUs_ = 0;
  double placing_ = 0;
  bool sounding_ = false;
  std::deque<Setting> pending_;
};

}  // namespace platform::sdl
