// The uninstaller's entry: one run on the terminal, with the game's per-user directory as the
// place of the progress file.
#include "platform/entry_paths.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_host.h"
#include "uninstall/uninstall_main.h"

int main() {
  platform::MachineConfig config;
  config.configDir = platform::DefaultConfigDir("kelvo");
  return platform::RunOnTerminal(config, UninstallMain);
}
