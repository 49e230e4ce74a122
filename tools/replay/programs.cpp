/*
 * Maps a program's name to what the runner needs to start and observe it. The build's defines
 * decide which programs exist, and a name outside them gives nullopt.
 */
#include "tools/replay/programs.h"

#ifdef KELVO_HAVE_SHELL
#include "shell/game_state_report.h"
#include "shell/main_line.h"
#include "tools/replay/battle_sight.h"
#endif
#ifdef KELVO_HAVE_UNINSTALL
#include "uninstall/uninstall_main.h"
#endif

namespace replay {

std::optional<Program> FindProgram(std::string_view name) {
#ifdef KELVO_HAVE_SHELL
  if (const std::optional<Edition> edition = EditionOfProgram(name)) {
    // The edition is copied into the lambda, which outlives the local it came from.
    return Program{std::string(name), [e = *edition] { KelvoMain(e); }, GameStateReport,
                   BattleSight};
  }
#endif
#ifdef KELVO_HAVE_UNINSTALL
  // The uninstaller keeps no state beyond the progress file it deletes.
  if (name == "uninstall") return Program{"uninstall", UninstallMain, {}, {}};
#endif
  (void)name;
  return std::nullopt;
}

// Asks FindProgram for each name, so the list matches this build.
std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const char* name : {"kelvo", "kelvobhc", "kelvoen", "uninstall"})
    if (FindProgram(name)) names.push_back(name);
  return names;
}

}  // namespace replay
