// The PC speaker as audio samples: a square wave whose frequency changes without breaking the
// wave (the phase runs on), faded in and out over a couple of milliseconds so that switching it
// on and off does not pop, and softened by a gentle low-pass as the small speaker cone was.
//
// The wave is band-limited: each edge is drawn as a windowed-sinc step rather than a jump from
// one sample to the next, so the harmonics above half the sample rate do not fold back into
// audible whistles at high tones. That costs kLatencySamples of delay. A steady tone has no
// DC offset, and silence is exactly 0.
#pragma once

#include <array>
#include <vector>

namespace platform::sdl {

class SquareWave {
 public:
  static constexpr float kAmplitude = 0.12f;  // of full scale: the speaker was quiet
  static constexpr double kFadeSeconds = 0.002;
  static constexpr double kCutoffHz = 7000.0;
  // Half the length of an edge, in samples: the output runs this far behind.
  static constexpr int kLatencySamples = 12;

  explicit SquareWave(int sampleRate);

  // 0 switches the tone off (after its fade); frequencies the output cannot carry (at or above
  // half the sample rate) are inaudible and so silent.
  void SetFrequency(int hz);
  void Render(float* out, int count);
  // Nothing sounds, nor will until the next SetFrequency with a tone.
  bool Silent() const;

 private:
  static constexpr int kEdgeSamples = 2 * kLatencySamples;
  static constexpr int kTableSteps = 64;  // positions of an edge between two samples

  double NextSample();
  // An edge of height `jump` that came `sinceEdge` (0..1) of a sample before the current one.
  void AddEdge(double sinceEdge, double jump);

  double rate_;
  double fadeStep_;
  double smoothing_;
  int target_ = 0;     // requested frequency
  int sounding_ = 0;   // frequency of the wave being played, kept through the fade-out
  double phase_ = 0;   // position in the period, 0..1
  double level_ = 0;   // fade, 0..1
  double output_ = 0;  // low-pass state
  // A band-limited step, kTableSteps points per sample over the edge's length.
  std::vector<double> step_;
  // The plain wave, delayed, and the corrections of the edges still to be played.
  std::array<double, kLatencySamples + 1> plain_{};
  std::array<double, kEdgeSamples + 2> corrections_{};
  int plainAt_ = 0;
  int correctionAt_ = 0;
};

}  // namespace platform::sdl
