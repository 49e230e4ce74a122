/*
 * Loads sprites into heap blocks that outlive the call, draws them and frees them. A null buffer
 * means not loaded: LoadSprite allocates for it, while PutSprite and ReleaseSprite do nothing.
 * Loading another file into a buffer changes what every later PutSprite of that buffer shows.
 */
#include "sprites/sprite_loader.h"

#include <string>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/image_block.h"
#include "platform/sound.h"
#include "support/beep.h"
#include "support/io_check.h"
#include "support/picture_kinds.h"

void LoadSprite(SpriteBuffer& buffer, std::string_view fileName) {
  const std::string name = CutFileName(fileName);
  const PictureKind* kind = PictureKindOf(SplitFileName(name).extension);
  if (kind == nullptr || !kind->sprite) return;
  const std::uint32_t size = BlockBytes(*kind);
  // Asked on every load, also into a block that is already there.
  if (heap::MaxAvail() < size) {
    Tone(440);
    snd::Delay(440);
    snd::NoSound();
    return;
  }
  dos::RecordFile file;
  dos::Reset(file, name, size);
  CheckError();
  if (LastError != 0) return;
  // Allocated only once the file is open, so a failed open leaves nothing to free. A block already
  // there keeps its old size, so the new file's kind must not be larger.
  if (buffer == nullptr) buffer = static_cast<SpriteBuffer>(heap::GetMem(size));
  ReadPictureBlock(file, buffer, *kind);
  dos::Close(file);
}

void PutSprite(int x, int y, SpriteBuffer buffer) {
  if (buffer == nullptr) return;
  gfx::PutImage(x, y, buffer, gfx::kCopyPut);
}

void ReleaseSprite(SpriteBuffer& buffer) {
  if (buffer == nullptr) return;
  // The size to free comes from the header that ReadPictureBlock wrote into the block.
  const gfx::ImageHeader size = gfx::ReadImageHeader(buffer);
  heap::FreeMem(buffer, gfx::ImageBytes(size.Width, size.Height));
  buffer = nullptr;
}
