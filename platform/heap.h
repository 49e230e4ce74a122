// The heap: a fixed arena with allocate, free and largest free block, so that every
// out-of-memory path of the game can be reached. An allocation that cannot be met ends the
// program with a message.
#pragma once

#include <cstddef>
#include <cstdint>

namespace heap {

// Exit code of the out-of-memory stop.
constexpr int kOutOfMemoryExit = 203;

void* GetMem(std::uint32_t size);
void FreeMem(void* block, std::uint32_t size);
std::uint32_t MaxAvail();  // the largest free block
std::uint32_t MemAvail();  // all free bytes

}  // namespace heap
