/*
 * Turns time-stamped speaker changes into samples, buffer by buffer. Change queues them; Render
 * updates the pace, then alternates between applying the changes that are due and letting the wave
 * run up to the next one. Changes must be queued in time order, because only the front of the
 * queue is looked at.
 */
#include "platform/sdl/speaker_timeline.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

SpeakerTimeline::SpeakerTimeline(int sampleRate, int firstBufferCounts)
    : samplesPerUs_(sampleRate / 1e6), firstBufferCounts_(firstBufferCounts) {}

void SpeakerTimeline::Change(std::uint64_t atUs, int hz) {
  if (pending_.size() == kMostChanges) pending_.pop_front();
  pending_.push_back({atUs, hz});
}

double SpeakerTimeline::PlaceOf(std::uint64_t us) const {
  return static_cast<double>(us) * samplesPerUs_ + placing_;
}

void SpeakerTimeline::Pace(double ahead, std::uint64_t nowUs) {
  // Halves turn over after 250 ms, so an early callback's lead is forgotten after two turnovers at
  // most.
  if (!paced_ || nowUs - newerSinceUs_ >= kPaceWindowUs / 2) {
    olderAhead_ = paced_ ? newerAhead_ : ahead;
    newerAhead_ = ahead;
    newerSinceUs_ = nowUs;
    paced_ = true;
  } else {
    newerAhead_ = std::max(newerAhead_, ahead);
  }
}

void SpeakerTimeline::Render(SquareWave& wave, float* out, int count, std::uint64_t nowUs) {
  // The end of this buffer is where a change made now can play first; on the stream's first
  // buffer, the end of as many more as it stands for.
  const int startUp = written_ == 0 ? count * (firstBufferCounts_ - 1) : 0;
  Pace(static_cast<double>(written_ + count + startUp) - static_cast<double>(nowUs) * samplesPerUs_,
       nowUs);
  const double start = static_cast<double>(written_);
  const auto follow = [&] {
    if (!sounding_) placing_ = std::max(newerAhead_, olderAhead_);
    // A change due before this buffer is moved to its first sample, and raising newerAhead_ keeps
    // later tones from being placed by the outrun pace.
    if (!pending_.empty() && PlaceOf(pending_.front().atUs) < start) {
      placing_ = start - static_cast<double>(pending_.front().atUs) * samplesPerUs_;
      newerAhead_ = std::max(newerAhead_, placing_);
    }
  };
  follow();
  int done = 0;
  while (done < count) {
    const double position = start + done;
    while (!pending_.empty() && PlaceOf(pending_.front().atUs) <= position) {
      wave.SetFrequency(pending_.front().hz);
      sounding_ = pending_.front().hz != 0;
      pending_.pop_front();
      // This change may have silenced the speaker, which lets the next one be placed by the
      // current pace.
      follow();
    }
    int run = count - done;
    if (!pending_.empty()) {
      // Rounded up so a change never plays early: from position 64, a place of 100.3 gives a run
      // of 37, up to sample 101.
      const double untilNext = std::ceil(PlaceOf(pending_.front().atUs) - position);
      run = std::min(run, std::max(1, static_cast<int>(untilNext)));
    }
    wave.Render(out + done, run);
    done += run;
  }
  written_ += static_cast<std::uint64_t>(count);
}

}  // namespace platform::sdl
