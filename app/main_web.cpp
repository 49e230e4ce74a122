// The game in a web page: the three editions in one module, the page choosing which one a run
// plays. The data files come packaged with the page as the game directory; what the game writes
// there (the hall of fame) and in the folder that stands in for drive C (the progress file) is kept
// in the browser's storage.
#include <string>

#include "platform/machine.h"
#include "platform/web/web_host.h"
#include "shell/main_line.h"

int main() {
  const std::string gameDir = "/kelvo";
  const std::string driveC = "/drive-c";
  const std::string store = platform::kWebStoreRoot;

  platform::MachineConfig config;
  config.gameDir = gameDir;
  config.configDir = driveC;
  platform::WebOptions options;
  options.keptFolders = {{gameDir, store + "/game"}, {driveC, store + "/drive-c"}};
  const std::string chosen = platform::WebPageEdition();
  const Edition edition = chosen == "kelvobhc"  ? Edition::KelvoBhc
                          : chosen == "kelvoen" ? Edition::KelvoEn
                                                : Edition::Kelvo;
  return platform::RunOnWeb(options, config, [edition] { KelvoMain(edition); });
}
