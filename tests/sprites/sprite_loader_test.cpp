/*
 * Loads sprite files into heap blocks through LoadSprite and checks the block, the free heap and
 * the pixels after PutSprite. A null buffer makes LoadSprite allocate a block of the size its
 * extension calls for, while a filled one is read into again, and ReleaseSprite frees it and sets
 * it back to null. The failure tests check that a refused load leaves the buffer as it was, and
 * tell a missing file from a lack of memory by the error code and the warning tone.
 */
#include "sprites/sprite_loader.h"

#include <cstring>
#include <string>

#include "platform/heap.h"
#include "platform/image_block.h"
#include "sprite_file_fixture.h"
#include "support/io_check.h"
#include "support/sound_switch.h"

namespace {

class LoadSpriteTest : public SpriteFileTest {
 protected:
  // Counts over the whole run of the host, not since the last call, so a test that expects a
  // second beep compares with 2.
  int TonesAt(int hz) const {
    int count = 0;
    for (const auto& tone : host_.Tones()) count += tone.hz == hz;
    return count;
  }
};

// The bytes follow from four colour planes with rows rounded up to whole bytes, plus 6: for 30×30,
// 4 × 4 × 30 + 6 = 486; for 350×60, 4 × 44 × 60 + 6 = 10566.
struct SpriteKindCase {
  const char* extension;
  int width, height;
  std::uint32_t bytes;
};

TEST_F(LoadSpriteTest, FirstLoadAllocatesTheKindsBlockAndHoldsTheFile) {
  for (const SpriteKindCase& kind : {SpriteKindCase{".omo", 30, 30, 486}, {".oso", 60, 60, 1926},
                                     {".ovo", 110, 110, 6166}, {".ods", 350, 60, 10566}}) {
    SCOPED_TRACE(kind.extension);
    const std::string name = std::string("pic") + kind.extension;
    const auto file = TestBlock(kind.width, kind.height, 9);
    ASSERT_EQ(file.size(), kind.bytes);
    WriteFile(name, file);
    const std::uint32_t before = heap::MemAvail();
    // Has to start as null, since that is what asks LoadSprite for a new block.
    SpriteBuffer buffer = nullptr;
    LoadSprite(buffer, name);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(LastError, 0);
    EXPECT_GE(before - heap::MemAvail(), kind.bytes);
    // The heap may round a block up, but by less than 8 bytes.
    EXPECT_LT(before - heap::MemAvail(), kind.bytes + 8);
    EXPECT_EQ(std::memcmp(buffer, file.data(), file.size()), 0);
    PutSprite(5, 7, buffer);
    EXPECT_EQ(gfx::GetPixel(5, 7), 15);
    EXPECT_EQ(gfx::GetPixel(5 + kind.width - 1, 7 + kind.height - 1), 12);
    EXPECT_EQ(gfx::GetPixel(6, 8), 9);
    ReleaseSprite(buffer);
    // The caller's own pointer is cleared, so a later load allocates again instead of writing into
    // freed memory.
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(heap::MemAvail(), before);
  }
}

TEST_F(LoadSpriteTest, ReloadReadsIntoTheSameBlock) {
  WriteTestFile("apache.oso", 60, 60, 3);
  WriteTestFile("apacstr.oso", 60, 60, 4);
  SpriteBuffer buffer = nullptr;
  LoadSprite(buffer, "apache.oso");
  SpriteBuffer first = buffer;
  const std::uint32_t afterFirst = heap::MemAvail();
  LoadSprite(buffer, "apacstr.oso");
  // Same address and same free heap: the second file replaced the first in place, with nothing
  // freed or allocated.
  EXPECT_EQ(buffer, first);
  EXPECT_EQ(heap::MemAvail(), afterFirst);
  PutSprite(0, 0, buffer);
  EXPECT_EQ(gfx::GetPixel(30, 30), 4);
}

TEST_F(LoadSpriteTest, TooLittleMemoryBeepsAndKeepsTheBuffer) {
  WriteTestFile("old.oso", 60, 60, 2);
  WriteTestFile("new.oso", 60, 60, 5);
  SpriteBuffer loaded = nullptr;
  LoadSprite(loaded, "old.oso");
  ASSERT_NE(loaded, nullptr);
  SpriteBuffer empty = nullptr;
  // Leave less than one 60×60 block free.
  heap::GetMem(heap::MaxAvail() - 1000);
  // About 1000 bytes are left, too few for the 1926 of a 60×60 block.
  ASSERT_LT(heap::MaxAvail(), 1926u);

  const std::uint64_t start = host_.NowUs();
  // Refused although the buffer already has a block to read into: the memory check comes before
  // any reuse.
  LoadSprite(loaded, "new.oso");
  EXPECT_EQ(TonesAt(440), 1);
  // The call returns only after the tone, 440 ms on the virtual clock, and the last tone entry, 0
  // Hz, is the silence after it.
  EXPECT_GE(host_.NowUs() - start, 440'000u);
  EXPECT_EQ(host_.Tones().back().hz, 0);
  PutSprite(0, 0, loaded);
  EXPECT_EQ(gfx::GetPixel(30, 30), 2) << "the old picture stays";

  LoadSprite(empty, "new.oso");
  EXPECT_EQ(empty, nullptr);
  EXPECT_EQ(TonesAt(440), 2);

  // With sound off the warning is silent but takes as long.
  bool soundOff = false;
  // The switch holds false for silence, whatever the variable's name suggests. The variable is
  // local, so the binding is taken away again before the test ends.
  BindSoundSwitch(&soundOff);
  const std::uint64_t silentStart = host_.NowUs();
  LoadSprite(empty, "new.oso");
  EXPECT_EQ(TonesAt(440), 2);
  EXPECT_GE(host_.NowUs() - silentStart, 440'000u);
  BindSoundSwitch(nullptr);
}

TEST_F(LoadSpriteTest, MissingFileLeavesTheBufferAndTheErrorCode) {
  WriteTestFile("irtank.omo", 30, 30, 6);
  SpriteBuffer buffer = nullptr;
  LoadSprite(buffer, "nothere.omo");
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(LastError, 2);

  LoadSprite(buffer, "irtank.omo");
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(LastError, 0);
  SpriteBuffer kept = buffer;
  LoadSprite(buffer, "nothere.omo");
  // A failed open leaves the old block and its picture in place, so the sprite can still be drawn.
  EXPECT_EQ(buffer, kept);
  EXPECT_EQ(LastError, 2);
  PutSprite(0, 0, buffer);
  EXPECT_EQ(gfx::GetPixel(15, 15), 6);
  // The beep belongs to the lack of memory; a missing file is reported through LastError alone.
  EXPECT_TRUE(host_.Tones().empty());
}

TEST_F(LoadSpriteTest, NamesAreLookedUpWithoutRegardToCase) {
  WriteTestFile("Mi24st.oso", 60, 60, 13);
  SpriteBuffer buffer = nullptr;
  LoadSprite(buffer, "mi24ST.oso");
  ASSERT_NE(buffer, nullptr);
}

// Every file is written first, so a null buffer means that the extension was refused, not that the
// file was missing. The file lookup ignores case, but the extension test does not.
TEST_F(LoadSpriteTest, OnlyTheLowerCaseSpriteExtensionsAreKinds) {
  for (const char* name : {"tank.OMO", "tank.Oso", "tank.ODS", "tank.ouu", "tank.oud", "tank.obr",
                           "tank", "tank.txt"}) {
    SCOPED_TRACE(name);
    WriteTestFile(name, 30, 30, 10);
    const std::uint32_t before = heap::MemAvail();
    SpriteBuffer buffer = nullptr;
    LoadSprite(buffer, name);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(heap::MemAvail(), before);
  }
}

// The first 79 characters end in ".omo", so once "trailing" is cut off both the kind and the file
// are found.
TEST_F(LoadSpriteTest, LongNamesAreCutTo79Characters) {
  const std::string name79 = std::string(75, 'a') + ".omo";
  WriteTestFile(name79, 30, 30, 11);
  SpriteBuffer buffer = nullptr;
  LoadSprite(buffer, name79 + "trailing");
  ASSERT_NE(buffer, nullptr);
  PutSprite(0, 0, buffer);
  EXPECT_EQ(gfx::GetPixel(15, 15), 11);
}

TEST_F(LoadSpriteTest, AShortFileShowsWhatItHeldAndBlackBeyond) {
  WriteTestFile("full.omo", 30, 30, 14);
  auto shortFile = TestBlock(30, 30, 1);
  // 200 bytes hold the header and the first 12 rows of 16 bytes; the rest of the picture is
  // missing.
  shortFile.resize(200);
  WriteFile("short.omo", shortFile);
  auto noHeader = TestBlock(30, 30, 1);
  noHeader.resize(2);
  WriteFile("stub.omo", noHeader);

  SpriteBuffer buffer = nullptr;
  // Fills the block with colour 14 first, so that leftovers of the old picture would show beyond
  // the short file's 200 bytes.
  LoadSprite(buffer, "full.omo");
  LoadSprite(buffer, "short.omo");
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(std::memcmp(buffer, shortFile.data(), shortFile.size()), 0);
  for (std::uint32_t i = 200; i < 486; ++i) ASSERT_EQ(buffer[i], 0) << i;
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(0, 0, 639, 479);
  PutSprite(100, 100, buffer);
  EXPECT_EQ(gfx::GetPixel(101, 101), 1);
  // Row 29 of the picture begins beyond byte 460, far past the file's end, so it comes out black,
  // while row 1 above still has its colour.
  EXPECT_EQ(gfx::GetPixel(120, 129), 0);
  EXPECT_EQ(gfx::GetPixel(130, 100), 7) << "the picture keeps its 30×30 size";

  // A file too short for even its header still puts a 30×30 picture, all black.
  LoadSprite(buffer, "stub.omo");
  // Two bytes cannot give both width and height, so the size comes from the kind, not from the
  // file.
  EXPECT_EQ(gfx::ReadImageHeader(buffer).Width, 30);
  EXPECT_EQ(gfx::ReadImageHeader(buffer).Height, 30);
  PutSprite(200, 200, buffer);
  EXPECT_EQ(gfx::GetPixel(229, 229), 0);
  EXPECT_EQ(gfx::GetPixel(230, 230), 7);

  // The short read does not spoil the next open.
  LoadSprite(buffer, "full.omo");
  EXPECT_EQ(LastError, 0);
  PutSprite(0, 0, buffer);
  EXPECT_EQ(gfx::GetPixel(15, 15), 14);
}

// Null is also what a failed first load or a release leaves behind, so callers may draw or release
// such a buffer without testing it.
TEST_F(LoadSpriteTest, AnEmptyBufferDrawsAndFreesNothing) {
  gfx::SetFillStyle(gfx::kSolidFill, 5);
  gfx::Bar(0, 0, 639, 479);
  const std::uint32_t before = heap::MemAvail();
  SpriteBuffer buffer = nullptr;
  PutSprite(10, 10, buffer);
  ReleaseSprite(buffer);
  EXPECT_EQ(gfx::GetPixel(10, 10), 5);
  EXPECT_EQ(heap::MemAvail(), before);
}

}  // namespace
