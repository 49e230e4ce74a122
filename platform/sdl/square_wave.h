// The PC speaker as audio samples: a square wave whose frequency changes without breaking the
// wave (the phase runs on), faded in and out over a couple of milliseconds so that switching it
// on and off does not pop, and softened by a gentle low-pass as the small speaker cone was.
#pragma once

namespace platform::sdl {

class SquareWave {
 public:
  static constexpr float kAmplitude = 0.12f;  // of full scale: the speaker was quiet
  static constexpr double kFadeSeconds = 0.002;
  static constexpr double kCutoffHz = 7000.0;

  explicit SquareWave(int sampleRate);

  // 0 switches the tone off (after its fade); frequencies the output cannot carry (at or above
  // half the sample rate) are inaudible and so silent.
  void SetFrequency(int hz);
  void Render(float* out, int count);

 private:
  double rate_;
  double fadeStep_;
  double smoothing_;
  int target_ = 0;     // requested frequency
  int sounding_ = 0;   // frequency of the wave being played, kept through the fade-out
  double phase_ = 0;   // position in the period, 0..1
  double level_ = 0;   // fade, 0..1
  double output_ = 0;  // low-pass state
};

}  // namespace platform::sdl
