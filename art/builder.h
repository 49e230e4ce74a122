// The art builder's steps: draw every file of the catalogue, take it with get-image, write the
// game directory's data files, the driver file and README.TXT, and check what was written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "support/picture_kinds.h"

namespace art {

struct BuiltFile {
  const ArtFile* art;
  std::vector<std::uint8_t> block;  // the image block, exactly the file's bytes
};

// The kind of a catalogue file, from its extension.
const PictureKind& KindOf(const ArtFile& file);

// Draws and takes every file; the screen must be in graphics mode. Leaves the screen as the
// last drawing left it.
std::vector<BuiltFile> DrawAll();

// The driver description file that the graphics start checks.
std::string DriverFileText();
// README.TXT: what the game is and the list of its files, lines ending in CR LF.
std::string ReadmeText();

// Writes `bytes` to `path`; false when it cannot.
bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
// Problems found in the game directory: a file of the catalogue missing or not of its kind's
// size, a missing driver file or README.TXT. One line each; empty when all is well.
std::vector<std::string> CheckGameDir(const std::string& dir);
// Problems of the drawn files themselves: a block not of its kind's size, two files the same.
std::vector<std::string> CheckBuilt(std::span<const BuiltFile> built);

}  // namespace art
