// When the window and the page show the machine's picture, shared by both: at most once per
// display refresh while the game runs, at once before it waits (a delay, an idle poll's jump),
// and during a wait as soon as a picture held back by the last present may go out or the text
// cursor blinks. It keeps what was last shown (the screen's version, the mouse driver's pointer,
// the cursor's phase); the host asks it whether and when to present, and draws.
//
// Times are of the host's own clock, in microseconds; it never goes back.
#pragma once

#include <cstdint>

#include "platform/interrupts.h"

namespace platform {

class PresentPacer {
 public:
  // The text cursor blinks as the VGA's did: 16 frames of 70 Hz on and off in turn, from the
  // clock's start: on in the even half periods.
  static constexpr std::uint64_t kCursorHalfPeriodUs = 8 * 1'000'000 / 70;
  // A display's refresh, for a host that knows no better.
  static constexpr std::uint64_t kDefaultFrameIntervalUs = 1'000'000 / 60;

  // The display refreshes every `us`: the least time from a present to the next, but for one
  // at once.
  void SetFrameInterval(std::uint64_t us) { frameIntervalUs_ = us; }
  // The picture must be drawn again though the machine shows the same (the window was
  // uncovered, resized or moved to another display). So it is before the first present.
  void Redraw() { redraw_ = true; }

  // What the player would see at `nowUs` differs from what was last presented: the screen
  // changed, the pointer was shown, hidden or moved while shown, the text cursor's phase is
  // another, or a redraw is asked for.
  bool Changed(std::uint64_t nowUs) const;
  // A present is due at `nowUs`: something changed, and `atOnce` (the game is about to wait)
  // or a frame interval has passed since the last present.
  bool Due(std::uint64_t nowUs, bool atOnce) const;
  // A wait at `nowUs` that would end at `untilUs` ends instead when the picture next needs
  // presenting without any input: when a changed picture held back by the last present may
  // go out, or at the text cursor's next blink; never later than `untilUs`. May be `nowUs` or
  // earlier, when a held-back picture is already due.
  std::uint64_t WakeUs(std::uint64_t nowUs, std::uint64_t untilUs) const;

  // The host presents at `nowUs` what the machine shows now: from here that is what was
  // shown. True when the text cursor is drawn (RenderFrame's `cursorOn`).
  bool Presenting(std::uint64_t nowUs);
  // The present just begun did not reach the display. A redraw it was for is asked for again,
  // and so tried a frame later, not in a loop; a picture it showed for a change of the
  // machine's counts as shown.
  void NotDrawn() { redraw_ = redrawing_; }

 private:
  static bool CursorPhase(std::uint64_t nowUs) { return (nowUs / kCursorHalfPeriodUs) % 2 == 0; }

  std::uint64_t frameIntervalUs_ = kDefaultFrameIntervalUs;
  std::uint64_t lastPresentUs_ = 0;
  std::uint64_t shownVersion_ = 0;
  PointerView shownPointer_{false, 0, 0};
  bool shownCursor_ = false;
  bool redraw_ = true;
  bool redrawing_ = false;  // the present begun last was for a redraw
};

}  // namespace platform
