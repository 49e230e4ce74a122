/*
 * Checks the heap's rounding, block reuse, merging and exit codes against an arena of 4096 bytes,
 * so the expected numbers are that size less the rounded blocks. Calls that must fail go through
 * RunProgram, which returns the exit code the program ended with.
 */
#include "platform/heap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/host/screen.h"
#include "platform/program_end.h"
#include "service_run.h"

namespace platform {
namespace {

using HeapTest = ServiceRun;  // a 4096-byte arena

std::string TextRow(int row) {
  std::string text;
  for (int column = 0; column < kTextColumns; ++column) {
    // Rows count from 1 while cells are stored row by row from 0, so row 1 starts at index 0.
    text += static_cast<char>(CurrentDisplay().cells[(row - 1) * kTextColumns + column].ch);
  }
  return text;
}

TEST_F(HeapTest, BlocksAreRoundedToEightBytes) {
  EXPECT_EQ(heap::MaxAvail(), 4096u);
  heap::GetMem(1);
  EXPECT_EQ(heap::MemAvail(), 4088u);
  heap::GetMem(0);
  heap::GetMem(9);
  // A request for 0 bytes still takes 8, and 9 bytes round up to 16, which leaves 4064.
  EXPECT_EQ(heap::MemAvail(), 4088u - 8 - 16);
}

// Freed blocks are reused first fit, and neighbours merge, so the largest free block grows
// back only when the gap between two free blocks is freed too.
TEST_F(HeapTest, LargestFreeBlockAfterFragmentationAndMerging) {
  void* a = heap::GetMem(1000);
  void* b = heap::GetMem(1000);
  void* c = heap::GetMem(1000);
  EXPECT_EQ(heap::MaxAvail(), 4096u - 3000);
  heap::FreeMem(a, 1000);
  heap::FreeMem(c, 1000);
  EXPECT_EQ(heap::MaxAvail(), 2096u);  // c merged with the free end
  // The 1000 bytes of a count here too, but b keeps them apart from the 2096 at the end.
  EXPECT_EQ(heap::MemAvail(), 3096u);
  void* small = heap::GetMem(400);
  EXPECT_EQ(small, a) << "first fit takes the lowest free block";
  heap::FreeMem(small, 400);
  heap::FreeMem(b, 1000);
  EXPECT_EQ(heap::MaxAvail(), 4096u);
  EXPECT_EQ(heap::GetMem(4096), a);
  EXPECT_EQ(heap::MaxAvail(), 0u);
}

TEST_F(HeapTest, AnAllocationThatCannotBeMetEndsTheProgram) {
  heap::GetMem(3000);
  bool returned = false;
  const int code = RunProgram([&] {
    // With 3000 bytes taken 1096 remain, so this call must not return and the flag stays unset.
    heap::GetMem(2000);
    returned = true;
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(code, heap::kOutOfMemoryExit);
  EXPECT_EQ(host.ExitCode(), heap::kOutOfMemoryExit);
  EXPECT_EQ(TextRow(1).rfind("Runtime error 203: out of memory", 0), 0u) << TextRow(1);
}

TEST_F(HeapTest, FreeingWhatIsNotAllocatedEndsTheProgram) {
  char outside[16];
  void* block = heap::GetMem(64);
  heap::FreeMem(nullptr, 64);
  struct Case {
    const char* what;
    void* block;
    std::uint32_t size;
  };
  const Case cases[] = {
      {"outside the arena", outside, 16},
      {"inside a block", static_cast<char*>(block) + 8, 8},
      {"with another size", block, 32},
  };
  for (const Case& c : cases) {
    // A refused free has to leave the block allocated, or the proper free after the loop would
    // fail too.
    EXPECT_EQ(RunProgram([&] { heap::FreeMem(c.block, c.size); }), heap::kInvalidPointerExit)
        << c.what;
  }
  heap::FreeMem(block, 64);
  EXPECT_EQ(RunProgram([&] { heap::FreeMem(block, 64); }), heap::kInvalidPointerExit)
      << "freed twice";
  EXPECT_EQ(heap::MaxAvail(), 4096u);
}

TEST_F(HeapTest, NewRunHasTheWholeArenaOfItsSize) {
  heap::GetMem(100);
  config.heapBytes = 1000;
  Restart();
  EXPECT_EQ(heap::MaxAvail(), 1000u);
  EXPECT_EQ(heap::MemAvail(), 1000u);
}

}  // namespace
}  // namespace platform
