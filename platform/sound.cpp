#include "platform/sound.h"

#include "platform/machine.h"
#include "platform/services.h"

namespace snd {

namespace {

// The timer's divisor for a frequency below this no longer fits its 16 bits, so the PC keeps
// the tone it had.
constexpr int kLowestHz = 19;

int frequency = 0;

void Switch(int hz) {
  if (hz == frequency) return;
  frequency = hz;
  platform::CurrentHost().SpeakerChanged(hz);
}

}  // namespace

void Sound(int hz) {
  if (hz < kLowestHz) return;
  Switch(hz);
}

void NoSound() { Switch(0); }

int SpeakerFrequency() { return frequency; }

void Delay(std::uint32_t ms) { platform::CurrentHost().Delay(ms); }

}  // namespace snd

namespace platform::detail {

void ResetSpeaker() { snd::frequency = 0; }

}  // namespace platform::detail
