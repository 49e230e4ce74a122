// The heap: a fixed arena with allocate, free and largest free block, so that every
// out-of-memory path of the game can be reached. Blocks are taken first fit in steps of 8
// bytes; freed neighbours merge. An allocation that cannot be met ends the program with a
// message on the text console.
#pragma once

#include <cstddef>
#include <cstdint>

namespace heap {

// Exit codes of the heap's stops: out of memory, and freeing what was never allocated.
constexpr int kOutOfMemoryExit = 203;
constexpr int kInvalidPointerExit = 204;

void* GetMem(std::uint32_t size);
// `size` is the size it was allocated with. Freeing nullptr does nothing; freeing anything but
// an allocated block with its size ends the program.
void FreeMem(void* block, std::uint32_t size);
std::uint32_t MaxAvail();  // the largest free block
std::uint32_t MemAvail();  // all free bytes
// How many blocks the run has been given so far, so that a test can make each one fail in turn.
std::uint32_t Allocations();

}  // namespace heap
