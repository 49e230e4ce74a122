#include "platform/heap.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/services.h"

namespace heap {

namespace {

constexpr std::uint32_t kGrain = 8;

// The arena, its free blocks by offset (never two adjacent: freeing merges them) and the
// blocks given out, so that only those can be freed.
struct Arena {
  std::vector<std::uint64_t> words;
  std::map<std::uint32_t, std::uint32_t> freeBlocks;
  std::map<std::uint32_t, std::uint32_t> usedBlocks;
  // A test's point of running out: from the allocation numbered fullFrom on, the heap is full.
  std::uint32_t fullFrom = 0;
  std::uint32_t allocations = 0;  // made so far
};

Arena arena;

std::uint32_t Rounded(std::uint32_t size) {
  const std::uint64_t rounded = (std::uint64_t{std::max(size, 1u)} + kGrain - 1) / kGrain * kGrain;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(rounded, UINT32_MAX - kGrain + 1));
}

std::uint8_t* Base() { return reinterpret_cast<std::uint8_t*>(arena.words.data()); }

// The stop is written on the text screen, where a DOS program's run-time error appears, and on
// standard error, since in graphics mode the text screen is not showing.
[[noreturn]] void Stop(int code, const std::string& message) {
  con::WriteLn(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  platform::Halt(code);
}

// Running out as a test asks: once the allocation before the given one is made, every free
// byte is taken at once, never to be given back.
void FillUpWhenDue() {
  if (arena.fullFrom == 0 || arena.allocations + 1 != arena.fullFrom) return;
  arena.freeBlocks.clear();
}

}  // namespace

void* GetMem(std::uint32_t size) {
  const std::uint32_t need = Rounded(size);
  for (auto it = arena.freeBlocks.begin(); it != arena.freeBlocks.end(); ++it) {
    if (it->second < need) continue;
    const auto [offset, length] = *it;
    arena.freeBlocks.erase(it);
    if (length > need) arena.freeBlocks.emplace(offset + need, length - need);
    arena.usedBlocks.emplace(offset, need);
    ++arena.allocations;
    FillUpWhenDue();
    return Base() + offset;
  }
  Stop(kOutOfMemoryExit, "Runtime error 203: out of memory, " + std::to_string(size) +
                             " bytes wanted, largest free block " +
                             std::to_string(MaxAvail()) + " bytes");
}

void FreeMem(void* block, std::uint32_t size) {
  if (block == nullptr) return;
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const auto base = reinterpret_cast<std::uintptr_t>(Base());
  const bool inArena = address >= base && address - base < arena.words.size() * kGrain;
  const auto used = inArena ? arena.usedBlocks.find(static_cast<std::uint32_t>(address - base))
                            : arena.usedBlocks.end();
  if (used == arena.usedBlocks.end() || used->second != Rounded(size)) {
    Stop(kInvalidPointerExit, "Runtime error 204: invalid pointer operation");
  }
  std::uint32_t offset = used->first, length = used->second;
  arena.usedBlocks.erase(used);
  auto next = arena.freeBlocks.lower_bound(offset);
  if (next != arena.freeBlocks.end() && next->first == offset + length) {
    length += next->second;
    next = arena.freeBlocks.erase(next);
  }
  if (next != arena.freeBlocks.begin()) {
    auto previous = std::prev(next);
    if (previous->first + previous->second == offset) {
      offset = previous->first;
      length += previous->second;
      arena.freeBlocks.erase(previous);
    }
  }
  arena.freeBlocks.emplace(offset, length);
}

std::uint32_t MaxAvail() {
  std::uint32_t largest = 0;
  for (const auto& [offset, length] : arena.freeBlocks) largest = std::max(largest, length);
  return largest;
}

std::uint32_t MemAvail() {
  std::uint32_t total = 0;
  for (const auto& [offset, length] : arena.freeBlocks) total += length;
  return total;
}

std::uint32_t Allocations() { return arena.allocations; }

}  // namespace heap

namespace platform::detail {

void ResetHeap(std::size_t bytes, std::uint32_t fullFrom) {
  const std::size_t words = std::min<std::size_t>(bytes, UINT32_MAX) / heap::kGrain;
  heap::arena.words.assign(words, 0);
  heap::arena.freeBlocks.clear();
  heap::arena.usedBlocks.clear();
  if (words > 0) {
    heap::arena.freeBlocks.emplace(0, static_cast<std::uint32_t>(words * heap::kGrain));
  }
  heap::arena.fullFrom = fullFrom;
  heap::arena.allocations = 0;
  heap::FillUpWhenDue();
}

}  // namespace platform::detail
