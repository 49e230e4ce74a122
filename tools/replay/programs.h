// The programs the replay runner can play.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/replay/bot.h"

namespace replay {

struct Program {
  std::string name;
  std::function<void()> body;           // the program's entry, run through RunProgram
  std::function<std::string()> state;   // its state report; empty: the state file stays empty
  std::function<BotSight()> sight;      // what the built-in player sees; empty: it sees nothing
};

// "kelvo", "kelvobhc", "kelvoen" and "uninstall", as far as this build has them; nullopt otherwise.
std::optional<Program> FindProgram(std::string_view name);
// The names FindProgram knows in this build.
std::vector<std::string> ProgramNames();

}  // namespace replay
