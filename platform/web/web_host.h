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
// Each keystroke given to the keyboard buffer is also handed to `globalThis.kelvoKeyGiven(char,
// scan)` when the page's window has such a function (the page itself defines none): how a test
// in a browser sees what its keys became, in the order and at the moment the game gets them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/web/kept_files.h"

namespace platform {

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
  // Folders whose written files survive a reload (their stores lie under kStoreRoot).
  std::vector<web::KeptFolder> keptFolders;
  // Asked whenever the page is about to draw a frame; the page hears of each change.
  std::function<PageKeys()> keys;
};

// Where the browser's storage is mounted; a store folder of WebOptions lies below it.
inline constexpr const char* kWebStoreRoot = "/kept";

// Mounts the browser's storage and restores the kept files (without storage the page says so
// and the run goes on unsaved), starts a run on the page and runs `program` through RunProgram.
// Tells the page the exit code and returns it.
int RunOnWeb(const WebOptions& options, MachineConfig config, const std::function<void()>& program);

// The edition the player chose on the page: "kelvo" or "kelvobhc".
std::string WebPageEdition();

}  // namespace platform
