// The ready-made modal dialogs: the yes/no question, the message and the one-line text input.
// Each opens a window, runs its own loop, closes the window and returns with the pointer shown.
// Texts are code page 852 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The lines of a question or a message. The first Count are shown, five at most; every line,
// shown or not, widens the window to fit it, so those beyond Count are left empty. A line is
// cut to 77 characters.
struct DialogLines {
  std::uint8_t Count = 0;
  std::array<std::string, 5> Lines;
};

// The lines with " Ano " and " Ne  " (KELVOEN: " Yes " and " No  "). True for yes: the yes
// button, Enter, A or a (KELVOEN also Y or y); false for no: the no button, Esc, N or n.
bool AskDialog(const DialogLines& question);

// The lines with "   OK   ", until the button, Enter, the blank, O or o.
void MessageDialog(const DialogLines& message);

// Lets the user edit a line of at most `maxLength` characters, starting from `initial` with
// the cursor at its end. Names only (digits, letters, underscore) when `namesOnly`; otherwise
// also the blank, most signs and the Czech letters. Returns the edited text when confirmed
// (" OK " or Enter), the initial text when cancelled ("Zrus", KELVOEN's "Back", or Esc).
std::string InputDialog(const std::string& title, std::uint8_t maxLength,
                        const std::string& initial, bool namesOnly);
