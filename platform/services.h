// The services' power-on resets and the hooks they share inside the platform layer. Called by
// StartRun only; the game never includes this.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/machine.h"

namespace platform::detail {

void ResetDisplay();
void ResetGraphics();
void ResetConsole();
void ResetKeyboard();
void ResetMouse(bool present);
void ResetSpeaker();
void ResetRandom();
void ResetFiles(const FileFault& fault);
void ResetHeap(std::size_t bytes, std::uint32_t fullFrom);

// Records the result code of a file operation (kept until IOResult takes it).
void SetIOResult(int code);

}  // namespace platform::detail
