// The replay runner: one program on the virtual host, its input and its observations taken
// from a script at exact virtual times. A run is deterministic for a given script, start time
// and set of options, and starts from a fresh machine (platform::StartRun), so one process can
// play many runs one after another. kelvo-replay is a command line over this; the tests use it
// directly, with the real programs or with small bodies of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"
#include "replay_script/script.h"
#include "tools/replay/programs.h"

namespace replay {

struct ReplayOptions {
  Program program;
  std::string gameDir;    // "": a fresh temporary copy of the data files (DataDirFor)
  std::string configDir;  // "": a fresh temporary folder
  std::uint32_t clockMs = platform::VirtualHost::kNoon;  // time of day at the start
  std::optional<std::uint32_t> seed;                     // instead of seeding from the time of day
  std::size_t heapBytes = platform::MachineConfig{}.heapBytes;
  bool mouse = true;
  int adapter = platform::MachineConfig{}.displayCode;
  std::uint64_t maxTimeMs = 600'000;  // of virtual time
  bool trace = false;                 // log the speaker's changes and the program's end
  // For the tests of running out of memory and of failed saves (see platform::MachineConfig).
  std::uint32_t heapFullFrom = 0;
  platform::FileFault fileFault;
};

// The warnings a run keeps; a script that loses a key a line could otherwise fill the memory.
constexpr std::size_t kWarningLimit = 1000;

struct ReplayResult {
  bool ended = false;       // the program ended; otherwise the time limit stopped it
  int exitCode = 0;         // the program's exit code, when it ended
  std::uint64_t endUs = 0;  // virtual time of the end or of the stop
  // The first VirtualHost::kToneLimit speaker changes, and how many came after them.
  std::vector<platform::VirtualHost::ToneChange> tones;
  std::uint64_t tonesLeftOut = 0;
  // Keystrokes lost to a full keyboard buffer, files that could not be written: the first
  // kWarningLimit, then one line that counts the rest.
  std::vector<std::string> warnings;
  std::uint64_t warningsLeftOut = 0;
  bool lostLook = false;  // a shot, text or state file could not be written
  // What kelvo-replay prints: with trace, "T ms tone F", "T ms silence" (then "N more speaker
  // changes are not logged" when there were too many) and "T ms exit CODE"; then
  // "exit CODE at T ms" or "stopped at T ms". One line each, times in whole milliseconds.
  std::string log;

  // kelvo-replay's own exit code: the program's, or 3 when stopped; 2 when a look was lost, so
  // that a check reading only the code cannot pass on a screenshot that is not there.
  int Status() const { return lostLook ? 2 : ended ? exitCode : 3; }
};

// Plays one run. Script commands happen at their times as long as the program runs; once it
// has ended or been stopped, the shot, text, state and C++ look commands not reached yet run
// against the last screen and state, and the rest are dropped. Shot, text and state write
// below the script's out folder only, as OutFolder writes (never through a symbolic link). The
// current directory is the same afterwards as before. The screen and the program's variables stay
// as the run left them for a look, but the run's host is gone: nothing that polls may be called
// until the next run.
ReplayResult RunReplay(const ReplayOptions& options, const Script& script);

}  // namespace replay
