/*
 * Moves an element by overwriting both its coordinates, taking them as given.
 */
#include "support/screen_object.h"

void SetPosition(ScreenObject& object, std::int16_t x, std::int16_t y) {
  object.X = x;
  object.Y = y;
}
