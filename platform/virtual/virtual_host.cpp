/*
 * Keeps game time as a plain number that polls and delays move forward, running the scheduled
 * actions as it passes their times. Both first run what is already due, then advance, then settle,
 * so a closed run halts only after its time has passed.
 */
#include "platform/virtual/virtual_host.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/program_end.h"

namespace platform {

VirtualHost::VirtualHost(std::uint32_t startTimeOfDayMs) : startTimeOfDayMs_(startTimeOfDayMs) {}

void VirtualHost::Poll() {
  const bool jump = idle_.PollMayJump();
  RunDueActions();
  if (pollHook_) pollHook_();
  AdvanceTo(jump ? IdleTargetUs() : nowUs_ + pollQuantumUs_);
  Settle();
}

void VirtualHost::Delay(std::uint32_t ms) {
  idle_.DelayStarts();
  RunDueActions();
  AdvanceTo(nowUs_ + std::uint64_t{ms} * 1000);
  Settle();
}

void VirtualHost::Settle() {
  idle_.Settle();
  if (closed_) Halt(0);
}

std::uint64_t VirtualHost::IdleTargetUs() const {
  std::uint64_t target = dos::NextTickUs(startTimeOfDayMs_, nowUs_);
  for (const auto& [when, action] : actions_) {
    // Actions are sorted by time, so the first input found is the earliest; looks are passed over.
    if (when.first >= target) break;
    if (action.kind == ActionKind::kInput) return std::max(when.first, nowUs_);
  }
  return target;
}

void VirtualHost::SpeakerChanged(int hz) {
  if (tones_.size() < kToneLimit)
    tones_.push_back({nowUs_, hz});
  else
    ++tonesLeftOut_;
}

void VirtualHost::ProgramEnded(int code) {
  ended_ = true;
  exitCode_ = code;
  endedAtUs_ = nowUs_;
}

void VirtualHost::At(std::uint64_t atUs, std::function<void()> action, ActionKind kind) {
  // The running number keeps keys unique and breaks ties: two actions at 5000 run in the order
  // given.
  actions_.emplace(std::make_pair(atUs, sequence_++), Action{std::move(action), kind});
}

void VirtualHost::AdvanceTo(std::uint64_t targetUs) {
  while (!actions_.empty() && actions_.begin()->first.first <= targetUs) {
    if (actions_.begin()->first.first > limitUs_) break;
    // An overdue action runs at the present time; the clock never goes back for it.
    if (actions_.begin()->first.first > nowUs_) nowUs_ = actions_.begin()->first.first;
    RunDueActions();
  }
  if (targetUs > limitUs_) {
    nowUs_ = limitUs_;
    throw RunStopped{nowUs_};
  }
  nowUs_ = targetUs;
}

void VirtualHost::RunDueActions() {
  while (!actions_.empty() && actions_.begin()->first.first <= nowUs_) RunFirstAction();
}

void VirtualHost::RunFirstAction() {
  // Taken out of the map before it runs, so the action may schedule others and cannot be met
  // twice.
  auto node = actions_.extract(actions_.begin());
  if (node.mapped().kind == ActionKind::kInput) idle_.InputGiven();
  node.mapped().run();
}

}  // namespace platform
