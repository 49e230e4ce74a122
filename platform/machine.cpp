/*
 * Keeps the current run's configuration in one file-level copy, which StartRun replaces and the
 * accessors read.
 */
#include "platform/machine.h"

#include <cstdlib>
#include <filesystem>

#include "platform/services.h"

namespace platform {

namespace {
MachineConfig config;
}  // namespace

void StartRun(const MachineConfig& newConfig) {
  if (newConfig.host == nullptr) std::abort();
  config = newConfig;
  // Throws when the directory cannot be entered, before any service is reset.
  if (!config.gameDir.empty()) std::filesystem::current_path(config.gameDir);
  detail::ResetDisplay();
  detail::ResetGraphics();
  detail::ResetConsole();
  detail::ResetKeyboard();
  detail::ResetMouse(config.mousePresent);
  detail::ResetSpeaker();
  detail::ResetRandom();
  detail::ResetFiles();
  detail::ResetHeap(config.heapBytes);
}

const MachineConfig& Config() { return config; }

// Needs an earlier StartRun, which refuses a null host.
Host& CurrentHost() { return *config.host; }

const std::string& ConfigDir() { return config.configDir; }

const std::string& SaveDir() { return config.saveDir; }

std::string SavePath(const std::string& name) {
  // An absolute name replaces the save directory, as path's / works.
  return config.saveDir.empty() ? name : (std::filesystem::path(config.saveDir) / name).string();
}

}  // namespace platform
