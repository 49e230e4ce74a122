// The mouse layer: one copy of the pointer state, read explicitly from the driver, the
// driver's pointer switched on and off without nesting, and the two waits every interactive
// loop is built from.
#pragma once

#include <cstdint>

#include "platform/interrupts.h"

// Button codes: when several buttons are down, middle wins over right and right over left.
constexpr std::uint8_t kNoButton = 0;
constexpr std::uint8_t kLeftButton = 1;
constexpr std::uint8_t kRightButton = 2;
constexpr std::uint8_t kMiddleButton = 4;

// The state of the last MouseRead, in screen pixels.
extern std::int16_t mouseX;
extern std::int16_t mouseY;
extern std::uint8_t mouseButton;
// Whether the driver's pointer is switched on.
extern bool pointerShown;

// Fresh state for a run: position 0,0, no button, pointer not shown.
void ResetMouseLayer();

// Hands `function` and its values (CX, DX) to the driver and returns its registers.
platform::Registers MouseCall(std::uint16_t function, std::uint16_t cx = 0, std::uint16_t dx = 0);

// Resets the driver; true when one answers, and then reads the state once.
bool MouseReset();
void MouseRead();
// Whether the last MouseRead saw a button down; reads nothing.
bool MouseButtonDown();
void MouseShow();
void MouseHide();
// Confines the pointer to (left, top)-(right, bottom), edges included.
void MouseSetLimits(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
// Reads the mouse until a key waits or a button is down; consumes no key.
void WaitForInput();
// Throws away the waiting keys, then reads the mouse while the last read saw a button down.
void WaitForRelease();
// Whether the position of the last MouseRead lies in the rectangle, edges included.
bool MouseInRect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
