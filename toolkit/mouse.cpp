/*
 * Talks to the mouse driver through register calls and keeps a single global copy of the pointer
 * state. MouseRead is what refreshes that copy from the driver; the button and rectangle tests
 * look only at the copy, so a caller has to read, directly or through WaitForInput, before asking.
 */
#include "toolkit/mouse.h"

#include "platform/keyboard.h"

std::int16_t mouseX = 0;
std::int16_t mouseY = 0;
std::uint8_t mouseButton = kNoButton;
bool pointerShown = false;

namespace {
constexpr std::uint16_t kReset = 0, kShow = 1, kHide = 2, kRead = 3, kHorizontalRange = 7,
                        kVerticalRange = 8;
constexpr std::uint16_t kInstalled = 0xFFFF;
}  // namespace

void ResetMouseLayer() {
  mouseX = 0;
  mouseY = 0;
  mouseButton = kNoButton;
  pointerShown = false;
}

platform::Registers MouseCall(std::uint16_t function, std::uint16_t cx, std::uint16_t dx) {
  platform::Registers regs;
  regs.ax = function;
  regs.cx = cx;
  regs.dx = dx;
  platform::MouseInterrupt(regs);
  return regs;
}

bool MouseReset() {
  if (MouseCall(kReset).ax != kInstalled) return false;
  MouseRead();
  return true;
}

void MouseRead() {
  // Cleared first because the tests below only set it: BX = 3, left and right together, ends as
  // the right button.
  mouseButton = kNoButton;
  const platform::Registers regs = MouseCall(kRead);
  mouseX = static_cast<std::int16_t>(regs.cx);
  mouseY = static_cast<std::int16_t>(regs.dx);
  // Each later test overwrites the earlier one: middle over right over left.
  if (regs.bx & 1) mouseButton = kLeftButton;
  if (regs.bx & 2) mouseButton = kRightButton;
  if (regs.bx & 4) mouseButton = kMiddleButton;
}

bool MouseButtonDown() { return mouseButton != kNoButton; }

void MouseShow() {
  // The driver counts hides and shows, so a repeated call is held back here; otherwise two hides
  // would need two shows.
  if (!pointerShown) MouseCall(kShow);
  pointerShown = true;
}

void MouseHide() {
  if (pointerShown) MouseCall(kHide);
  pointerShown = false;
}

void MouseSetLimits(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  MouseCall(kHorizontalRange, static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right));
  // The vertical pair goes bottom first; the driver puts the two in order itself.
  MouseCall(kVerticalRange, static_cast<std::uint16_t>(bottom), static_cast<std::uint16_t>(top));
}

void WaitForInput() {
  // Reads at least once, so the position is fresh even when a key was already waiting.
  do {
    MouseRead();
  } while (!kbd::KeyPressed() && mouseButton == kNoButton);
}

void WaitForRelease() {
  while (kbd::KeyPressed()) kbd::ReadKey();
  while (mouseButton != kNoButton) MouseRead();
}

bool MouseInRect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  return left <= mouseX && mouseX <= right && top <= mouseY && mouseY <= bottom;
}
