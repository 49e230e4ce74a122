/*
 * Moves game time forward poll by poll and delay by delay, and hands the host's input to the game
 * on the way. The Queue functions append input stamped with the host's clock to pending_; Poll and
 * Delay pump the host, choose the game time they end at, wait where needed, and let GiveInput work
 * through the queue before gameUs_ takes the new time. The pointer is tracked twice, as queued and
 * as given, because the queue can run ahead of the game.
 */
#include "platform/host/game_pacer.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/host/host.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"

namespace platform {

void WriteDown(InputJournal& journal, const QueuedInput& input, std::uint64_t atMs) {
  switch (input.kind) {
    case QueuedInput::Kind::kKey:
      journal.Key(atMs, input.key);
      break;
    case QueuedInput::Kind::kMove:
      journal.Pointer(atMs, input.x, input.y);
      break;
    case QueuedInput::Kind::kPress:
    case QueuedInput::Kind::kRelease:
      journal.Button(atMs, 1 << input.index, input.kind == QueuedInput::Kind::kPress);
      break;
    case QueuedInput::Kind::kClose:
      journal.Close(atMs);
      break;
  }
}

namespace {

constexpr std::uint64_t kUsPerMs = 1000;

// Strictly after: 3,000 gives 4,000 here but stays 3,000 in CeilToMs, while 3,001 gives 4,000 in
// both.
std::uint64_t FirstWholeMsAfter(std::uint64_t us) { return (us / kUsPerMs + 1) * kUsPerMs; }
std::uint64_t CeilToMs(std::uint64_t us) { return (us + kUsPerMs - 1) / kUsPerMs * kUsPerMs; }

}  // namespace

void GamePacer::Poll(std::uint32_t startTimeOfDayMs) {
  host_.PumpEvents();
  const bool jump = idle_.PollMayJump();
  const std::uint64_t from = gameUs_;
  std::uint64_t to;
  if (jump) {
    // Nothing is happening: show what was drawn, then wait until the clock steps or input
    // comes.
    host_.PresentChanged();
    const std::uint64_t step = dos::NextTickUs(startTimeOfDayMs, from);
    to = step;
    host_.WaitUntil(step, true);
    if (const auto due = InputDueUs()) {
      // Input whose first whole millisecond comes after the step is left to the polls after
      // the jump: given now, it would be given at the millisecond before the step, where its
      // replay would cut the jump short.
      const std::uint64_t at = std::max(FirstWholeMsAfter(from), CeilToMs(*due));
      // With from at 1,200 and input due at 3,400, at is 4,000; had it been due at 500, at would
      // be 2,000, the first whole millisecond still ahead of the game.
      if (at <= step) {
        to = at;
        GiveInput(from, to);
      }
    }
  } else {
    to = from + kPollQuantumUs;
    // The wait lasts until the clock reaches to itself, so at least twenty polls of 100 µs pass
    // before the next wait, even if the clock stands still.
    if (to > host_.ClockUs() + kMostAheadUs) host_.WaitUntil(to, false);
    GiveInput(from, to);
  }
  gameUs_ = to;
}

void GamePacer::Delay(std::uint32_t ms) {
  idle_.DelayStarts();
  host_.PumpEvents();
  host_.PresentChanged();
  const std::uint64_t from = gameUs_;
  const std::uint64_t to = from + std::uint64_t{ms} * kUsPerMs;
  // At least the delay's own length of the host's time, also when the game has fallen behind.
  if (ms > 0) host_.WaitUntil(std::max(to, host_.ClockUs() + std::uint64_t{ms} * kUsPerMs), false);
  GiveInput(from, to);
  gameUs_ = to;
}

std::optional<std::uint64_t> GamePacer::WakeUs(std::uint64_t nowUs, std::uint64_t untilUs,
                                               bool forInput) const {
  std::uint64_t wakeUs = untilUs;
  if (forInput) {
    if (const auto due = InputDueUs()) {
      if (*due <= nowUs) return std::nullopt;
      wakeUs = std::min(wakeUs, *due);
    }
  }
  if (nowUs >= untilUs) return std::nullopt;
  return wakeUs;
}

void GamePacer::QueueKey(kbd::Keystroke key) {
  QueuedInput input{QueuedInput::Kind::kKey};
  input.key = key;
  Queue(input);
}

void GamePacer::QueueClose() { Queue({QueuedInput::Kind::kClose}); }

void GamePacer::QueueMove(int x, int y) {
  // Until the first move queuedPlace_ is false, so a first move to (0, 0) is queued although the
  // coordinates start as 0.
  if (queuedPlace_ && x == queuedX_ && y == queuedY_) return;
  queuedPlace_ = true;
  queuedX_ = x;
  queuedY_ = y;
  QueuedInput move{QueuedInput::Kind::kMove};
  move.x = x;
  move.y = y;
  Queue(move);
}

void GamePacer::QueueButton(int index, bool down, std::uint64_t atUs) {
  if (down == QueuedDown(index)) return;
  if (down) pressedUs_[index] = atUs;
  QueuedInput change{down ? QueuedInput::Kind::kPress : QueuedInput::Kind::kRelease};
  change.index = index;
  // Pressed at 10,000 and released at 30,000, a button was down for 20,000 µs, so its release is
  // held.
  change.held = !down && atUs - pressedUs_[index] < kShortestClickUs;
  queuedButtons_ ^= 1 << index;
  Queue(change);
}

void GamePacer::ReleaseButtons() {
  for (int index = 0; index < 3; ++index) {
    if (!QueuedDown(index)) continue;
    QueuedInput release{QueuedInput::Kind::kRelease};
    release.index = index;
    Queue(release);
  }
  queuedButtons_ = 0;
}

void GamePacer::Queue(QueuedInput input) {
  input.arrivedUs = host_.ClockUs();
  pending_.push_back(input);
}

std::optional<std::uint64_t> GamePacer::InputDueUs() const {
  if (pending_.empty()) return std::nullopt;
  const QueuedInput& first = pending_.front();
  if (first.held) return std::max(first.arrivedUs, pressGivenUs_[first.index] + kShortestClickUs);
  return first.arrivedUs;
}

void GamePacer::GiveInput(std::uint64_t fromUs, std::uint64_t toUs) {
  const std::uint64_t at = toUs / kUsPerMs * kUsPerMs;
  // A poll from 2,900 to 3,000 gives input at 3,000; the next, to 3,100, rounds down to 3,000
  // again, which is not after its start, and leaves the queue alone.
  if (at <= fromUs) return;
  while (!pending_.empty()) {
    const QueuedInput& first = pending_.front();
    // A held release at the front has had its press given already, so pressGivenUs_ is that
    // press's time. Stopping here also holds back the input behind it, which keeps the order of
    // arrival.
    if (first.held && at < pressGivenUs_[first.index] + kShortestClickUs) break;
    Give(first, at);
    pending_.pop_front();
  }
}

void GamePacer::Give(const QueuedInput& input, std::uint64_t atUs) {
  // Once Settle has run, this makes the next poll count as not idle.
  idle_.InputGiven();
  host_.Giving(input, atUs / kUsPerMs);
  switch (input.kind) {
    case QueuedInput::Kind::kKey:
      kbd::PushKey(input.key);
      break;
    case QueuedInput::Kind::kMove:
      givenX_ = input.x;
      givenY_ = input.y;
      SetHostPointer(givenX_, givenY_, givenButtons_);
      break;
    case QueuedInput::Kind::kPress:
    case QueuedInput::Kind::kRelease: {
      const bool down = input.kind == QueuedInput::Kind::kPress;
      const int bit = 1 << input.index;
      givenButtons_ = down ? givenButtons_ | bit : givenButtons_ & ~bit;
      if (down) pressGivenUs_[input.index] = atUs;
      SetHostPointer(givenX_, givenY_, givenButtons_);
      break;
    }
    case QueuedInput::Kind::kClose:
      break;  // the host ends the run when the poll or delay settles
  }
}

}  // namespace platform
