#include "platform/host/screen.h"
#include "platform/services.h"

namespace platform {

namespace {
Display display;
}  // namespace

Display& CurrentDisplay() { return display; }

const std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace detail {

// Power-on: the text screen, blank, light grey. The version keeps counting, so a host that
// presented the previous run still sees the new one as changed.
void ResetDisplay() {
  display.graphics = false;
  display.pixels.fill(0);
  display.bkColour = 0;
  display.cells.fill(TextCell{});
  display.cursorColumn = 1;
  display.cursorRow = 1;
  ++display.version;
}

}  // namespace detail

}  // namespace platform
