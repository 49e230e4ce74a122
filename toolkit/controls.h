// The three controls the game's screens are made of: the push button, the invisible hot area
// and the check box. Each init draws its control; each poll judges the state of the last
// MouseRead and answers with the button code (0 none, 1 left, 2 right, 4 middle).
#pragma once

#include <cstdint>
#include <string>

#include "support/screen_object.h"

// A light grey raised box with a black caption; it covers (X, Y)-(X + Width, Y + Height).
struct PushButton : ScreenObject {
  std::uint16_t Height = 0;
  std::uint16_t Width = 0;
  std::uint8_t Margin = 0;  // extra pixels above and below the caption
  std::string Caption;      // drawn exactly as passed in
};

// An invisible rectangle over something the caller painted, edges included.
struct HotArea {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::int16_t Right = 0;
  std::int16_t Bottom = 0;
};

// An 11×11 white sunken box at (X, Y) with an optional tick and a label to its right.
struct CheckBox : ScreenObject {
  std::string Label;  // at most 70 characters
  bool Ticked = false;
};

// Sizes the button from the caption in the current font and size, then draws it.
void ButtonInit(std::int16_t x, std::int16_t y, const std::string& caption, std::uint8_t margin,
                PushButton& button);
// The raised look. Leaves the drawing colour dark grey; the pointer stays as it is.
void ButtonDraw(const PushButton& button);
// With a mouse button down on it: the pressed look until every button is up, then the code.
std::uint8_t ButtonPoll(const PushButton& button);

void HotAreaInit(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                 HotArea& area);
// With a mouse button down in it: waits until every button is up and returns the code.
std::uint8_t HotAreaPoll(const HotArea& area);

void CheckBoxInit(std::int16_t x, std::int16_t y, const std::string& label, bool ticked,
                  CheckBox& box);
// Box, tick and label; selects the default 8×8 font, which stays selected.
void CheckBoxDraw(const CheckBox& box);
// A left click on the box flips the tick; any click waits for the release and returns the code.
std::uint8_t CheckBoxPoll(CheckBox& box);
