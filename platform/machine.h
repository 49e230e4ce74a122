// One run of a program on the platform: which host serves it, where its files live and how the
// machine is configured. StartRun gives every service a fresh state, so one process (a test
// binary, the replay runner) can play many runs one after another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host/host.h"

namespace platform {

// A step of saving a file that a test makes fail, as a full disk or a quota would. kFlush is
// the written data being put on the disk (flushed and synced), which comes before the new file
// takes the old one's name: a disk may say only then that it has no room.
enum class FileStep { kNone, kCreate, kWrite, kFlush, kClose, kRename };
struct FileFault {
  FileStep step = FileStep::kNone;
  int nth = 1;  // the nth time the run reaches that step, counted from 1
};

struct MachineConfig {
  Host* host = nullptr;                // required; not owned
  std::string gameDir;                 // current directory of the run ("" keeps the process's)
  std::string configDir;               // per-user configuration directory (see ConfigDir)
  std::string saveDir;                 // where the game directory's own writes go (see SaveDir)
  std::size_t heapBytes = 384 * 1024;  // size of the heap arena
  bool mousePresent = true;            // whether the mouse driver answers its reset
  int displayCode = 8;                 // display combination code of the active display
  std::uint32_t randomSeed = 0;        // used instead of the time of day when seedFixed is set
  bool seedFixed = false;
  // For tests of running out: the heap is full from this allocation on (1: from the first),
  // as if every free byte had just been taken; blocks freed later can be had again. 0: never.
  std::uint32_t heapFullFrom = 0;
  FileFault fileFault;  // for tests of saving
  // How long a save waits for the lock of a file that another program is saving (see
  // dos::FileLock) before it saves unlocked. Tests of that wait make it shorter or longer.
  std::uint32_t fileLockWaitMs = 2000;
};

// Resets every service to its power-on state and binds it to the configuration. Makes
// config.gameDir the current directory when it is not empty.
void StartRun(const MachineConfig& config);

// The configuration of the current run.
const MachineConfig& Config();
Host& CurrentHost();

// The per-user directory that stands in for the root of drive C (it may not exist yet).
const std::string& ConfigDir();
// The directory of the files a program writes into its game directory, when that directory
// cannot take them (an installed game); empty: the game directory itself.
const std::string& SaveDir();
// `name` in SaveDir, or `name` itself (in the current, the game directory) when it is empty.
std::string SavePath(const std::string& name);

}  // namespace platform
