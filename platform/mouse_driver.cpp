#include <algorithm>

#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/services.h"

namespace platform {

namespace {

constexpr int kScreenMaxX = 639, kScreenMaxY = 479;
// The hide count is a signed word in the driver.
constexpr int kDeepestHide = -32768;

// The driver's state. The pointer shows while `visibility` is 0: hiding counts down, showing
// counts back up to 0 and no further, as the published driver does.
struct MouseDriver {
  bool present = false;
  int visibility = -1;
  int x = 320, y = 240;
  int minX = 0, maxX = kScreenMaxX, minY = 0, maxY = kScreenMaxY;
  int buttons = 0;
  int hostX = -1, hostY = -1;
};

MouseDriver driver;

void Clamp() {
  driver.x = std::clamp(driver.x, driver.minX, driver.maxX);
  driver.y = std::clamp(driver.y, driver.minY, driver.maxY);
}

// Sets a range from two register values, taken as signed and put in order.
void SetRange(std::uint16_t a, std::uint16_t b, int& low, int& high) {
  const int first = static_cast<std::int16_t>(a), second = static_cast<std::int16_t>(b);
  low = std::min(first, second);
  high = std::max(first, second);
  Clamp();
}

void ResetDriver() {
  const bool present = driver.present;
  const int buttons = driver.buttons, hostX = driver.hostX, hostY = driver.hostY;
  driver = MouseDriver{};
  driver.present = present;
  driver.buttons = buttons;
  driver.hostX = hostX;
  driver.hostY = hostY;
}

}  // namespace

void MouseInterrupt(Registers& regs) {
  CurrentHost().Poll();
  if (!driver.present) {
    regs = Registers{};
    return;
  }
  switch (regs.ax) {
    case 0:
      ResetDriver();
      regs.ax = 0xFFFF;
      regs.bx = 3;
      break;
    case 1:
      if (driver.visibility < 0) ++driver.visibility;
      break;
    case 2:
      if (driver.visibility > kDeepestHide) --driver.visibility;
      break;
    case 3:
      regs.bx = static_cast<std::uint16_t>(driver.buttons & 7);
      regs.cx = static_cast<std::uint16_t>(driver.x);
      regs.dx = static_cast<std::uint16_t>(driver.y);
      break;
    case 7:
      SetRange(regs.cx, regs.dx, driver.minX, driver.maxX);
      break;
    case 8:
      SetRange(regs.cx, regs.dx, driver.minY, driver.maxY);
      break;
    default:
      break;
  }
}

void SetHostPointer(int x, int y, int buttons) {
  driver.buttons = buttons & 7;
  if (x == driver.hostX && y == driver.hostY) return;
  driver.hostX = x;
  driver.hostY = y;
  driver.x = x;
  driver.y = y;
  Clamp();
}

PointerView DriverPointer() {
  return PointerView{driver.present && driver.visibility == 0, driver.x, driver.y};
}

namespace detail {

void ResetMouse(bool present) {
  driver = MouseDriver{};
  driver.present = present;
}

}  // namespace detail

}  // namespace platform
