/*
 * Asks the video BIOS for the display combination code and names the active display's adapter.
 */
#include "support/adapter_name.h"

#include "platform/interrupts.h"
#include "support/edition.h"

std::string AdapterName() {
  platform::Registers regs;
  regs.ax = 0x1A00;  // read the display combination code
  platform::VideoInterrupt(regs);
  // A BIOS that knows this call answers 1Ah in AL; otherwise BL holds no display code.
  if ((regs.ax & 0xFF) != 0x1A) return Text("neznamy", "unknown");
  switch (regs.bx & 0xFF) {
    case 1:
      return "Hercules";
    case 2:
      return "CGA";
    case 4:
    case 5:
      return "EGA";
    case 7:
    case 8:
      return "VGA";
    case 10:
    case 11:
    case 12:
      return "MCGA";
    default:
      return Text("neznamy", "unknown");
  }
}
