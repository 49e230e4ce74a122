#include "platform/host/idle_polls.h"

#include "platform/host/host.h"
#include "platform/host/screen.h"

namespace platform {

bool IdlePolls::PollMayJump() {
  const bool idle = !news_ && CurrentDisplay().version == version_;
  count_ = idle ? count_ + 1 : 0;
  if (count_ <= kIdlePollsBeforeJump) return false;
  // The polls after a jump start a new row: a loop that reads the clock in only one of its
  // polls still sees every step.
  count_ = 0;
  return true;
}

void IdlePolls::Settle() {
  news_ = inputGiven_;
  inputGiven_ = false;
  version_ = CurrentDisplay().version;
}

}  // namespace platform
