// The browser host: the page's canvas, its keyboard and pointer events, the speaker through
// WebAudio and the player's files kept in the browser's storage (IndexedDB). Built with
// emscripten; the game's blocking waits return to the browser through Asyncify, so the page
// stays alive while the game polls.
//
// The page (page/kelvo_page.js) hands the module an object `kelvoPage` that owns the DOM: it
// queues input events, draws presented frames, plays the speaker and shows messages, and hears
// which keys a touch screen needs (PageKeys). The host only calls it; nothing in the page calls
// into the game while it waits.
//
// A run either takes the player's input, written down as it is given when a journal is set, or
// plays a recording: then its input comes at its own game times, as the headless host gives
// it, while the page's clock only paces the game, and the player's input is not read.
//
// Each keystroke given to the keyboard buffer is also handed to `globalThis.kelvoKeyGiven(char,
// scan)` when the page's window has such a function (the page itself defines none): how a test
// in a browser sees what its keys became, in the order and at the moment the game gets them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/input_journal.h"
#include "platform/keystroke.h"
#include "platform/machine.h"
#include "platform/web/kept_files.h"

namespace platform {

// One step of a recording's input, at its millisecond of game time.
struct PlayedInput {
  enum class Kind { kKey, kMove, kPress, kRelease, kClose } kind = Kind::kKey;
  std::uint64_t atMs = 0;
  kbd::Keystroke key{};  // kKey
  int x = 0, y = 0;      // kMove
  int button = 0;        // kPress, kRelease: host button bit, 1 left, 2 right, 4 middle
};

struct WebPlayback {
  std::vector<PlayedInput> input;  // in the order it is given
  std::uint64_t endMs = 0;         // game time at which the recording is over
};

// What the game waits for, as far as a touch screen cares: the row of keys the page shows beside
// the picture, and whether a finger presses at once (aiming) or first waits to tell a tap from a
// long touch (a right click). The page (page/touch.js) gives the same numbers their names.
enum class PageKeys : int {
  kNone = 0,    // pages turned by a tap
  kAim = 1,     // the battle
  kEnd = 2,     // the title and the menu, which any key ends
  kAnswer = 3,  // a question or a message
  kDuel = 4,    // the leaders' duel
  kName = 5,    // a line of text to type
};

struct WebOptions {
  // Folders whose written files survive a reload (their stores lie under kStoreRoot); none
  // while a recording plays.
  std::vector<web::KeptFolder> keptFolders;
  bool storageKept = false;  // MountWebStore found the browser's storage
  std::uint32_t startTimeOfDayMs = 0;
  InputJournal* journal = nullptr;           // where the player's input is written down; not owned
  const WebPlayback* playback = nullptr;     // played instead of the player's input; not owned
  std::function<std::string()> stateReport;  // handed to the page when the run ends
  // Asked whenever the page is about to draw a frame; the page hears of each change.
  std::function<PageKeys()> keys;
};

// Where the browser's storage is mounted; a store folder of WebOptions lies below it.
inline constexpr const char* kWebStoreRoot = "/kept";

// Mounts the browser's storage and restores the kept files into their live folders. False when
// the browser refuses storage: the page is told, and the run goes on unsaved.
bool MountWebStore(const std::vector<web::KeptFolder>& kept);

// The time of day a run starts at: now, in whole hundredths of a second, as a recording's clock
// line writes it.
std::uint32_t WebSessionStartTimeOfDayMs();

// Starts a run on the page and runs `program` through RunProgram. Tells the page the exit code,
// the game time of the end and the state report, and returns the code.
int RunOnWeb(const WebOptions& options, MachineConfig config, const std::function<void()>& program);

// The edition the player chose on the page: "kelvo", "kelvobhc" or "kelvoen".
std::string WebPageEdition();

// The bytes of the recording the player chose to play; none for a run the player plays.
std::optional<std::string> WebPageRecording();

// The page may read the recording of this run from `path` (a file of the module's memory) at
// any time, also after the run: its Save button does.
void WebPageRecordsTo(const std::string& path);

// The recording chosen is played as `program`, its input over at `endMs` of game time.
void WebPagePlaying(const std::string& program, std::uint64_t endMs);

// The recording chosen cannot be played, for the reason `why`; no run starts.
void WebPageRecordingRefused(const std::string& why);

// A note for the player on the page.
void WebPageSay(const std::string& text);

}  // namespace platform
