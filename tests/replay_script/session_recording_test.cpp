// The recording of a session on a disk that takes nothing: the head's fault is there to be
// reported before the game starts, and a line that cannot be written ends the game at once.
#include "replay_script/session_recording.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/program_end.h"
#include "platform/virtual/virtual_host.h"

namespace replay {
namespace {

TEST(SessionRecordingTest, AHeadThatCannotBeWrittenIsAFault) {
  SessionRecording recording("/dev/full");
  ASSERT_EQ(recording.Fault(), "") << "opening works; writing does not";
  recording.Start("kelvo", 0, {});
  EXPECT_NE(recording.Fault().find("No space left"), std::string::npos) << recording.Fault();
}

TEST(SessionRecordingTest, ALineThatCannotBeWrittenEndsTheGameAtOnce) {
  platform::VirtualHost host;
  platform::MachineConfig config;
  config.host = &host;
  platform::StartRun(config);
  SessionRecording recording("/dev/full");
  bool playedOn = false;
  const int code = platform::RunProgram([&] {
    recording.Key(100, kbd::CharKey('x'));
    playedOn = true;
  });
  EXPECT_EQ(code, SessionRecording::kWriteFailed);
  EXPECT_FALSE(playedOn);
  EXPECT_NE(recording.Fault().find("No space left"), std::string::npos) << recording.Fault();
}

}  // namespace
}  // namespace replay
