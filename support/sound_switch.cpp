/*
 * Keeps a pointer to the bound switch, not its value, so later changes show in SoundOn without
 * rebinding.
 */
#include "support/sound_switch.h"

namespace {
const bool* boundSwitch = nullptr;
}  // namespace

void BindSoundSwitch(const bool* soundOn) { boundSwitch = soundOn; }

bool SoundOn() { return boundSwitch == nullptr || *boundSwitch; }
