// What the script's shot and text commands see of the machine.
#pragma once

#include <filesystem>
#include <string>

#include "tools/replay/out_folder.h"

namespace replay {

// The text screen as 25 lines of UTF-8, one character per cell, trailing blanks trimmed, each
// line ending in '\n'. It is the text screen's contents also while graphics show.
std::string TextScreen();

// The screen as the player sees it (text or graphics, background colour and driver pointer
// applied, no text cursor) as the PNG file `name` of the folder; false when the file cannot
// be written.
bool WriteScreenshot(const OutFolder& folder, const std::filesystem::path& name);

// `contents` as the whole file; false when it cannot be written.
bool WriteWholeFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace replay
