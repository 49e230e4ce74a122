/*
 * Shows the manual in a window over the menu and turns its pages until a key is pressed. Each pass
 * of ShowManual's loop draws the current page, waits for input and polls both buttons, so a page
 * change shows on the next pass. The menu's crosshair is taken away first and put back last, with
 * the driver's pointer serving in between.
 */
#include "shell/manual.h"

#include <cstdint>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "sprites/crosshair.h"
#include "support/edition.h"
#include "toolkit/controls.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"
#include "toolkit/window.h"

namespace {

constexpr std::int16_t kLeft = 140;
constexpr std::int16_t kTop = 160;
constexpr std::uint16_t kWidth = 333;
constexpr std::uint16_t kHeight = 155;

// Rows of the lines below the window's top: ten apart on the full pages; the last page spaces
// its closing lines out.
constexpr int kFirstRow = 17;
constexpr int kLineSpacing = 10;
// One row for each line of the last page. LineRow indexes this unchecked, so a line added to that
// page needs a row here.
constexpr int kLastPageRows[] = {17, 27, 37, 47, 60, 80, 100, 117};

// The eleventh line of a full page falls at 17 + 10 * 10 = 117, the same as the last page's final
// row.
int LineRow(int page, std::size_t line) {
  if (page == kManualPages) return kLastPageRows[line];
  return kFirstRow + kLineSpacing * static_cast<int>(line);
}

void DrawPage(const Window& window, int page) {
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::SetColor(0);
  MouseHide();
  // Clears from below the title to 133 rows down; the buttons start at 135 and so stay intact.
  gfx::Bar(window.X + 2, window.Y + 13, window.X + window.Width - 2, window.Y + window.Height - 22);
  // Pages are numbered from 1, the array from 0.
  const ManualPage& text = ManualPages()[page - 1];
  for (std::size_t i = 0; i < text.count; ++i) {
    const ManualLine& line = text.lines[i];
    const int x = window.X + 4;
    const int y = window.Y + LineRow(page, i);
    if (line.remark.empty()) {
      gfx::OutTextXY(x, y, Text(line.text, line.textEnglish));
      continue;
    }
    // The remark in yellow, and the rest of the line in black right behind it.
    gfx::MoveTo(x, y);
    gfx::SetColor(14);
    // OutText moves the drawing position to the end of what it wrote, which is where the black
    // text continues.
    gfx::OutText(Text(line.remark, line.remarkEnglish));
    gfx::SetColor(0);
    gfx::OutText(Text(line.text, line.textEnglish));
  }
}

}  // namespace

void ShowManual() {
  RemoveCrosshair();
  Window window;
  WindowOpen(kLeft, kTop, kWidth, kHeight, Text(" Uživatelský manuál", " User's manual"), window);
  const int buttonsY = window.Y + window.Height - 20;
  PushButton back;
  PushButton next;
  ButtonInit(static_cast<std::int16_t>(window.X + 90), static_cast<std::int16_t>(buttonsY),
             Text("< zpět ", "< back "), 1, back);
  ButtonInit(static_cast<std::int16_t>(window.X + 170), static_cast<std::int16_t>(buttonsY),
             Text("další >", " next >"), 1, next);

  int page = 1;
  do {
    // Redrawn on every pass, turned or not.
    DrawPage(window, page);
    MouseShow();
    WaitForInput();
    std::uint8_t code = ButtonPoll(back);
    // On the first page a left click on this button changes nothing; the next button does likewise
    // on the last page.
    if (code == kLeftButton && page > 1) {
      --page;
    } else if (code == kRightButton) {
      InfoPopup(mouseX, mouseY, Text("předchozí stránka", "previous page"));
    }
    code = ButtonPoll(next);
    if (code == kLeftButton && page < kManualPages) {
      ++page;
    } else if (code == kRightButton) {
      InfoPopup(mouseX, mouseY, Text("další stránka", "next page"));
    }
  } while (!kbd::KeyPressed());

  WindowClose(window);
  MouseHide();
  // The key that closed the manual must be gone before returning, because the menu ends the
  // program on any key still waiting.
  WaitForRelease();
  PlaceCrosshair();
}
