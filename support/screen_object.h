// The common head of the screen elements: push buttons, check boxes, windows and weak points
// begin with these two fields and are placed with SetPosition.
#pragma once

#include <cstdint>

struct ScreenObject {
  std::int16_t X = 0;  // left edge in pixels
  std::int16_t Y = 0;  // top edge in pixels
};

// Stores the position; nothing is drawn.
void SetPosition(ScreenObject& object, std::int16_t x, std::int16_t y);
