// Pictures for reviewing the art: a contact sheet of every file at twice its size, each on the
// background it is drawn over in the game, and whole screens ("scenes") put together the way
// the game puts them together.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "art/builder.h"

namespace art {

// Puts the built file `name` at (x, y), as the game puts sprites and strips.
class ArtShelf {
 public:
  explicit ArtShelf(std::span<const BuiltFile> built) : built_(built) {}
  void Put(std::string_view name, int x, int y) const;

 private:
  std::span<const BuiltFile> built_;
};

struct Scene {
  std::string_view name;   // of its PNG
  std::string_view strip;  // the strip it shows in the contact sheet, or empty
  void (*paint)(const ArtShelf& shelf);
};
std::span<const Scene> Scenes();

bool WriteScenes(std::span<const BuiltFile> built, const std::string& dir);
bool WriteContactSheet(std::span<const BuiltFile> built, const std::string& path);

}  // namespace art
