#include "platform/heap.h"

#include <algorithm>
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
constexpr const char* kInvalidPointerMessage = "Runtime error 204: invalid pointer operation";

// The arena, and its free blocks by offset (never two adjacent: freeing merges them).
struct Arena {
  std::vector<std::uint64_t> words;
  std::map<std::uint32_t, std::uint32_t> freeBlocks;
};

Arena arena;

std::uint32_t Rounded(std::uint32_t size) {
  const std::uint64_t rounded = (std::uint64_t{std::max(size, 1u)} + kGrain - 1) / kGrain * kGrain;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(rounded, UINT32_MAX - kGrain + 1));
}

std::uint8_t* Base() { return reinterpret_cast<std::uint8_t*>(arena.words.data()); }

std::uint32_t ArenaBytes() { return static_cast<std::uint32_t>(arena.words.size() * kGrain); }

[[noreturn]] void Stop(int code, const std::string& message) {
  con::WriteLn(message);
  platform::Halt(code);
}

}  // namespace

void* GetMem(std::uint32_t size) {
  const std::uint32_t need = Rounded(size);
  for (auto it = arena.freeBlocks.begin(); it != arena.freeBlocks.end(); ++it) {
    if (it->second < need) continue;
    const auto [offset, length] = *it;
    arena.freeBlocks.erase(it);
    if (length > need) arena.freeBlocks.emplace(offset + need, length - need);
    return Base() + offset;
  }
  Stop(kOutOfMemoryExit, "Runtime error 203: out of memory, " + std::to_string(size) +
                             " bytes wanted, largest free block " +
                             std::to_string(MaxAvail()) + " bytes");
}

void FreeMem(void* block, std::uint32_t size) {
  if (block == nullptr) return;
  const std::uint32_t length = Rounded(size);
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const auto base = reinterpret_cast<std::uintptr_t>(Base());
  const bool inside = address >= base && address - base < ArenaBytes() &&
                      (address - base) % kGrain == 0 &&
                      address - base + std::uint64_t{length} <= ArenaBytes();
  if (!inside) Stop(kInvalidPointerExit, kInvalidPointerMessage);
  const auto offset = static_cast<std::uint32_t>(address - base);
  auto next = arena.freeBlocks.lower_bound(offset);
  const bool overlapsNext = next != arena.freeBlocks.end() && next->first < offset + length;
  const bool overlapsPrevious =
      next != arena.freeBlocks.begin() && std::prev(next)->first + std::prev(next)->second > offset;
  if (overlapsNext || overlapsPrevious) {
    Stop(kInvalidPointerExit, kInvalidPointerMessage);
  }
  std::uint32_t mergedOffset = offset, mergedLength = length;
  if (next != arena.freeBlocks.end() && next->first == offset + length) {
    mergedLength += next->second;
    next = arena.freeBlocks.erase(next);
  }
  if (next != arena.freeBlocks.begin()) {
    auto previous = std::prev(next);
    if (previous->first + previous->second == offset) {
      mergedOffset = previous->first;
      mergedLength += previous->second;
      arena.freeBlocks.erase(previous);
    }
  }
  arena.freeBlocks.emplace(mergedOffset, mergedLength);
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

}  // namespace heap

namespace platform::detail {

void ResetHeap(std::size_t bytes) {
  const std::size_t words = std::min<std::size_t>(bytes, UINT32_MAX) / heap::kGrain;
  heap::arena.words.assign(words, 0);
  heap::arena.freeBlocks.clear();
  if (words > 0) heap::arena.freeBlocks.emplace(0, static_cast<std::uint32_t>(words * heap::kGrain));
}

}  // namespace platform::detail
