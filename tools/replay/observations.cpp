/*
 * Captures the emulated display as text or as a picture, and writes whole files. The writers
 * return false on failure and do not throw by themselves, so the caller must check the result.
 */
#include "tools/replay/observations.h"

#include <cstdio>
#include <fstream>
#include <string_view>

#include "platform/codepage.h"
#include "platform/host/rendered_frame.h"
#include "platform/host/screen.h"
#include "platform/png/png_writer.h"

namespace replay {

std::string TextScreen() {
  const platform::Display& display = platform::CurrentDisplay();
  std::string screen;
  for (int row = 0; row < platform::kTextRows; ++row) {
    std::string codes;
    for (int column = 0; column < platform::kTextColumns; ++column)
      codes.push_back(static_cast<char>(display.cells[row * platform::kTextColumns + column].ch));
    // Code 0 shows as a blank too, so it is trimmed like one.
    const std::size_t last = codes.find_last_not_of(std::string_view(" \0", 2));
    // A row of blanks finds nothing and becomes an empty line. Trimming comes before the
    // conversion, while one byte is still one cell.
    codes.resize(last == std::string::npos ? 0 : last + 1);
    screen += platform::Cp852GlyphsToUtf8(codes);
    screen += '\n';
  }
  return screen;
}

bool WriteScreenshot(const OutFolder& folder, const std::filesystem::path& name) {
  platform::Frame frame;
  platform::RenderFrame(frame, false);
  std::FILE* file = folder.Create(name);
  if (file == nullptr) return false;
  const bool written = platform::WritePng(frame, file);
  // Closed even when writing failed, and its result counts: buffered data may fail only at this
  // flush.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

bool WriteWholeFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << contents;
  // Closed before the test for the same reason.
  file.close();
  return static_cast<bool>(file);
}

}  // namespace replay
