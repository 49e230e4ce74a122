// The keys that answer yes to the game's questions.
#pragma once

#include <cstdint>

// A or a, the Czech "ano", in every edition; KELVOEN also takes Y or y.
bool YesKey(std::uint8_t key);
