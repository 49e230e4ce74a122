// kelvo-soak: many bot-played games in a row on virtual time, in one game folder and one
// configuration folder as a player's machine would have them (the hall of fame fills up).
// After each run the game's heap must have as much free as after the first run, and the
// process's own heap must be back where it was after the first run: a run that leaks, or a
// run that ends other than the player ended it, stops the soak with exit code 1.
//
//   kelvo-soak [RUNS_FACTOR]   plays each row's runs times the factor (default 1)
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/heap.h"
#include "tools/replay/replay.h"
#include "tools/replay/run_folders.h"

namespace {

// What one row of the soak plays, and how often.
struct SoakRow {
  const char* name;
  const char* program;
  const char* script;
  const char* unplayed;  // a line of the state report at the end that says nothing was played
  int runs;
  const char* progressFile;  // written before the row's first run; nullptr: as left
};

// Each mission from the menu past its briefing pages, the built-in player through the battle,
// the page between the battle and the boss phase closed (or the defeat's message, should the
// player be shot), the built-in player through the boss phase, the pages of the outcome closed,
// and the hall of fame left without a name. The duel, with the progress that opens it: from the
// menu to its set-up screen, both boxes cleared so that the computer plays both leaders, START,
// and once a leader has no lives left the winner's message closed and no second duel. Each
// part of the game that is built is one more row.
constexpr SoakRow kRows[] = {
    {"Iraq mission", "kelvo",
     "until crosshairX=320\nclick left 350 250\nwait 500\nclick left\nwait 500\nclick left\n"
     "bot on\nuntil battleLoop=battle\nuntil battleLoop=none\nwait 200\nclick left 320 284\n"
     "until battleLoop=boss playerDown=true tanksPassed=11\nuntil battleLoop=none\nbot off\n"
     "wait 6000\nclick left 320 284\nwait 1000\nkey Esc\nwait 1000\nkey x\nwait 1000\nkey x\n",
     "\nscore=0\n", 100, "15\r\n1\r\n0\r\n"},
    {"USA mission", "kelvo",
     "until crosshairX=320\nclick left 460 250\nwait 300\nclick left 300 300\nwait 300\n"
     "click left 300 300\nbot on\nuntil battleLoop=battle\nuntil battleLoop=none\nwait 300\n"
     "click left 300 300\nuntil battleLoop=boss playerDown=true\nuntil battleLoop=none\n"
     "bot off\nuntil pointerShown=true\nwait 200\nkey Enter\nwait 300\nclick left 300 300\n"
     "wait 1000\nkey Esc\nwait 1000\nkey x\nwait 1000\nkey x\n",
     "\nscore=0\n", 100, "15\r\n1\r\n1\r\n"},
    {"computer duel", "kelvo",
     "until crosshairX=320\nclick left 570 250\nwait 500\nclick left 145 385\nwait 300\n"
     "click left 445 385\nwait 300\nclick left 300 390\nwait 200\n"
     "until usLives=0 iraqLives=0\nwait 3000\nkey Enter\nwait 500\nkey n\n",
     "\nleaderHit=false\n", 1000, "15\r\n1\r\n2\r\n"},
};

// The generator's state for the n-th run. Neighbouring states would give nearly the same first
// draws (its high bits move slowly with the state), so they are spread over the whole range.
std::uint32_t SeedOf(int run) { return static_cast<std::uint32_t>(run) * 2654435761u; }

// Bytes the process has taken from the C library's heap and not given back.
std::size_t ProcessHeapInUse() { return mallinfo2().uordblks; }

// Growth of the process's heap over the first run's that is no leak: the C++ library's and
// the C library's own buffers settle within the first few runs.
constexpr std::size_t kProcessSlackBytes = 64 * 1024;

struct RowFigures {
  int runs = 0;
  double wallSeconds = 0;
  double virtualSeconds = 0;
};

bool PlayRow(const SoakRow& row, int runs, const replay::RunFolders& folders, RowFigures& figures) {
  const replay::ParsedScript parsed = replay::ParseScript(row.script, {});
  if (!parsed.errors.empty()) {
    std::fprintf(stderr, "%s: %s\n", row.name, parsed.errors.front().ToString().c_str());
    return false;
  }
  if (row.progressFile != nullptr) {
    std::ofstream(folders.ConfigDir() / "kelvo.cfg", std::ios::binary) << row.progressFile;
  }
  replay::ReplayOptions options;
  options.program = *replay::FindProgram(row.program);
  options.gameDir = folders.GameDir().string();
  options.configDir = folders.ConfigDir().string();
  options.maxTimeMs = 600'000;

  std::uint32_t gameHeapFree = 0;
  std::size_t processHeap = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int run = 1; run <= runs; ++run) {
    options.seed = SeedOf(run);
    bool played = false;
    replay::Script script = parsed.script;
    script.AddCall(
        0, [&] { played = options.program.state().find(row.unplayed) == std::string::npos; });
    const replay::ReplayResult result = replay::RunReplay(options, script);
    figures.virtualSeconds += static_cast<double>(result.endUs) / 1e6;
    figures.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.ended || result.exitCode != 0 || !played) {
      std::fprintf(stderr, "%s, run %d: %s%s", row.name, run, played ? "" : "nothing played; ",
                   result.log.c_str());
      return false;
    }
    if (run == 1) {
      gameHeapFree = heap::MemAvail();
      processHeap = ProcessHeapInUse();
    } else if (heap::MemAvail() != gameHeapFree) {
      std::fprintf(stderr, "%s, run %d: the game's heap ends with %u bytes free, not %u\n",
                   row.name, run, heap::MemAvail(), gameHeapFree);
      return false;
    } else if (ProcessHeapInUse() > processHeap + kProcessSlackBytes) {
      std::fprintf(stderr, "%s, run %d: the process's heap grew from %zu to %zu bytes\n", row.name,
                   run, processHeap, ProcessHeapInUse());
      return false;
    }
    ++figures.runs;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int factor = argc > 1 ? std::atoi(argv[1]) : 1;
  if (argc > 2 || factor < 1) {
    std::fprintf(stderr, "usage: kelvo-soak [RUNS_FACTOR]\n");
    return 2;
  }
  const replay::RunFolders folders("", "", replay::BuiltDataDir());
  bool clean = true;
  for (const SoakRow& row : kRows) {
    RowFigures figures;
    const bool rowClean = PlayRow(row, row.runs * factor, folders, figures);
    std::printf("%s: %d runs %s, %.0f s of game time in %.1f s\n", row.name, figures.runs,
                rowClean ? "clean" : "FAILED", figures.virtualSeconds, figures.wallSeconds);
    clean = clean && rowClean;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  return clean ? 0 : 1;
}
