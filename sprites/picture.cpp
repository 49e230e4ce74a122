#include "sprites/picture.h"

#include <string>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "support/edition.h"
#include "support/io_check.h"
#include "support/picture_kinds.h"
#include "support/text_boxes.h"
#include "toolkit/mouse.h"

void ShowPicture(std::string_view fileName) {
  const std::string name = CutFileName(fileName);
  const FileNameParts parts = SplitFileName(name);
  if (parts.extension == ".obr") {
    const std::string stem = parts.directory + parts.base;
    for (const char* strip : {".ouh", ".ouu", ".oud"}) ShowPicture(stem + strip);
    return;
  }
  const PictureKind* kind = PictureKindOf(parts.extension);
  if (kind == nullptr) return;
  const std::uint32_t size = BlockBytes(*kind);
  dos::RecordFile file;
  dos::Reset(file, name, size);
  CheckError();
  if (LastError != 0) {
    TextBox(20, static_cast<std::int16_t>(kind->top + 10), 7, 0,
            Text("Soubor s obrazkem ", "The picture file ") + name +
                Text(" nebyl nalezen nebo nejde otevrit.", " was not found or cannot be opened."));
    WaitForRelease();
    WaitForInput();
    return;
  }
  auto* block = static_cast<std::uint8_t*>(heap::GetMem(size));
  ReadPictureBlock(file, block, *kind);
  gfx::PutImage(kind->left, kind->top, block, gfx::kCopyPut);
  heap::FreeMem(block, size);
  dos::Close(file);
}
