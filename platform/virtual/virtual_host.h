// The headless host of the replay runner and the tests: game time moves by the rule of host.h
// and by nothing else (no clock stands behind it), and input and looks happen at the virtual
// times they are given, so a run is the same for the same schedule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/idle_polls.h"

namespace platform {

// Thrown out of a poll or delay when the virtual time limit is reached; the program does not
// catch it (it is not a ProgramEnd), so the run stops where it was.
struct RunStopped {
  std::uint64_t atUs;
};

class VirtualHost final : public Host {
 public:
  static constexpr std::uint32_t kNoon = 12u * 3600u * 1000u;
  static constexpr std::uint32_t kDefaultPollQuantumUs = kPollQuantumUs;

  // Input wakes an idle poll and counts as news for the next one; a look does neither.
  enum class ActionKind { kInput, kLook };

  explicit VirtualHost(std::uint32_t startTimeOfDayMs = kNoon);

  std::uint64_t NowUs() override { return nowUs_; }
  std::uint32_t StartTimeOfDayMs() override { return startTimeOfDayMs_; }
  void Poll() override;
  void Delay(std::uint32_t ms) override;
  void SpeakerChanged(int hz) override;
  void FileChanged(const std::string& path) override { changedFiles_.push_back(path); }
  void ProgramEnded(int code) override;

  // Runs `action` once virtual time reaches `atUs` (on the next poll or delay when that time
  // has already passed). Actions due at the same time run in the order they were given.
  void At(std::uint64_t atUs, std::function<void()> action, ActionKind kind = ActionKind::kInput);
  // A poll passes `quantumUs` instead of kPollQuantumUs, for a test that walks the clock in
  // steps of its own; such a run no longer keeps the window's time.
  void SetPollQuantumUs(std::uint32_t quantumUs) { pollQuantumUs_ = quantumUs; }
  // Runs `hook` at every poll, after the actions due and before time moves on: a player that
  // watches the program (the replay runner's) acts there, where the program reads its input.
  void SetPollHook(std::function<void()> hook) { pollHook_ = std::move(hook); }
  // The hook gave the program input: the poll was not idle.
  void HookGaveInput() { idle_.InputGiven(); }
  // Polls and delays throw RunStopped once virtual time would pass `limitUs`.
  void SetTimeLimitUs(std::uint64_t limitUs) { limitUs_ = limitUs; }
  // The window is closed: the program ends with code 0 at the end of the current or next poll
  // or delay, as the SDL host ends it.
  void Close() { closed_ = true; }

  struct ToneChange {
    std::uint64_t atUs;
    int hz;  // 0: silence
  };
  // The first kToneLimit speaker changes, in order; the ones after are only counted, so that a
  // run of days of game time cannot fill the memory with them.
  static constexpr std::size_t kToneLimit = 1'000'000;
  const std::vector<ToneChange>& Tones() const { return tones_; }
  std::uint64_t TonesLeftOut() const { return tonesLeftOut_; }
  // Every file written or erased, in order, as FileChanged heard of it.
  const std::vector<std::string>& ChangedFiles() const { return changedFiles_; }
  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  std::uint64_t EndedAtUs() const { return endedAtUs_; }

 private:
  struct Action {
    std::function<void()> run;
    ActionKind kind;
  };

  // Moves time to `targetUs`, running every action that falls due on the way at its time.
  void AdvanceTo(std::uint64_t targetUs);
  void RunDueActions();
  void RunFirstAction();
  // Where an idle poll lets time jump to.
  std::uint64_t IdleTargetUs() const;
  // After a poll or delay: what the next poll compares with; the end of a closed run.
  void Settle();

  std::uint64_t nowUs_ = 0;
  std::uint32_t startTimeOfDayMs_;
  std::uint32_t pollQuantumUs_ = kDefaultPollQuantumUs;
  std::uint64_t limitUs_ = UINT64_MAX;
  std::uint64_t sequence_ = 0;
  std::multimap<std::pair<std::uint64_t, std::uint64_t>, Action> actions_;
  std::function<void()> pollHook_;
  std::vector<ToneChange> tones_;
  std::uint64_t tonesLeftOut_ = 0;
  IdlePolls idle_;
  bool closed_ = false;
  std::vector<std::string> changedFiles_;
  bool ended_ = false;
  int exitCode_ = 0;
  std::uint64_t endedAtUs_ = 0;
};

}  // namespace platform
