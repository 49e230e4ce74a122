#include "platform/sdl/square_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

SquareWave::SquareWave(int sampleRate)
    : rate_(sampleRate),
      fadeStep_(1.0 / (kFadeSeconds * sampleRate)),
      smoothing_(1.0 - std::exp(-2.0 * std::numbers::pi * kCutoffHz / sampleRate)) {}

void SquareWave::SetFrequency(int hz) { target_ = hz > 0 && hz * 2 < rate_ ? hz : 0; }

void SquareWave::Render(float* out, int count) {
  for (int i = 0; i < count; ++i) {
    if (target_ != 0) {
      sounding_ = target_;
      level_ = std::min(1.0, level_ + fadeStep_);
    } else if (level_ > 0) {
      level_ = std::max(0.0, level_ - fadeStep_);
    }
    if (level_ == 0 && target_ == 0) {
      // A new tone starts at the beginning of its period.
      sounding_ = 0;
      phase_ = 0;
    }
    double x = 0;
    if (sounding_ != 0) {
      x = (phase_ < 0.5 ? 1.0 : -1.0) * level_ * kAmplitude;
      phase_ += sounding_ / rate_;
      phase_ -= std::floor(phase_);
    }
    output_ += smoothing_ * (x - output_);
    out[i] = static_cast<float>(output_);
  }
}

}  // namespace platform::sdl
