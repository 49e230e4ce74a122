// The folder a script's shot, text and state files go into, held open for a run. A script may
// come from someone else (a recording sent with a fault report), so each file is reached from
// this folder one step at a time and never through a symbolic link: whatever it names, and
// whatever links appear in the folder during the run, it writes below this folder or not at all.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace replay {

class OutFolder {
 public:
  // Opens `dir`, which the one who runs the script named and which may itself be reached
  // through links. An empty `dir`, or one that cannot be opened, lets nothing be written.
  explicit OutFolder(const std::filesystem::path& dir);
  ~OutFolder();
  OutFolder(const OutFolder&) = delete;
  OutFolder& operator=(const OutFolder&) = delete;

  // The file `name` (relative, without `..` steps) opened empty for writing, the folders on the
  // way made where they are missing; the caller closes it. Nullptr when a step is a symbolic
  // link or no folder, or the file is a symbolic link, no plain file or has other names (hard
  // links), or it cannot be opened.
  std::FILE* Create(const std::filesystem::path& name) const;

  // `contents` as the whole file `name`, as Create opens it; false when it cannot be written.
  bool Write(const std::filesystem::path& name, std::string_view contents) const;

 private:
  int fd_ = -1;
};

}  // namespace replay
