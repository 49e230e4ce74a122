/*
 * Works the button as two states, up and down, timed from the last change Step made. One call of
 * Step presses or releases at most once, when the caller's clock has moved far enough.
 */
#include "tools/replay/bot.h"

namespace replay {

namespace {

constexpr std::uint64_t kHoldUs = kBotHoldMs * 1000;
constexpr std::uint64_t kAimUs = kBotAimMs * 1000;

}  // namespace

void Bot::SetOn(bool on, bool spareTanks, BotHands& hands) {
  on_ = on;
  spareTanks_ = spareTanks;
  if (!on_ && down_) {
    hands.Left(false);
    down_ = false;
  }
}

void Bot::Step(std::uint64_t nowUs, const BotSight& sight, BotHands& hands) {
  if (!on_) return;
  const std::uint64_t since = nowUs - changedUs_;
  if (down_) {
    // Let go, also when the loop has ended under the finger.
    if (since >= kHoldUs) {
      hands.Left(false);
      down_ = false;
      changedUs_ = nowUs;
    }
    return;
  }
  if (!sight.inLoop || !sight.hasTarget || (spareTanks_ && sight.tank)) return;
  // The pointer follows a moving target during the wait too, so the press lands on its latest
  // position.
  hands.MoveTo(sight.x, sight.y);
  if (since >= kAimUs) {
    hands.Left(true);
    down_ = true;
    changedUs_ = nowUs;
  }
}

}  // namespace replay
