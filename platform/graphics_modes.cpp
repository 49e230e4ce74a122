#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/graphics_state.h"
#include "platform/machine.h"
#include "platform/services.h"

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

// The driver file must be there and be ours: it begins with the signature. It is read through
// the file layer, which opens regular files only, and leaves the game's last file result as it
// was.
int CheckDriverFile(std::string_view driverDir) {
  std::string name(driverDir);
  if (!name.empty() && name.back() != '/' && name.back() != '\\') name += '/';
  name += kDriverFileName;
  const int pending = dos::IOResult();
  std::string head(kDriverFileSignature.size(), '\0');
  dos::RecordFile file;
  dos::Reset(file, name, static_cast<std::uint32_t>(head.size()));
  int result = kGrOk;
  if (dos::IOResult() != dos::kOk) {
    result = kGrFileNotFound;
  } else {
    dos::ReadRecord(file, head.data());
    if (dos::IOResult() != dos::kOk || head != kDriverFileSignature) result = kGrInvalidDriver;
    dos::Close(file);
  }
  platform::detail::SetIOResult(pending);
  return result;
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
