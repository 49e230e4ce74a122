// The game in a web page: both editions in one module, the page choosing which one a run plays.
// The data files come packaged with the page as the game directory; what the game writes there
// (the hall of fame) and in the folder that stands in for drive C (the progress file) is kept in
// the browser's storage.
#include <string>

#include "platform/machine.h"
#include "platform/web/web_host.h"
#include "shell/main_line.h"
#include "sprites/game_state.h"
#include "toolkit/dialog_shown.h"

namespace {

// The keys a phone needs now, read from what the game shows: a dialog before all else, then the
// mission being played.
platform::PageKeys KeysForNow() {
  using platform::PageKeys;
  switch (dialogShown) {
    case DialogShown::Question:
    case DialogShown::Message:
      return PageKeys::kAnswer;
    case DialogShown::TextInput:
      return PageKeys::kName;
    case DialogShown::None:
      break;
  }
  switch (game.mission) {
    case Mission::None:
      return PageKeys::kEnd;
    case Mission::Duel:
      return PageKeys::kDuel;
    case Mission::Iraq:
    case Mission::Usa:
      break;
  }
  return game.battleLoop == BattleLoop::None ? PageKeys::kNone : PageKeys::kAim;
}

}  // namespace

int main() {
  const std::string gameDir = "/kelvo";
  const std::string driveC = "/drive-c";
  const std::string store = platform::kWebStoreRoot;

  platform::MachineConfig config;
  config.gameDir = gameDir;
  config.configDir = driveC;
  platform::WebOptions options;
  options.keptFolders = {{gameDir, store + "/game"}, {driveC, store + "/drive-c"}};
  options.keys = KeysForNow;
  const Edition edition =
      platform::WebPageEdition() == "kelvobhc" ? Edition::KelvoBhc : Edition::Kelvo;
  return platform::RunOnWeb(options, config, [edition] { KelvoMain(edition); });
}
