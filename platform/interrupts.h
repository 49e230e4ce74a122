// The two BIOS-level services the game calls through registers: the mouse driver
// (interrupt 33h, functions 0, 1, 2, 3, 7, 8) and the video BIOS's display combination code
// (interrupt 10h, function 1Ah, subfunction 00h).
#pragma once

#include <cstdint>

namespace platform {

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// Mouse driver. 0: reset, AX = FFFFh when installed, BX = number of buttons. 1: show the
// pointer. 2: hide it. 3: BX = button bits (0 left, 1 right, 2 middle), CX = x, DX = y.
// 7: horizontal range CX..DX. 8: vertical range CX..DX (a minimum above its maximum is
// exchanged).
void MouseInterrupt(Registers& regs);

// Video BIOS. AX = 1A00h: AL = 1Ah when supported, BL = active display code, BH = alternate.
void VideoInterrupt(Registers& regs);

// Host side of the mouse: where the host's pointer is (already in screen pixels) and which
// buttons are down (bit 0 left, bit 1 right, bit 2 middle).
void SetHostPointer(int x, int y, int buttons);

// What the presentation needs of the driver: its pointer, when shown.
struct PointerView {
  bool shown;
  int x, y;
};
PointerView DriverPointer();

}  // namespace platform
