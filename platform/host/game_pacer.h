// Game time and input, paced against a host's own clock, shared by the window and the page.
//
// Game time moves by the rule of host.h; what is the pacer's own is how it keeps that time to
// the host's clock. The poll that jumps shows what was drawn and waits for the clock to reach
// the step, or for input, so a game waiting in a menu costs next to nothing; busy polls never
// run more than kMostAheadUs ahead of the host's clock; a delay lasts at least its length of
// the host's clock too. Input waits in a queue, stamped with the host's clock, and is given at
// the first whole millisecond of game time that a poll or delay reaches once it has come.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host/idle_polls.h"
#include "platform/host/input_journal.h"
#include "platform/keystroke.h"

namespace platform {

// Input taken from the host's events, waiting to be given to the game.
struct QueuedInput {
  enum class Kind { kKey, kMove, kPress, kRelease, kClose } kind;
  kbd::Keystroke key{};         // kKey
  int x = 0, y = 0;             // kMove
  int index = 0;                // kPress, kRelease: 0 left, 1 right, 2 middle
  bool held = false;            // a short click's release, held until its press has lasted
  std::uint64_t arrivedUs = 0;  // the host's clock
};

// Writes `input`, given at game time `atMs`, into `journal`, as the recording of a session has it.
void WriteDown(InputJournal& journal, const QueuedInput& input, std::uint64_t atMs);

// What differs between hosts: their clock, how they wait, how they show the screen, and what
// they do beside the game when input is given.
class PacedHost {
 public:
  // Microseconds of the host's own clock since the run started; never backwards.
  virtual std::uint64_t ClockUs() = 0;
  // Takes the input the host's events carry into the queue.
  virtual void PumpEvents() = 0;
  // Presents the screen at once if it changed.
  virtual void PresentChanged() = 0;
  // Waits, taking input, until the clock reaches `untilUs`; earlier when `forInput` and input
  // is due (GamePacer::WakeUs says when).
  virtual void WaitUntil(std::uint64_t untilUs, bool forInput) = 0;
  // `input` is being given at game time `atMs`; called before the game has it.
  virtual void Giving(const QueuedInput& /*input*/, std::uint64_t /*atMs*/) {}

 protected:
  ~PacedHost() = default;
};

class GamePacer {
 public:
  // Busy polls may run this far ahead of the host's clock before one waits for it.
  static constexpr std::uint64_t kMostAheadUs = 2000;
  // A click shorter than this (a touchpad tap, whose press and release come together) is held
  // down this long, so that a game polling the buttons sees it.
  static constexpr std::uint64_t kShortestClickUs = 50'000;

  explicit GamePacer(PacedHost& host) : host_(host) {}

  // Game time, in microseconds since the run started.
  std::uint64_t NowUs() const { return gameUs_; }

  // The game time of a poll or a delay; the host ends either with Settle.
  void Poll(std::uint32_t startTimeOfDayMs);
  void Delay(std::uint32_t ms);
  // A poll or delay ends.
  void Settle() { idle_.Settle(); }

  // For a wait until `untilUs` that the clock has reached `nowUs` of: when to wake next, or
  // none when the wait is over (the time came or, when `forInput`, input is due).
  std::optional<std::uint64_t> WakeUs(std::uint64_t nowUs, std::uint64_t untilUs,
                                      bool forInput) const;

  void QueueKey(kbd::Keystroke key);
  void QueueClose();
  // The pointer moved to (`x`, `y`) of the screen; nothing is queued when it is still there.
  void QueueMove(int x, int y);
  // Button `index` as the queue has it.
  bool QueuedDown(int index) const { return (queuedButtons_ & (1 << index)) != 0; }
  // Button `index` went down or up at `atUs` of a clock of the host's that never goes back
  // (its events' own time stamps, or its clock as it takes them); a release less than
  // kShortestClickUs after its press is held. Nothing is queued when the button is already so.
  void QueueButton(int index, bool down, std::uint64_t atUs);
  // Every button down is let go (the pointer left for somewhere the host cannot see it).
  void ReleaseButtons();

 private:
  void Queue(QueuedInput input);
  // Clock time from which the first input waiting may be given; none when nothing waits.
  std::optional<std::uint64_t> InputDueUs() const;
  // Gives the input that is due, at the last whole millisecond of (`fromUs`, `toUs`] if there
  // is one.
  void GiveInput(std::uint64_t fromUs, std::uint64_t toUs);
  void Give(const QueuedInput& input, std::uint64_t atUs);

  PacedHost& host_;
  std::uint64_t gameUs_ = 0;
  IdlePolls idle_;
  std::deque<QueuedInput> pending_;
  // The pointer as queued, ahead of what was given.
  int queuedButtons_ = 0;  // bit 0 left, 1 right, 2 middle
  bool queuedPlace_ = false;
  int queuedX_ = 0, queuedY_ = 0;
  std::uint64_t pressedUs_[3] = {};  // when each button last went down, by QueueButton's clock
  // The pointer as given to the game.
  int givenButtons_ = 0;
  int givenX_ = 0, givenY_ = 0;
  std::uint64_t pressGivenUs_[3] = {};  // game time
};

}  // namespace platform
