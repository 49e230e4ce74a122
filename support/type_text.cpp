/*
 * Prints text one character at a time and looks for a waiting key after each, so a press midway
 * ends the remaining clicks and pauses.
 */
#include "support/type_text.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "support/beep.h"
#include "support/sound_switch.h"

void TypeText(std::string_view text, bool randomPauses, std::uint16_t pause) {
  if (randomPauses) rnd::Randomize();
  for (std::size_t i = 0; i < text.size(); ++i) {
    con::Write(text.substr(i, 1));
    // Skips only the click and the pause; the loop still writes every character.
    if (kbd::KeyPressed()) continue;
    if (SoundOn()) {
      Beep(4000, 10);
    } else {
      snd::Delay(10);
    }
    snd::Delay(randomPauses ? rnd::Random(pause) : pause);
  }
}
