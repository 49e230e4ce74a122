/*
 * Finds the rectangle that belongs to a file's extension and reads the file's block to fit it.
 * SplitFileName yields the extension, PictureKindOf looks it up, and the kind found gives
 * BlockBytes the size and ReadPictureBlock the header. The table's width and height therefore
 * decide how much is allocated, read and drawn.
 */
#include "support/picture_kinds.h"

#include <array>
#include <cstring>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/image_block.h"

namespace {

// The three 640-wide strips join without gap or overlap: 181 rows from 0, 189 from 181 and 110
// from 370 make 480.
constexpr std::array<PictureKind, 7> kKinds{{
    {".omo", 30, 30, 200, 200, true},
    {".oso", 60, 60, 200, 200, true},
    {".ovo", 110, 110, 100, 100, true},
    {".ods", 350, 60, 100, 200, true},
    {".ouh", 640, 181, 0, 0, false},
    {".ouu", 640, 189, 0, 181, false},
    {".oud", 640, 110, 0, 370, false},
}};

}  // namespace

const PictureKind* PictureKindOf(std::string_view extension) {
  for (const PictureKind& kind : kKinds) {
    if (kind.extension == extension) return &kind;
  }
  return nullptr;
}

std::uint32_t BlockBytes(const PictureKind& kind) {
  // The corners are inclusive, so a width of 30 runs from 0 to 29.
  return gfx::ImageSize(0, 0, kind.width - 1, kind.height - 1);
}

FileNameParts SplitFileName(std::string_view fileName) {
  FileNameParts parts;
  const std::size_t slash = fileName.find_last_of("\\/:");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  parts.directory = fileName.substr(0, nameStart);
  const std::string_view name = fileName.substr(nameStart);
  // Searched only behind the last separator, so "a.b/usa1" has no extension.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    parts.base = name;
  } else {
    parts.base = name.substr(0, dot);
    // Four characters with the dot: ".obrx" is taken as ".obr".
    parts.extension = name.substr(dot, 4);
  }
  return parts;
}

std::string CutFileName(std::string_view fileName) {
  return std::string(fileName.substr(0, kMaxFileName));
}

void ReadPictureBlock(dos::RecordFile& file, std::uint8_t* block, const PictureKind& kind) {
  std::memset(block, 0, BlockBytes(kind));
  dos::ReadRecord(file, block);
  dos::IOResult();
  // Must follow the read, which fills the header's place with the file's own bytes.
  gfx::WriteImageHeader(block, kind.width, kind.height);
}
