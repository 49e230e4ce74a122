// A recording the player chose to play in the page: someone else's file, read with the replay
// runner's own parser and limits, and taken only when it is what the page plays, a session of
// one of the game's editions that starts from the game's own two files and holds a person's
// input. Its commands become the page host's input, scheduled as the replay runner schedules
// them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/web_host.h"
#include "replay_script/script.h"
#include "support/edition.h"

struct PageRecording {
  Edition edition = Edition::Kelvo;
  std::string program;  // "kelvo" or "kelvobhc"
  std::uint32_t clockMs = 0;
  std::vector<replay::StartFile> files;  // the progress file and the hall of fame only
  platform::WebPlayback playback;
};

struct ReadRecording {
  PageRecording recording;
  std::string fault;  // why the page does not play it; empty when it does
};

// Reads `bytes`: a recording the page plays, or the fault that names the first line it cannot
// take.
ReadRecording ReadPageRecording(std::string_view bytes);

// Writes the recording's start files into the run's folders, or removes the ones it starts
// without. Returns what could not be done; empty when all was.
std::string PutStartFiles(const PageRecording& recording, const std::string& gameDir,
                          const std::string& configDir);
