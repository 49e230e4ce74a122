#include "support/beep.h"

#include "platform/sound.h"

void Beep(std::uint16_t hz, std::uint16_t ms) {
  snd::Sound(hz);
  snd::Delay(ms);
  snd::NoSound();
}
