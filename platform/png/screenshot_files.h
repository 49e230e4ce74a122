// Screenshots the player takes with Print Screen: the folder they go in and their numbered
// names, kelvo-0001.png, kelvo-0002.png, ..., never written over a file already there.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/rendered_frame.h"

namespace platform {

// The player's pictures folder with Kelvo/ in it: $XDG_PICTURES_DIR when it is an absolute
// path, else the pictures folder that $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/...) names,
// else ~/Pictures.
std::string ScreenshotFolder();

// The pictures folder a user-dirs.dirs file's text names, with `home` standing for $HOME;
// empty when it names none. Only the file's two forms count, "$HOME/..." and "/...", so no
// other text of the file can make the path anything else; the home folder itself, which
// xdg-user-dirs writes for a folder switched off, counts as none.
std::string PicturesFolderOf(std::string_view userDirs, const std::string& home);

struct SavedScreenshot {
  std::string path;   // the file written; empty when it failed
  std::string fault;  // why it failed
};

// Writes `frame` as a PNG under the next number in `folder`, making the folder as needed. The
// number follows the highest of the kelvo-NNNN.png files there; a name taken meanwhile (or a
// link of that name) is skipped, never followed or replaced. A failed write leaves no file.
SavedScreenshot SaveScreenshot(const Frame& frame, const std::string& folder);

}  // namespace platform
