// The target slots of the combat missions: tanks and helicopters that cross the battlefield,
// and the weak points of a boss picture. X, Y is the top-left corner of the vehicle's 30×30
// picture (for a near helicopter, of the 30×30 square in the middle of its 60×60 picture).
#pragma once

#include <cstdint>

#include "support/screen_object.h"

struct Tank {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  bool Alive = false;
};

struct Helicopter {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t Age = 0;  // ticks it has lived
  bool Alive = false;
  bool Far = false;      // still distant: drawn small; once near, drawn 60×60 around the square
};

// A 10×10 hit square from (X, Y) on the bomber's engines or the palace's sniper windows.
struct WeakPoint : ScreenObject {
  bool Destroyed = false;
};
