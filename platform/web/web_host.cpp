#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/host/game_pacer.h"
#include "platform/host/host.h"
#include "platform/host/present_pacer.h"
#include "platform/host/rendered_frame.h"
#include "platform/local_time.h"
#include "platform/program_end.h"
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

EM_JS(void, KelvoKeyGiven, (int ch, int scan), {
  if (typeof globalThis.kelvoKeyGiven === "function") globalThis.kelvoKeyGiven(ch, scan);
});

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

// Game time moves by the rule of host.h, paced by a GamePacer as in the desktop's window,
// while the page's time (performance.now()) only paces it. A game that waits thus hands the
// browser its thread until the clock steps or input comes; a busy one gives the browser its
// turn at least every kYieldEveryUs. A PresentPacer says when the canvas is drawn; the page
// cannot tell its display's refresh, so it takes the pacer's usual one.
class WebHost final : public Host, private PacedHost {
 public:
  // The browser gets its turn at least this often, also while the game is busy, so that it
  // can paint and deliver input.
  static constexpr std::uint64_t kYieldEveryUs = 10'000;

  WebHost(std::vector<web::KeptFolder> kept, bool storageKept)
      : kept_(std::move(kept)),
        storageKept_(storageKept),
        startMs_(emscripten_get_now()),
        startTimeOfDayMs_(LocalTimeOfDayMs()) {}

  std::uint64_t NowUs() override { return pacer_.NowUs(); }
  std::uint32_t StartTimeOfDayMs() override { return startTimeOfDayMs_; }

  void Poll() override {
    pacer_.Poll(startTimeOfDayMs_);
    // The pacer has just read the page's time, and that read serves the rest of the poll: a
    // waiting game polls sixteen times at each clock step, and each read is a call out to the
    // page.
    const std::uint64_t now = lastPageUs_;
    PresentIfDue(false, now);
    Settle(now);
  }

  void Delay(std::uint32_t ms) override {
    pacer_.Delay(ms);
    Settle(PageUs());
  }

  void SpeakerChanged(int hz) override { KelvoPageSpeaker(hz); }

  void FileChanged(const std::string& path) override {
    if (web::KeepFile(kept_, path) && storageKept_) {
      // The write reaches the browser's storage before the game goes on, as on a disk. A store
      // that fails now (full, or taken away) leaves the game running unsaved, and the page
      // says so.
      storageKept_ = KelvoSyncStore() != 0;
      lastYieldUs_ = PageUs();
      yielded_ = true;
    }
  }

 private:
  // For the pacer: the page's time, its events, the waits that hand it the thread, and the
  // keystrokes it gives, shown to a test that asks (see web_host.h).
  std::uint64_t ClockUs() override { return PageUs(); }
  void PresentChanged() override { PresentIfDue(true); }
  void Giving(const QueuedInput& input, std::uint64_t /*atMs*/) override {
    if (input.kind == QueuedInput::Kind::kKey) KelvoKeyGiven(input.key.Char, input.key.Scan);
  }

  // Microseconds of the page's time since the run started; never backwards, even by rounding.
  std::uint64_t PageUs() {
    const double us = (emscripten_get_now() - startMs_) * 1000.0;
    lastPageUs_ = std::max(lastPageUs_, us > 0 ? static_cast<std::uint64_t>(us) : 0);
    return lastPageUs_;
  }

  void Settle(std::uint64_t now) {
    pacer_.Settle();
    if (now - lastYieldUs_ >= kYieldEveryUs) Yield(0);
  }

  // Returns to the browser for `ms` or until the next input event, whichever comes first.
  void Yield(double ms) {
    KelvoPageWait(ms);
    lastYieldUs_ = PageUs();
    yielded_ = true;
  }

  // Leaves the thread to the browser until the page's time reaches `untilUs` or, when
  // `forInput`, input is due; what changes on the screen meanwhile (the text cursor's blink,
  // a frame drawn too soon after the last) is shown on time.
  void WaitUntil(std::uint64_t untilUs, bool forInput) override {
    for (;;) {
      const std::uint64_t now = PageUs();
      const auto wake = pacer_.WakeUs(now, untilUs, forInput);
      if (!wake) return;
      const std::uint64_t wakeUs = present_.WakeUs(now, *wake);
      Yield(double(wakeUs - std::min(wakeUs, now)) / 1000.0);
      PumpEvents();
      PresentIfDue(false, lastYieldUs_);
    }
  }

