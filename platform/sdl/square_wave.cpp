#include "platform/sdl/square_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {

// The step response of a Blackman-windowed sinc that passes up to 0.45 of the sample rate,
// centred on the table: from 0 at the start to 1 at the end, `steps` points per sample.
std::vector<double> BandLimitedStep(int latency, int steps) {
  const int points = 2 * latency * steps + 1;
  constexpr double kCutoff = 0.45;  // of the sample rate
  std::vector<double> step(static_cast<std::size_t>(points));
  double sum = 0;
  for (int j = 0; j < points; ++j) {
    const double t = static_cast<double>(j - latency * steps) / steps;  // in samples
    const double x = 2 * kCutoff * t;
    const double sinc = t == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double w = static_cast<double>(j) / (points - 1);
    const double window =
        0.42 - 0.5 * std::cos(2 * std::numbers::pi * w) + 0.08 * std::cos(4 * std::numbers::pi * w);
    sum += sinc * window;
    step[static_cast<std::size_t>(j)] = sum;
  }
  for (double& value : step) value /= sum;
  return step;
}

}  // namespace

SquareWave::SquareWave(int sampleRate)
    : rate_(sampleRate),
      fadeStep_(1.0 / (kFadeSeconds * sampleRate)),
      smoothing_(1.0 - std::exp(-2.0 * std::numbers::pi * kCutoffHz / sampleRate)),
      step_(BandLimitedStep(kLatencySamples, kTableSteps)) {}

void SquareWave::SetFrequency(int hz) { target_ = hz > 0 && hz * 2 < rate_ ? hz : 0; }

bool SquareWave::Silent() const {
  return target_ == 0 && sounding_ == 0 && output_ == 0 &&
         std::all_of(plain_.begin(), plain_.end(), [](double x) { return x == 0; }) &&
         std::all_of(corrections_.begin(), corrections_.end(), [](double x) { return x == 0; });
}

void SquareWave::AddEdge(double sinceEdge, double jump) {
  // Output sample k from now plays the plain wave kLatencySamples behind, so it lies
  // k - kLatencySamples + sinceEdge samples after the edge: it is corrected by what the smooth
  // step there differs from the plain one it plays (which has jumped from k = kLatencySamples).
  // The smooth step is interpolated, never the difference, which itself jumps.
  const double offset = sinceEdge * kTableSteps;
  const int last = static_cast<int>(step_.size()) - 1;
  for (int k = 0; k <= kEdgeSamples; ++k) {
    const double position = k * kTableSteps + offset;
    const int index = static_cast<int>(position);
    const double within = position - index;
    const double smooth = index >= last ? 1.0
                                        : step_[static_cast<std::size_t>(index)] * (1 - within) +
                                              step_[static_cast<std::size_t>(index + 1)] * within;
    const double plain = k >= kLatencySamples ? 1.0 : 0.0;
    corrections_[static_cast<std::size_t>((correctionAt_ + k) % corrections_.size())] +=
        jump * (smooth - plain);
  }
}

double SquareWave::NextSample() {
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
  double plain = 0;
  if (sounding_ != 0) {
    const double increment = sounding_ / rate_;
    const double before = phase_;
    double after = phase_ + increment;
    const double amplitude = level_ * kAmplitude;
    // The falling edge at half the period and the rising one at its end.
    if (before < 0.5 && after >= 0.5) AddEdge((after - 0.5) / increment, -2 * amplitude);
    if (after >= 1.0) {
      after -= 1.0;
      AddEdge(after / increment, 2 * amplitude);
    }
    phase_ = after;
    plain = (phase_ < 0.5 ? 1.0 : -1.0) * amplitude;
  }
  // The plain wave plays kLatencySamples late, with the edges' corrections on top.
  plain_[static_cast<std::size_t>(plainAt_)] = plain;
  plainAt_ = (plainAt_ + 1) % static_cast<int>(plain_.size());
  const double delayed = plain_[static_cast<std::size_t>(plainAt_)];
  double& correction = corrections_[static_cast<std::size_t>(correctionAt_)];
  const double x = delayed + correction;
  correction = 0;
  correctionAt_ = (correctionAt_ + 1) % static_cast<int>(corrections_.size());
  return x;
}

void SquareWave::Render(float* out, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = NextSample();
    output_ += smoothing_ * (x - output_);
    // Below anything a sound card can play: the tone has died away.
    if (std::fabs(output_) < 1e-9 && x == 0) output_ = 0;
    out[i] = static_cast<float>(output_);
  }
}

}  // namespace platform::sdl
