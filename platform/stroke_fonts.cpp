#include "platform/stroke_fonts.h"

namespace platform {

// No stroke table is built in yet: every font draws in the default 8×8 font.
const StrokeFont* FindStrokeFont(int /*font*/) { return nullptr; }

}  // namespace platform
