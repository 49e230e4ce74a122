// The programs KELVO (Czech texts in code page 852), KELVOBHC (the Czech in plain ASCII) and
// KELVOEN (English): one source, built once for each edition.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/entry_paths.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/window_settings.h"
#include "replay_script/session_recording.h"
#include "shell/game_command_line.h"
#include "shell/game_folders.h"
#include "shell/hall_of_fame.h"
#include "shell/main_line.h"
#include "support/progress_file.h"

namespace {

constexpr const char* kProgram = KELVO_PROGRAM;

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  return 1;
}

int RecordingFailed(const std::string& path, const replay::SessionRecording& recording) {
  return Fail("cannot write the recording " + path + ": " + recording.Fault());
}

}  // namespace

int main(int argc, char** argv) {
  GameCommandLine line;
  if (const std::string fault =
          ParseGameCommandLine(std::vector<std::string>(argv + 1, argv + argc), line);
      !fault.empty()) {
    std::fprintf(stderr, "%s: %s\n%s", kProgram, fault.c_str(), GameUsage(kProgram).c_str());
    return 2;
  }
  if (line.help) {
    std::fputs(GameUsage(kProgram).c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("%s %s\n", KELVO_WINDOW_TITLE, KELVO_VERSION);
    return 0;
  }

  // Nothing starts, and no folder is made, for a session that could not be recorded.
  std::optional<replay::SessionRecording> recording;
  if (!line.recordPath.empty()) {
    recording.emplace(line.recordPath);
    if (!recording->Fault().empty()) return RecordingFailed(line.recordPath, *recording);
  }

  const FoundFolders found =
      FindGameFolders(platform::ExecutableDir(), platform::DefaultConfigDir("kelvo"),
                      platform::DefaultDataDir("kelvo"));
  if (!found.fault.empty()) return Fail(found.fault);
  for (const std::string& warning : found.warnings)
    std::fprintf(stderr, "%s: %s\n", kProgram, warning.c_str());
  // Saves a game killed half-way left behind go before this game saves anything.
  dos::RemoveLeftoverSaves(found.folders.configDir);
  dos::RemoveLeftoverSaves(found.folders.saveDir.empty() ? found.folders.gameDir
                                                         : found.folders.saveDir);
  platform::MachineConfig config;
  config.gameDir = found.folders.gameDir;
  config.configDir = found.folders.configDir;
  config.saveDir = found.folders.saveDir;

  // The window starts as the player left it, but for what the command line says.
  const std::string windowFile = found.folders.configDir + "/" + platform::kWindowSettingsFileName;
  const platform::WindowSettings remembered =
      platform::ReadWindowSettings(windowFile).value_or(platform::WindowSettings{});
  const StartingWindow window = WindowToStart(line, remembered);
  platform::SdlOptions options;
  options.title = KELVO_WINDOW_TITLE;
  options.fullscreen = window.fullscreen;
  options.scale = window.scale;
  options.windowWidth = window.width;
  options.windowHeight = window.height;
  options.scaling = window.scaling;
  platform::WindowSettings left = remembered;
  options.leftAs = &left;
  if (recording) {
    options.startTimeOfDayMs = platform::SessionStartTimeOfDayMs();
    const std::string hallOfFame =
        found.folders.saveDir.empty() ? found.folders.gameDir : found.folders.saveDir;
    recording->Start(
        kProgram, *options.startTimeOfDayMs,
        {{true, kProgressFileName, found.folders.configDir + "/" + kProgressFileName},
         {false, kHiscoreFileName, dos::ResolvePath(hallOfFame + "/" + kHiscoreFileName)}});
    if (!recording->Fault().empty()) return RecordingFailed(line.recordPath, *recording);
    options.journal = &*recording;
  }
  const int code = platform::RunOnSdl(options, config, [] { KelvoMain(Edition::KELVO_EDITION); });
  // A window the player could not change (SDL never started) leaves the file as it was.
  if (left != remembered) {
    if (const std::string fault = platform::WriteWindowSettings(windowFile, left); !fault.empty())
      std::fprintf(stderr, "%s: the window's size is not kept: %s\n", kProgram, fault.c_str());
  }
  if (recording && !recording->Fault().empty()) return RecordingFailed(line.recordPath, *recording);
  return code;
}
