// A session of the game written down as a kelvo-replay script while it is played: the program,
// the time of day it started at (the random generator is seeded from it) and the files it
// started from (the progress and the hall of fame), then every
// keystroke, pointer move, button change and the window's close at the millisecond of game
// time the game was given it. `kelvo-replay FILE` plays the same game again, screen for
// screen. Each line is written out at once, so the file is whole up to a crash.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/input_journal.h"

namespace replay {

class SessionRecording final : public platform::InputJournal {
 public:
  // The exit code of a game whose recording could no longer be written.
  static constexpr int kWriteFailed = 1;

  // Creates (or replaces) `path`; Fault() is empty while it can be written: not once opening or
  // any write of it failed.
  explicit SessionRecording(const std::string& path);
  const std::string& Fault() const { return fault_; }

  // A file the session starts from, and where it is on this machine.
  struct StartFile {
    bool inConfig = false;  // the configuration folder's; else the game folder's
    std::string name;
    std::string path;
  };

  // The script's head: which program ran, the time of day at its start and the start files
  // as they are now (or that they are missing). Called before the run; a head that could not
  // be written shows in Fault().
  void Start(const std::string& program, std::uint32_t clockMs,
             const std::vector<StartFile>& files);

  void Key(std::uint64_t atMs, const kbd::Keystroke& key) override;
  void Pointer(std::uint64_t atMs, int x, int y) override;
  void Button(std::uint64_t atMs, int bit, bool down) override;
  void Close(std::uint64_t atMs) override;

 private:
  // A `wait` up to `atMs`, then the line. A line that cannot be written ends the game at once
  // (Halt with kWriteFailed): the rest of the session could never be replayed.
  void Line(std::uint64_t atMs, const std::string& line);
  // Notes in Fault() why the last write failed; false then.
  bool Written();

  std::ofstream out_;
  std::string fault_;
  std::uint64_t lastMs_ = 0;
};

}  // namespace replay
