// The kinds of picture and sprite files. A data file is one image block and nothing else; its
// extension alone, compared exactly and in lower case, tells the rectangle it was taken from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A DOS file name passed to the loaders is at most this long; a longer one is cut.
constexpr std::size_t kMaxFileName = 79;

struct PictureKind {
  std::string_view extension;  // with the dot, lower case
  int width, height;           // of the rectangle, in pixels
  int left, top;               // where ShowPicture puts it
  bool sprite;                 // LoadSprite takes it
};

// The kind of `extension` (".omo", ".ouu", ...), or null: capitals and anything outside the
// table belong to no kind. ".obr" is no kind of its own either (it names three strips).
const PictureKind* PictureKindOf(std::string_view extension);

// Bytes of the image block of the kind's rectangle.
std::uint32_t BlockBytes(const PictureKind& kind);

struct FileNameParts {
  std::string directory;  // up to and including the last '\', '/' or ':'
  std::string base;       // the name without its extension
  std::string extension;  // the last dot of the name and up to three characters after it
};
FileNameParts SplitFileName(std::string_view fileName);

// The first kMaxFileName characters of the name.
std::string CutFileName(std::string_view fileName);

namespace dos {
struct RecordFile;
}

// Reads the file's one record into `block` (BlockBytes(kind) long). A file shorter than its
// block leaves the rest black, and the header always names the kind's own rectangle, so what
// is put from the block never reaches past its end. The read's result is dropped: a short file
// is shown as far as it goes and must not fail the next open.
void ReadPictureBlock(dos::RecordFile& file, std::uint8_t* block, const PictureKind& kind);
