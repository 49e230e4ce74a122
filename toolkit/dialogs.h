// The ready-made modal dialogs: the yes/no question, the message and the one-line text input.
// Each opens a window, runs its own loop, closes the window and returns with the pointer shown.
// Texts are code page 852 bytes.
#pragma once

#include <cstdint>
#include <string>

// Up to five lines (n from 0 to 5; lines beyond n are passed empty) with " Ano " and " Ne  ".
// True for yes: the yes button, Enter, A or a; false for no: the no button, Esc, N or n.
bool AskDialog(std::uint8_t n, const std::string& line1, const std::string& line2,
               const std::string& line3, const std::string& line4, const std::string& line5);

// Up to five lines with "   OK   ", until the button, Enter, the blank, O or o.
void MessageDialog(std::uint8_t n, const std::string& line1, const std::string& line2,
                   const std::string& line3, const std::string& line4,
                   const std::string& line5);

// Lets the user edit a line of at most `maxLength` characters, starting from `initial` with
// the cursor at its end. Names only (digits, letters, underscore) when `namesOnly`; otherwise
// also the blank, most signs and the Czech letters. Returns the edited text when confirmed
// (" OK " or Enter), the initial text when cancelled ("Zrus" or Esc).
std::string InputDialog(const std::string& title, std::uint8_t maxLength,
                        const std::string& initial, bool namesOnly);
