// The count of polls in a row that found nothing new, by the rule of host.h; every host keeps
// one (the window and the page in their GamePacer), so that their game time moves alike.
#pragma once

#include <cstdint>

namespace platform {

class IdlePolls {
 public:
  // At the start of a poll: true when it may let time jump to the next clock step or input.
  bool PollMayJump();
  // A delay starts; it breaks the row.
  void DelayStarts() { count_ = 0; }
  // Input was given to the program in the current poll or delay.
  void InputGiven() { inputGiven_ = true; }
  // A poll or delay ends.
  void Settle();

 private:
  bool inputGiven_ = false;
  bool news_ = true;  // the last poll or delay gave input, or none has ended yet
  int count_ = 0;
  std::uint64_t version_ = 0;  // of the screen when the last poll or delay ended
};

}  // namespace platform
