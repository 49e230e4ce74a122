/*
 * Counts idle polls in a row; past kIdlePollsBeforeJump each further idle one may jump, until
 * something new resets the count.
 */
#include "platform/idle_polls.h"

#include "platform/host.h"
#include "platform/screen.h"

namespace platform {

bool IdlePolls::PollMayJump() {
  const bool idle = !news_ && CurrentDisplay().version == version_;
  count_ = idle ? count_ + 1 : 0;
  return count_ > kIdlePollsBeforeJump;
}

void IdlePolls::Settle() {
  news_ = inputGiven_;
  inputGiven_ = false;
  version_ = CurrentDisplay().version;
}

}  // namespace platform
