// Which ready-made dialog (toolkit/dialogs.h) runs its loop now. The dialogs set it themselves
// for a player that watches the game from outside (the page's on-screen keys on a phone); the
// game never reads it.
#pragma once

#include <cstdint>

enum class DialogShown : std::uint8_t { None, Question, Message, TextInput };

extern DialogShown dialogShown;

// Marks `kind` as shown while it lives and then puts back the dialog shown before, also when a
// halt unwinds through the dialog's loop.
class DialogShownScope {
 public:
  explicit DialogShownScope(DialogShown kind) : before_(dialogShown) { dialogShown = kind; }
  ~DialogShownScope() { dialogShown = before_; }
  DialogShownScope(const DialogShownScope&) = delete;
  DialogShownScope& operator=(const DialogShownScope&) = delete;

 private:
  DialogShown before_;
};
