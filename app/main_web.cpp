// The game in a web page: the three editions in one module, the page choosing which one a run
// plays, or a recording the player chose to play. The data files come packaged with the page as the
// game directory; what the game writes there (the hall of fame) and in the folder that stands
// in for drive C (the progress file) is kept in the browser's storage. Every run the player
// plays is recorded as the desktop's --record records it, for the page's Save button; a
// recording played keeps nothing.
#include <optional>
#include <string>

#include "app/recording_playback.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/web/web_host.h"
#include "replay_script/session_recording.h"
#include "shell/game_state_report.h"
#include "shell/hall_of_fame.h"
#include "shell/main_line.h"
#include "sprites/game_state.h"
#include "support/edition.h"
#include "support/progress_file.h"
#include "toolkit/dialog_shown.h"

namespace {

const std::string kGameDir = "/kelvo";
const std::string kDriveC = "/drive-c";
// In the module's memory, beside the game's folders and never kept.
const std::string kRecordingPath = "/session.txt";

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

platform::MachineConfig GameConfig() {
  platform::MachineConfig config;
  config.gameDir = kGameDir;
  config.configDir = kDriveC;
  return config;
}

int PlayRecording(const std::string& bytes) {
  const ReadRecording read = ReadPageRecording(bytes);
  if (!read.fault.empty()) {
    platform::WebPageRecordingRefused(read.fault);
    return 2;
  }
  const PageRecording& recording = read.recording;
  if (const std::string fault = PutStartFiles(recording, kGameDir, kDriveC); !fault.empty()) {
    platform::WebPageRecordingRefused(fault);
    return 1;
  }
  platform::WebOptions options;
  options.startTimeOfDayMs = recording.clockMs;
  options.playback = &recording.playback;
  options.stateReport = GameStateReport;
  platform::WebPagePlaying(recording.program, recording.playback.endMs);
  const Edition edition = recording.edition;
  return platform::RunOnWeb(options, GameConfig(), [edition] { KelvoMain(edition); });
}

int Play() {
  const std::string store = platform::kWebStoreRoot;
  platform::WebOptions options;
  options.keptFolders = {{kGameDir, store + "/game"}, {kDriveC, store + "/drive-c"}};
  options.storageKept = platform::MountWebStore(options.keptFolders);
  options.startTimeOfDayMs = platform::WebSessionStartTimeOfDayMs();
  options.stateReport = GameStateReport;
  options.keys = KeysForNow;
  const std::string chosen = platform::WebPageEdition();
  const std::string program = EditionOfProgram(chosen) ? chosen : "kelvo";

  // The session is written down from the files it starts from, once they are restored.
  replay::SessionRecording recording(kRecordingPath);
  recording.Start(program, options.startTimeOfDayMs,
                  {{true, kProgressFileName, kDriveC + "/" + kProgressFileName},
                   {false, kHiscoreFileName, dos::ResolvePath(kGameDir + "/" + kHiscoreFileName)}});
  if (recording.Fault().empty()) {
    options.journal = &recording;
    platform::WebPageRecordsTo(kRecordingPath);
  } else {
    platform::WebPageSay("This run cannot be recorded (" + recording.Fault() +
                         "); the game runs without a recording to save.");
  }
  const Edition edition = *EditionOfProgram(program);
  const int code = platform::RunOnWeb(options, GameConfig(), [edition] { KelvoMain(edition); });
  if (options.journal != nullptr && !recording.Fault().empty())
    platform::WebPageSay("The recording could no longer be written (" + recording.Fault() +
                         "): the game stopped, and the recording holds the run up to there.");
  return code;
}

}  // namespace

int main() {
  if (const std::optional<std::string> bytes = platform::WebPageRecording()) {
    return PlayRecording(*bytes);
  }
  return Play();
}
