// The replay runner's built-in player: a quick, accurate person at the mouse who plays the
// battles and boss phases. What it aims at comes from the program (BotSight, read from the
// game-state record); the bot itself only moves the pointer there and clicks: each press held
// at least kBotHoldMs, so every shot is its own click also with the machine gun on, and
// kBotAimMs between letting go and the next press, the time a quick player takes to find the
// next target and get the crosshair onto it.
#pragma once

#include <cstdint>

namespace replay {

constexpr std::uint64_t kBotHoldMs = 20;
constexpr std::uint64_t kBotAimMs = 60;

// What the player sees now.
struct BotSight {
  bool inLoop = false;     // a battle or a boss phase runs
  bool hasTarget = false;  // something worth a shot is there
  int x = 0, y = 0;        // where to aim, in screen pixels
  bool tank = false;       // what is there is a tank
};

// The mouse as the bot works it.
class BotHands {
 public:
  virtual ~BotHands() = default;
  virtual void MoveTo(int x, int y) = 0;
  virtual void Left(bool down) = 0;
};

class Bot {
 public:
  bool On() const { return on_; }
  // Switching off lets go of the button at once. A bot that spares the tanks shoots only the
  // rest, so that tanks get through.
  void SetOn(bool on, bool spareTanks, BotHands& hands);
  // One look at the game and, when the time has come, one movement of the hand.
  void Step(std::uint64_t nowUs, const BotSight& sight, BotHands& hands);

 private:
  bool on_ = false;
  bool spareTanks_ = false;
  bool down_ = false;
  std::uint64_t changedUs_ = 0;
};

}  // namespace replay
