/*
 * Shows a picture file by finding the kind of its extension, reading its single image block into a
 * temporary heap block and putting that at the kind's fixed place. A ".obr" name stands for three
 * files, which ShowPicture handles by calling itself for each strip. The name is cut and exchanged
 * for the edition's own before the extension is looked at, so both steps apply to the file that is
 * opened.
 */
#include "sprites/picture.h"

#include <cctype>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "support/edition.h"
#include "support/io_check.h"
#include "support/picture_kinds.h"
#include "support/text_boxes.h"
#include "toolkit/mouse.h"

namespace {

// The pictures that hold words, and the English edition's own drawing of each.
struct EnglishPicture {
  std::string_view shared;  // in small letters
  std::string_view english;
};
constexpr EnglishPicture kEnglishPictures[] = {{"usa1.oud", "USA1en.oud"},
                                               {"usa2.oud", "usa2en.oud"}};

// Only the comparison ignores case; a name without an entry comes back with its capitals. The
// whole name must match, so one with a directory in front is not exchanged.
std::string EditionsPicture(std::string name) {
  if (CurrentEdition() != Edition::KelvoEn) return name;
  std::string small = name;
  for (char& c : small) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const EnglishPicture& picture : kEnglishPictures) {
    if (small == picture.shared) return std::string(picture.english);
  }
  return name;
}

}  // namespace

void ShowPicture(std::string_view fileName) {
  const std::string name = EditionsPicture(CutFileName(fileName));
  const FileNameParts parts = SplitFileName(name);
  if (parts.extension == ".obr") {
    const std::string stem = parts.directory + parts.base;
    // Each strip passes through the edition's exchange again: in KELVOEN "usa1.obr" leads to
    // "usa1.oud" and so to "USA1en.oud".
    for (const char* strip : {".ouh", ".ouu", ".oud"}) ShowPicture(stem + strip);
    return;
  }
  const PictureKind* kind = PictureKindOf(parts.extension);
  if (kind == nullptr) return;
  const std::uint32_t size = BlockBytes(*kind);
  dos::RecordFile file;
  // The record size is the whole block, so a single record read fetches the entire picture.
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
