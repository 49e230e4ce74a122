// The art builder: art_builder GAME_DIR PREVIEW_DIR ICON_DIR
// Draws every picture and sprite file of the game with the graphics kernel and writes them,
// EGAVGA.BGI and README.TXT into GAME_DIR; writes the contact sheet and the scenes for review
// into PREVIEW_DIR and the desktop icons into ICON_DIR. Exits with 1 when any file is missing
// or not of its exact size.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/builder.h"
#include "art/icon.h"
#include "art/previews.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  return art::WriteBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: art_builder GAME_DIR PREVIEW_DIR ICON_DIR\n");
    return 2;
  }
  const std::string gameDir = argv[1], previewDir = argv[2], iconDir = argv[3];
  std::filesystem::create_directories(gameDir);
  std::filesystem::create_directories(previewDir);

  // The kernel starts only with our driver file, so it is written first.
  bool written = WriteText(gameDir + "/EGAVGA.BGI", art::DriverFileText());
  platform::VirtualHost host;
  platform::MachineConfig config;
  config.host = &host;
  platform::StartRun(config);
  int driver = gfx::kDetect, mode = 0;
  gfx::InitGraph(driver, mode, gameDir);
  if (gfx::GraphResult() != gfx::kGrOk) {
    std::fprintf(stderr, "art_builder: the graphics kernel does not start (%d)\n", gfx::GraphResult());
    return 1;
  }

  const std::vector<art::BuiltFile> built = art::DrawAll();
  for (const art::BuiltFile& file : built) {
    written &= art::WriteBytes(gameDir + "/" + std::string(file.art->name), file.block);
  }
  written &= WriteText(gameDir + "/README.TXT", art::ReadmeText());

  std::vector<std::string> problems = art::CheckBuilt(built);
  for (const std::string& problem : art::CheckGameDir(gameDir)) problems.push_back(problem);
  if (!written) problems.push_back("a file could not be written");
  if (!art::WriteContactSheet(built, previewDir + "/contact_sheet.png") ||
      !art::WriteScenes(built, previewDir + "/scenes")) {
    problems.push_back("the previews could not be written");
  }
  if (!art::WriteIcons(built, iconDir)) problems.push_back("the icons could not be written");
  for (const std::string& problem : problems) std::fprintf(stderr, "art_builder: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}
