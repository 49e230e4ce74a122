#include "platform/virtual/virtual_host.h"

#include <utility>

namespace platform {

VirtualHost::VirtualHost(std::uint32_t startTimeOfDayMs) : startTimeOfDayMs_(startTimeOfDayMs) {}

void VirtualHost::Poll() {
  RunDueActions();
  if (pollHook_) pollHook_();
  AdvanceTo(nowUs_ + pollQuantumUs_);
}

void VirtualHost::Delay(std::uint32_t ms) {
  RunDueActions();
  AdvanceTo(nowUs_ + std::uint64_t{ms} * 1000);
}

void VirtualHost::SpeakerChanged(int hz) { tones_.push_back({nowUs_, hz}); }

void VirtualHost::ProgramEnded(int code) {
  ended_ = true;
  exitCode_ = code;
  endedAtUs_ = nowUs_;
}

void VirtualHost::At(std::uint64_t atUs, std::function<void()> action) {
  actions_.emplace(std::make_pair(atUs, sequence_++), std::move(action));
}

void VirtualHost::AdvanceTo(std::uint64_t targetUs) {
  while (!actions_.empty() && actions_.begin()->first.first <= targetUs) {
    if (actions_.begin()->first.first > limitUs_) break;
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
  while (!actions_.empty() && actions_.begin()->first.first <= nowUs_) {
    auto node = actions_.extract(actions_.begin());
    node.mapped()();
  }
}

}  // namespace platform
