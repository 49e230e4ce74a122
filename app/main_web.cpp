// The game in a web page: both editions in one module, the page choosing which one a run plays.
// The data files come packaged with the page as the game directory; what the game writes there
// (the hall of fame) and in the folder that stands in for drive C (the progress file) is kept in
// the browser's storage.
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
  const Edition edition =
      platform::WebPageEdition() == "kelvobhc" ? Edition::KelvoBhc : Edition::Kelvo;
  return platform::RunOnWeb(options, config, [edition] { KelvoMain(edition); });
}
