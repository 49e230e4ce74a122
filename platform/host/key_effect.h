// What a key going down in a host's window means to the game, whichever host saw it: nothing
// (a modifier, a dead key, a symbol without a code page 852 code, or a printable key whose
// character comes separately as text), a BIOS keystroke for the keyboard buffer, or the host's
// own Alt+Enter and Print Screen. Each host maps its own key events onto it
// (platform/sdl/key_mapping.h, platform/web/dom_keys.h).
#pragma once

#include "platform/keystroke.h"

namespace platform {

enum class KeyEffect {
  kNone,
  kKeystroke,         // `keystroke` goes into the keyboard buffer
  kToggleFullscreen,  // Alt+Enter
  kScreenshot,        // Print Screen: the host saves the screen, the game never sees the key
};

struct KeyMapping {
  KeyEffect effect = KeyEffect::kNone;
  kbd::Keystroke keystroke;
  bool operator==(const KeyMapping&) const = default;
};

}  // namespace platform
