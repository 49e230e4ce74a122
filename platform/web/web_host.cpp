#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/host.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/local_time.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/web/dom_keys.h"
#include "platform/web/page_pointer.h"

// The page's side. Each call goes to the object the page handed the module; an async one
// returns to the browser until its promise settles, and the game's stack is kept meanwhile.

// clang-format off
EM_JS(double, KelvoPageNextEvent, (double* fields, char* code, char* key, int textBytes), {
  const e = Module.kelvoPage.nextEvent();
  if (!e) return 0;
  for (let i = 0; i < 6; ++i) HEAPF64[(fields >> 3) + i] = e.fields[i] || 0;
  stringToUTF8(e.code || "", code, textBytes);
  stringToUTF8(e.key || "", key, textBytes);
  return e.type;
});

EM_ASYNC_JS(void, KelvoPageWait, (double ms), {
  await Module.kelvoPage.waitForInput(ms);
});

EM_JS(void, KelvoPagePresent, (const std::uint8_t* rgba, int width, int height), {
  Module.kelvoPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, KelvoPageSpeaker, (int hz), { Module.kelvoPage.speaker(hz); });

EM_JS(void, KelvoPageToggleFullscreen, (), { Module.kelvoPage.toggleFullscreen(); });

EM_JS(void, KelvoPageEnded, (int code), { Module.kelvoPage.ended(code); });

EM_JS(void, KelvoPageEditionText, (char* text, int bytes), {
  stringToUTF8(String(Module.kelvoPage.edition || "kelvo"), text, bytes);
});

// Mounts the browser's storage at `root` and loads what it keeps. 1 when it works; otherwise
// the page is told why and `root` stays an ordinary folder in memory.
EM_ASYNC_JS(int, KelvoMountStore, (const char* rootText), {
  const root = UTF8ToString(rootText);
  const page = Module.kelvoPage;
  FS.mkdir(root);
  const refused = (why) => {
    try { FS.unmount(root); } catch (e) {}
    page.storageRefused(String(why && (why.message || why.name) || why));
    return 0;
  };
  // IndexedDB may be missing, may throw (storage blocked), may fail to open, or may never
  // answer; a probe of its own finds all four before the file system relies on it.
  const probe = await new Promise((resolve) => {
    const timer = setTimeout(() => resolve("no answer from IndexedDB"), 4000);
    const answer = (why) => { clearTimeout(timer); resolve(why); };
    try {
      const request = indexedDB.open("kelvo-storage-probe");
      request.onsuccess = () => { request.result.close(); answer(null); };
      request.onerror = () => answer(request.error || "IndexedDB refused");
      request.onblocked = () => answer("IndexedDB blocked");
    } catch (e) {
      answer(e);
    }
  });
  if (probe) return refused(probe);
  try {
    FS.mount(FS.filesystems.IDBFS, {}, root);
  } catch (e) {
    return refused(e);
  }
  const loaded = await new Promise((resolve) => {
    const timer = setTimeout(() => resolve("no answer from IndexedDB"), 8000);
    try {
      FS.syncfs(true, (error) => { clearTimeout(timer); resolve(error || null); });
    } catch (e) {
      clearTimeout(timer);
      resolve(e);
    }
  });
  if (loaded) return refused(loaded);
  return 1;
});

// Writes what changed under the mounted storage through to IndexedDB, in one transaction.
EM_ASYNC_JS(int, KelvoSyncStore, (), {
  const error = await new Promise((resolve) => {
    const timer = setTimeout(() => resolve("no answer from IndexedDB"), 8000);
    try {
      FS.syncfs(false, (e) => { clearTimeout(timer); resolve(e || null); });
    } catch (e) {
      clearTimeout(timer);
      resolve(e);
    }
  });
  if (error) Module.kelvoPage.storageFailed(String(error && (error.message || error.name) || error));
  return error ? 0 : 1;
});
// clang-format on

namespace platform {

namespace {

// The kinds of events the page queues (page/kelvo_page.js gives the same numbers).
enum EventType : int {
  kKeyDown = 1,
  kPointerMove = 2,
  kButtonDown = 3,
  kButtonUp = 4,
  kFocusLost = 5,
};

bool SamePointer(const PointerView& a, const PointerView& b) {
  return a.shown == b.shown && (!a.shown || (a.x == b.x && a.y == b.y));
}

class WebHost final : public Host {
 public:
  // Polls in a row that may find nothing new before each further idle poll sleeps.
  static constexpr int kIdlePollsBeforeSleep = 2;
  // The browser gets its turn at least this often, also while the game is busy, so that it
  // can paint and deliver input.
  static constexpr std::uint64_t kYieldEveryUs = 10'000;
  // The canvas is drawn no more often than a display refreshes.
  static constexpr std::uint64_t kFrameIntervalUs = 1'000'000 / 60;
  // The text cursor blinks as the VGA's did: 16 frames of 70 Hz on and off in turn.
  static constexpr std::uint64_t kCursorHalfPeriodUs = 8 * 1'000'000 / 70;
  // A click shorter than this (a tap, whose press and release come together) is held down this
  // long, so that a game polling the buttons sees it.
  static constexpr std::uint64_t kShortestClickUs = 50'000;

  WebHost(std::vector<web::KeptFolder> kept, bool storageKept)
      : kept_(std::move(kept)),
        storageKept_(storageKept),
        startMs_(emscripten_get_now()),
        startTimeOfDayMs_(LocalTimeOfDayMs()) {}

  std::uint64_t NowUs() override {
    const double us = (emscripten_get_now() - startMs_) * 1000.0;
    // performance.now() never runs backwards, but the host's time must not even by rounding.
    lastNowUs_ = std::max(lastNowUs_, us > 0 ? static_cast<std::uint64_t>(us) : 0);
    return lastNowUs_;
  }
  std::uint32_t StartTimeOfDayMs() override { return startTimeOfDayMs_; }

  void Poll() override {
    const bool events = PumpEvents();
    const bool presented = PresentIfDue(false);
    const std::uint64_t version = CurrentDisplay().version;
    if (events || presented || version != lastPollVersion_) {
      idlePolls_ = 0;
    } else if (++idlePolls_ >= kIdlePollsBeforeSleep) {
      // All the game can see next is input or the clock's next step: sleep until one comes.
      WaitUntil(std::min(dos::NextClockStepUs(startTimeOfDayMs_, NowUs()), NextDueUs()));
    }
    lastPollVersion_ = version;
    YieldIfDue();
  }

  void Delay(std::uint32_t ms) override {
    const std::uint64_t endUs = NowUs() + std::uint64_t{ms} * 1000;
    PumpEvents();
    PresentIfDue(true);
    while (NowUs() < endUs) {
      WaitUntil(std::min(endUs, NextDueUs()));
      PumpEvents();
      PresentIfDue(false);
    }
    idlePolls_ = 0;
    YieldIfDue();
  }

  void SpeakerChanged(int hz) override { KelvoPageSpeaker(hz); }

  void FileChanged(const std::string& path) override {
    if (web::KeepFile(kept_, path) && storageKept_) {
      // The write reaches the browser's storage before the game goes on, as on a disk. A store
      // that fails now (full, or taken away) leaves the game running unsaved, and the page
      // says so.
      storageKept_ = KelvoSyncStore() != 0;
      lastYieldUs_ = NowUs();
    }
  }

 private:
  // Returns to the browser until `untilUs` or the next input event, whichever comes first.
  void WaitUntil(std::uint64_t untilUs) {
    const std::uint64_t now = NowUs();
    KelvoPageWait(untilUs > now ? double(untilUs - now) / 1000.0 : 0.0);
    lastYieldUs_ = NowUs();
  }

  void YieldIfDue() {
    if (NowUs() - lastYieldUs_ >= kYieldEveryUs) WaitUntil(0);
  }

  // The earliest time at which something is due without any input: a frame that changed but
  // was not drawn yet, the cursor's next blink, a held tap's release.
  std::uint64_t NextDueUs() {
    std::uint64_t due = UINT64_MAX;
    if (Changed(NowUs())) due = lastPresentUs_ + kFrameIntervalUs;
    if (!CurrentDisplay().graphics) {
      due = std::min(due, (NowUs() / kCursorHalfPeriodUs + 1) * kCursorHalfPeriodUs);
    }
    for (const std::uint64_t release : releaseDueUs_) {
      if (release != 0) due = std::min(due, release);
    }
    return due;
  }

  bool PumpEvents() {
    bool any = false;
    std::array<double, 6> fields{};
    std::array<char, 64> code{}, key{};
    for (;;) {
      const int type = static_cast<int>(KelvoPageNextEvent(fields.data(), code.data(), key.data(),
                                                           static_cast<int>(code.size())));
      if (type == 0) break;
      HandleEvent(type, fields, code.data(), key.data());
      any = true;
    }
    ReleaseHeldButtons();
    return any;
  }

  void HandleEvent(int type, const std::array<double, 6>& f, std::string_view code,
                   std::string_view key) {
    switch (type) {
      case kKeyDown: {
        const int bits = static_cast<int>(f[0]);
        const web::KeyMapping mapping = web::MapDomKey(
            code, key, {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
        const bool repeat = f[1] != 0;
        if (mapping.effect == web::KeyEffect::kToggleFullscreen) {
          if (!repeat) KelvoPageToggleFullscreen();
        } else if (mapping.effect == web::KeyEffect::kKeystroke) {
          if (mapping.keystroke.extended) {
            kbd::PushExtended(mapping.keystroke.code);
          } else {
            kbd::PushChar(mapping.keystroke.code);
          }
        }
        break;
      }
      case kPointerMove:
        MovePointer(f);
        break;
      case kButtonDown:
      case kButtonUp:
        HandleButton(type == kButtonDown, static_cast<int>(f[5]), f);
        break;
      case kFocusLost:
        // Buttons let go outside the page must not stay down.
        pointerButtons_ = 0;
        releaseDueUs_.fill(0);
        SetHostPointer(pointerX_, pointerY_, pointerButtons_);
        break;
      default:
        break;
    }
  }

  // Fields of a pointer event: x, y within the picture's box, the box's width and height.
  void MovePointer(const std::array<double, 6>& f) {
    const web::ScreenPoint p = web::BoxToScreen(f[0], f[1], f[2], f[3]);
    pointerX_ = p.x;
    pointerY_ = p.y;
    SetHostPointer(pointerX_, pointerY_, pointerButtons_);
  }

  // `button`: the DOM's number, 0 left, 1 middle, 2 right.
  void HandleButton(bool down, int button, const std::array<double, 6>& f) {
    const int index = button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
    if (index >= 0) {
      const int bit = 1 << index;
      const std::uint64_t now = NowUs();
      if (down) {
        pointerButtons_ |= bit;
        pressedUs_[index] = now;
        releaseDueUs_[index] = 0;
      } else if (now - pressedUs_[index] < kShortestClickUs) {
        releaseDueUs_[index] = std::max<std::uint64_t>(1, pressedUs_[index] + kShortestClickUs);
      } else {
        pointerButtons_ &= ~bit;
      }
    }
    MovePointer(f);
  }

  void ReleaseHeldButtons() {
    const std::uint64_t now = NowUs();
    bool released = false;
    for (int index = 0; index < 3; ++index) {
      if (releaseDueUs_[index] != 0 && now >= releaseDueUs_[index]) {
        releaseDueUs_[index] = 0;
        pointerButtons_ &= ~(1 << index);
        released = true;
      }
    }
    if (released) SetHostPointer(pointerX_, pointerY_, pointerButtons_);
  }

  bool CursorPhase(std::uint64_t nowUs) const { return (nowUs / kCursorHalfPeriodUs) % 2 == 0; }

  bool Changed(std::uint64_t now) const {
    const Display& display = CurrentDisplay();
    return display.version != shownVersion_ || !SamePointer(DriverPointer(), shownPointer_) ||
           (!display.graphics && CursorPhase(now) != shownCursor_) || neverShown_;
  }

  // Presents when something changed and, unless `beforeDelay`, a display refresh has passed.
  bool PresentIfDue(bool beforeDelay) {
    const std::uint64_t now = NowUs();
    if (!Changed(now)) return false;
    if (!beforeDelay && now - lastPresentUs_ < kFrameIntervalUs) return false;
    Present(now);
    return true;
  }

  void Present(std::uint64_t now) {
    const Display& display = CurrentDisplay();
    shownCursor_ = CursorPhase(now);
    shownVersion_ = display.version;
    shownPointer_ = DriverPointer();
    neverShown_ = false;
    RenderFrame(frame_, !display.graphics && shownCursor_);
    // The canvas takes bytes R, G, B, A; in the module's little-endian memory that is the
    // word 0xAABBGGRR.
    rgba_.resize(frame_.rgb.size());
    std::transform(frame_.rgb.begin(), frame_.rgb.end(), rgba_.begin(), [](std::uint32_t c) {
      return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    });
    KelvoPagePresent(reinterpret_cast<const std::uint8_t*>(rgba_.data()), frame_.width,
                     frame_.height);
    lastPresentUs_ = now;
  }

  std::vector<web::KeptFolder> kept_;
  bool storageKept_;
  double startMs_;
  std::uint32_t startTimeOfDayMs_;
  std::uint64_t lastNowUs_ = 0;
  std::uint64_t lastYieldUs_ = 0;

  Frame frame_;
  std::vector<std::uint32_t> rgba_;
  std::uint64_t lastPresentUs_ = 0;
  std::uint64_t shownVersion_ = 0;
  PointerView shownPointer_{false, 0, 0};
  bool shownCursor_ = false;
  bool neverShown_ = true;

  std::uint64_t lastPollVersion_ = 0;
  int idlePolls_ = 0;

  int pointerButtons_ = 0;  // bit 0 left, 1 right, 2 middle
  std::array<std::uint64_t, 3> pressedUs_{};
  std::array<std::uint64_t, 3> releaseDueUs_{};  // a held short click goes up then; 0: none
  int pointerX_ = 0, pointerY_ = 0;
};

}  // namespace

std::string WebPageEdition() {
  std::array<char, 32> text{};
  KelvoPageEditionText(text.data(), static_cast<int>(text.size()));
  return text.data();
}

int RunOnWeb(const WebOptions& options, MachineConfig config,
             const std::function<void()>& program) {
  const bool storageKept = KelvoMountStore(kWebStoreRoot) != 0;
  web::RestoreKeptFiles(options.keptFolders);
  WebHost host(options.keptFolders, storageKept);
  config.host = &host;
  StartRun(config);
  const int code = RunProgram(program);
  KelvoPageSpeaker(0);
  KelvoPageEnded(code);
  return code;
}

}  // namespace platform
