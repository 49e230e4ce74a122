// The user manual: six pages of text in a window titled " Uživatelský manuál" (KELVOEN:
// " User's manual"), turned with two push buttons; any key closes it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One line of a page, as UTF-8 in the KELVO form, and in English for KELVOEN. `remark` is drawn
// in yellow before `text` on the same line (page 3's fifth line); it is empty on every other
// line, in both languages.
struct ManualLine {
  std::string_view remark;
  std::string_view text;
  std::string_view remarkEnglish;
  std::string_view textEnglish;
};

constexpr int kManualPages = 6;
constexpr int kManualLineLength = 41;  // characters; the text area holds no more

struct ManualPage {
  const ManualLine* lines;
  std::size_t count;
};

// The pages in order: 11 lines each on pages 1 to 5, 8 on page 6.
const std::array<ManualPage, kManualPages>& ManualPages();

// Opened from the menu with its crosshair drawn; starts at page 1. Returns with the menu's
// pixels back, the crosshair drawn again, the driver's pointer hidden, no key waiting and no
// button down.
void ShowManual();
