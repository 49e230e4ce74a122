#include "platform/sdl/speaker_timeline.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

SpeakerTimeline::SpeakerTimeline(int sampleRate, std::uint64_t delayUs)
    : usPerSample_(1e6 / sampleRate), delayUs_(static_cast<double>(delayUs)) {}

void SpeakerTimeline::Change(std::uint64_t atUs, int hz) {
  if (pending_.size() == kMostChanges) pending_.pop_front();
  pending_.push_back({static_cast<double>(atUs), hz});
}

void SpeakerTimeline::Render(SquareWave& wave, float* out, int count, std::uint64_t nowUs) {
  const double due = static_cast<double>(nowUs) - delayUs_;
  if (!started_ || std::fabs(playheadUs_ - due) > delayUs_) {
    playheadUs_ = due;
    started_ = true;
  }
  int done = 0;
  while (done < count) {
    while (!pending_.empty() && pending_.front().atUs <= playheadUs_) {
      wave.SetFrequency(pending_.front().hz);
      pending_.pop_front();
    }
    int run = count - done;
    if (!pending_.empty()) {
      const double untilNext = std::ceil((pending_.front().atUs - playheadUs_) / usPerSample_);
      run = std::min(run, std::max(1, static_cast<int>(untilNext)));
    }
    wave.Render(out + done, run);
    done += run;
    playheadUs_ += run * usPerSample_;
  }
}

}  // namespace platform::sdl
