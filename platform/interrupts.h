// The two BIOS-level services the game calls through registers: the mouse driver
// (interrupt 33h, functions 0, 1, 2, 3, 7, 8) and the video BIOS's display combination code
// (interrupt 10h, function 1Ah, subfunction 00h).
#pragma once

#include <cstdint>

namespace platform {

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// Mouse driver; every call lets the host run first. 0: reset, AX = FFFFh when installed,
// BX = number of buttons (3); the pointer is hidden and centred at (320, 240), the ranges are
// the whole screen. 1: show the pointer (it shows once the shows have caught up with the
// hides). 2: hide it. 3: BX = button bits (0 left, 1 right, 2 middle), CX = x, DX = y.
// 7: horizontal range CX..DX. 8: vertical range CX..DX (values are signed; a minimum above its
// maximum is exchanged; the position is clamped into the new range at once).
// Without a mouse every function answers with all registers 0 and changes nothing.
void MouseInterrupt(Registers& regs);

// Video BIOS. AX = 1A00h: AL = 1Ah when supported, BL = active display code, BH = alternate
// (0, none). A negative display code in the MachineConfig stands for a BIOS without the service:
// AL is left as it was.
void VideoInterrupt(Registers& regs);

// Host side of the mouse: where the host's pointer is (already in screen pixels) and which
// buttons are down (bit 0 left, bit 1 right, bit 2 middle). The driver's position follows a
// host position that differs from the last one given, clamped to the ranges; the same position
// again (a button event) leaves it where the driver has it, e.g. centred after a reset.
void SetHostPointer(int x, int y, int buttons);

// What the presentation needs of the driver: its pointer, when shown.
struct PointerView {
  bool shown;
  int x, y;
};
PointerView DriverPointer();

}  // namespace platform
