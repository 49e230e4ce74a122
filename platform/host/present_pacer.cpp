/*
 * Compares the machine's picture with a record of what was last presented, and turns the
 * difference into a yes or no and a wake time. Due and WakeUs both build on Changed; Presenting
 * overwrites the record, and without that call Changed would go on reporting the same difference.
 */
#include "platform/host/present_pacer.h"

#include <algorithm>

#include "platform/host/screen.h"

namespace platform {

namespace {

// A hidden pointer is not drawn, wherever the driver has it.
bool SamePointer(const PointerView& a, const PointerView& b) {
  return a.shown == b.shown && (!a.shown || (a.x == b.x && a.y == b.y));
}

}  // namespace

bool PresentPacer::Changed(std::uint64_t nowUs) const {
  const Display& display = CurrentDisplay();
  return redraw_ || display.version != shownVersion_ ||
         !SamePointer(DriverPointer(), shownPointer_) ||
         (!display.graphics && CursorPhase(nowUs) != shownCursor_);
}

bool PresentPacer::Due(std::uint64_t nowUs, bool atOnce) const {
  return Changed(nowUs) && (atOnce || nowUs >= lastPresentUs_ + frameIntervalUs_);
}

std::uint64_t PresentPacer::WakeUs(std::uint64_t nowUs, std::uint64_t untilUs) const {
  std::uint64_t wakeUs = untilUs;
  if (!CurrentDisplay().graphics) {
    // The next blink strictly after nowUs: with half periods of 114,285 µs, 200,000 gives 228,570.
    wakeUs = std::min(wakeUs, (nowUs / kCursorHalfPeriodUs + 1) * kCursorHalfPeriodUs);
  }
  if (Changed(nowUs)) wakeUs = std::min(wakeUs, lastPresentUs_ + frameIntervalUs_);
  return wakeUs;
}

bool PresentPacer::Presenting(std::uint64_t nowUs) {
  const Display& display = CurrentDisplay();
  shownCursor_ = CursorPhase(nowUs);
  shownVersion_ = display.version;
  shownPointer_ = DriverPointer();
  lastPresentUs_ = nowUs;
  // Remembered before redraw_ is cleared, so that NotDrawn can put it back.
  redrawing_ = redraw_;
  redraw_ = false;
  return !display.graphics && shownCursor_;
}

}  // namespace platform