  // The page queues input only while it has the thread, so there is something new only after
  // the game has yielded.
  void PumpEvents() override {
    if (!yielded_) return;
    yielded_ = false;
    std::array<double, 6> fields{};
    std::array<char, 64> code{}, key{};
    for (;;) {
      const int type = static_cast<int>(KelvoPageNextEvent(fields.data(), code.data(), key.data(),
                                                           static_cast<int>(code.size())));
      if (type == 0) break;
      HandleEvent(type, fields, code.data(), key.data());
    }
  }

  void HandleEvent(int type, const std::array<double, 6>& f, std::string_view code,
                   std::string_view key) {
    switch (type) {
      case kKeyDown: {
        const int bits = static_cast<int>(f[0]);
        const KeyMapping mapping = web::MapDomKey(
            code, key, {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
        const bool repeat = f[1] != 0;
        if (mapping.effect == KeyEffect::kToggleFullscreen) {
          if (!repeat) KelvoPageToggleFullscreen();
        } else if (mapping.effect == KeyEffect::kKeystroke) {
          pacer_.QueueKey(mapping.keystroke);
        }
        break;
      }
      case kPointerMove:
        MovePointer(f);
        break;
      case kButtonDown:
      case kButtonUp:
        MovePointer(f);
        HandleButton(type == kButtonDown, static_cast<int>(f[5]));
        break;
      case kFocusLost:
        // Buttons let go outside the page must not stay down.
        pacer_.ReleaseButtons();
        break;
      default:
        break;
    }
  }

  // Fields of a pointer event: x, y within the picture's box, the box's width and height.
  void MovePointer(const std::array<double, 6>& f) {
    const web::ScreenPoint p = web::BoxToScreen(f[0], f[1], f[2], f[3]);
    pacer_.QueueMove(p.x, p.y);
  }

  // `button`: the DOM's number, 0 left, 1 middle, 2 right.
  void HandleButton(bool down, int button) {
    const int index = button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
    if (index < 0) return;
    // The page's time as the event is taken: the page stamps none.
    pacer_.QueueButton(index, down, PageUs());
  }

  // Presents when the PresentPacer says it is due at the page's time `now`; `atOnce` as for
  // its Due.
  void PresentIfDue(bool atOnce) { PresentIfDue(atOnce, PageUs()); }
  void PresentIfDue(bool atOnce, std::uint64_t now) {
    if (present_.Due(now, atOnce)) Present(now);
  }

  void Present(std::uint64_t now) {
    RenderFrame(frame_, present_.Presenting(now));
    // The canvas takes bytes R, G, B, A; in the module's little-endian memory that is the
    // word 0xAABBGGRR.
    rgba_.resize(frame_.rgb.size());
    std::transform(frame_.rgb.begin(), frame_.rgb.end(), rgba_.begin(), [](std::uint32_t c) {
      return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    });
    // Drawing over the screen and back again leaves the picture as it was: the canvas is not
    // touched for that.
    if (rgba_ == shownRgba_ && frame_.width == shownWidth_ && frame_.height == shownHeight_) {
      return;
    }
    KelvoPagePresent(reinterpret_cast<const std::uint8_t*>(rgba_.data()), frame_.width,
                     frame_.height);
    shownRgba_.swap(rgba_);
    shownWidth_ = frame_.width;
    shownHeight_ = frame_.height;
  }

  std::vector<web::KeptFolder> kept_;
  bool storageKept_;
  double startMs_;
  std::uint32_t startTimeOfDayMs_;
  GamePacer pacer_{*this};
  std::uint64_t lastPageUs_ = 0;
  std::uint64_t lastYieldUs_ = 0;
  bool yielded_ = true;  // since the page's input was last taken

  Frame frame_;
  std::vector<std::uint32_t> rgba_, shownRgba_;
  int shownWidth_ = 0, shownHeight_ = 0;
  PresentPacer present_;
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
