// The programs KELVO (Czech texts in code page 852) and KELVOBHC (plain ASCII): one source,
// built once for each edition.
#include <filesystem>
#include <system_error>

#include "platform/entry_paths.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "shell/main_line.h"

int main() {
  platform::MachineConfig config;
  config.gameDir = platform::ExecutableDir();
  config.configDir = platform::DefaultConfigDir("kelvo");
  // A missing directory is only a progress file that cannot be saved: the game runs on.
  std::error_code ignored;
  std::filesystem::create_directories(config.configDir, ignored);

  platform::SdlOptions options;
  options.title = KELVO_WINDOW_TITLE;
  return platform::RunOnSdl(options, config, [] { KelvoMain(Edition::KELVO_EDITION); });
}
