// What the hosts read to show the machine: the graphics screen's palette indices, the text
// screen's cells and which of the two is showing. Drawing bumps `version`, so a host presents
// only when something changed.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

struct TextCell {
  std::uint8_t ch = ' ';
  std::uint8_t colour = 7;  // 0..15 on black
};

struct Display {
  bool graphics = false;                                   // graphics mode is showing
  std::array<std::uint8_t, 640 * 480> pixels{};            // palette indices
  int bkColour = 0;                                        // palette entry shown for index 0
  std::array<TextCell, kTextColumns * kTextRows> cells{};  // the 80×25 text screen
  int cursorColumn = 1, cursorRow = 1;                     // from 1
  std::uint64_t version = 0;                               // bumped by every change
};

Display& CurrentDisplay();
inline void Touch() { ++CurrentDisplay().version; }

// The standard 16 colours as 0xRRGGBB.
extern const std::uint32_t kPalette[16];

}  // namespace platform
