// The uninstaller's entry: one run on the terminal, with the game's per-user directory as the
// place of the progress file. --help and --version answer without touching anything.
#include <cstdio>
#include <string_view>

#include "platform/entry_paths.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_host.h"
#include "uninstall/uninstall_main.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvo-uninstall [--help | --version]\n"
    "Asks whether to uninstall Kelvo and, on A, deletes the game's progress file (kelvo.cfg in\n"
    "$XDG_CONFIG_HOME/kelvo/, else ~/.config/kelvo/). The game's own folder stays.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("kelvo-uninstall %s\n", KELVO_VERSION);
    return 0;
  }
  if (argc > 1) {
    std::fprintf(stderr, "kelvo-uninstall: unknown option %s\n%s", argv[1], kUsage);
    return 2;
  }
  platform::MachineConfig config;
  config.configDir = platform::DefaultConfigDir("kelvo");
  return platform::RunOnTerminal(config, UninstallMain);
}
