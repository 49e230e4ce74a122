#include <cstring>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/graphics_state.h"
#include "platform/machine.h"

namespace gfx {

namespace {

// The graphics codes of the adapter behind a display combination code of the video BIOS.
struct Adapter {
  int driver, mode;
};
Adapter AdapterOf(int displayCode) {
  switch (displayCode) {
    case 7:
    case 8:
      return {kDriverVga, kModeVgaHi};
    case 4:
    case 5:
      return {kDriverEga, kModeEgaHi};
    case 2:
      return {kDriverCga, kModeCgaHi};
    case 1:
      return {kDriverHercules, kModeHercules};
    case 10:
    case 11:
    case 12:
      return {kDriverMcga, kModeMcgaHi};
    default:
      return {kGrNotDetected, 0};
  }
}

// The driver file must be there and be ours: it begins with the signature.
int CheckDriverFile(std::string_view driverDir) {
  std::string name(driverDir);
  if (!name.empty() && name.back() != '/' && name.back() != '\\') name += '/';
  name += kDriverFileName;
  std::ifstream file(dos::ResolvePath(name), std::ios::binary);
  if (!file) return kGrFileNotFound;
  std::string head(kDriverFileSignature.size(), '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  if (file.gcount() != static_cast<std::streamsize>(head.size()) || head != kDriverFileSignature) {
    return kGrInvalidDriver;
  }
  return kGrOk;
}

}  // namespace

void DetectGraph(int& driver, int& mode) {
  const Adapter adapter = AdapterOf(platform::Config().displayCode);
  driver = adapter.driver;
  mode = adapter.mode;
}

void InitGraph(int& driver, int& mode, std::string_view driverDir) {
  if (driver == kDetect) DetectGraph(driver, mode);
  int result = kGrOk;
  if (driver == kGrNotDetected) {
    result = kGrNotDetected;
  } else if (driver != kDriverVga) {
    result = kGrInvalidDriver;  // only the VGA's 640×480 mode is built
  } else if (mode != kModeVgaHi) {
    result = kGrInvalidMode;
  } else {
    result = CheckDriverFile(driverDir);
  }
  if (result != kGrOk) {
    detail::State().result = result;
    driver = result;
    return;
  }

  detail::State() = detail::GraphicsState{};
  platform::Display& display = platform::CurrentDisplay();
  display.graphics = true;
  display.bkColour = 0;
  std::memset(display.pixels.data(), 0, display.pixels.size());
  platform::Touch();
}

int GraphResult() { return detail::State().result; }

void CloseGraph() {
  platform::CurrentDisplay().graphics = false;
  platform::Touch();
}

bool InGraphicsMode() { return platform::CurrentDisplay().graphics; }

}  // namespace gfx
