// The game's sound switch as the lower modules see it. The switch itself is `soundOn` of the
// game-state record; the shell binds it at the start of each run, so the helpers and dialogs
// can ask whether their clicks and beeps should sound.
#pragma once

void BindSoundSwitch(const bool* soundOn);
// The bound switch; true while none is bound (sound is on at program start).
bool SoundOn();
