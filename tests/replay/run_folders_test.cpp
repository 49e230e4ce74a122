// Where a runner finds the data files of its fresh game folders: an installed runner takes the
// installed game's, one anywhere else the build's.
#include "tools/replay/run_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/common/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(RunFolders, AnInstalledRunnerTakesTheInstalledData) {
  const ScratchFolder prefix;
  fs::create_directories(prefix / "games");
  fs::create_directories(prefix / "share/kelvo");
  // A share/kelvo without the graphics driver holds no game.
  EXPECT_EQ(replay::DataDirFor(prefix / "games"), replay::BuiltDataDir());
  std::ofstream(prefix / "share/kelvo/EGAVGA.BGI") << "driver";
  EXPECT_EQ(replay::DataDirFor(prefix / "games"), prefix / "share/kelvo");
  EXPECT_EQ(replay::DataDirFor(prefix / "bin"), prefix / "share/kelvo");
  // The build's own runner, and one whose place the system does not tell.
  EXPECT_EQ(replay::DataDirFor(fs::path(KELVO_BINARY_DIR) / "bin"), replay::BuiltDataDir());
  EXPECT_EQ(replay::DataDirFor(""), replay::BuiltDataDir());
}

}  // namespace
