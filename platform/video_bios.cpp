/*
 * Answers one video BIOS request, AX = 1A00h, from the configured display code; for other requests
 * or a negative code the registers stay untouched.
 */
#include "platform/interrupts.h"
#include "platform/machine.h"

namespace platform {

namespace {
constexpr std::uint16_t kReadDisplayCombination = 0x1A00;
}  // namespace

void VideoInterrupt(Registers& regs) {
  if (regs.ax != kReadDisplayCombination) return;
  const int code = Config().displayCode;
  if (code < 0) return;
  regs.ax = static_cast<std::uint16_t>((regs.ax & 0xFF00) | 0x1A);
  regs.bx = static_cast<std::uint16_t>(code & 0xFF);
}

}  // namespace platform
