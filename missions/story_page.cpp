/*
 * Lays out lines of text as a page and draws such pages; a page is plain data and can be extended
 * between the two steps.
 */
#include "missions/story_page.h"

#include "platform/graphics.h"

StoryPage Column(std::int16_t x, std::int16_t y, std::int16_t step,
                 const std::vector<std::string>& lines) {
  StoryPage page;
  for (const std::string& line : lines) {
    page.push_back({x, y, line});
    // The sum is an int, hence the cast. From y 380 with step 10 the rows get 380, 390, 400.
    y = static_cast<std::int16_t>(y + step);
  }
  return page;
}

void DrawPage(int colour, const StoryPage& page) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  gfx::SetColor(colour);
  for (const PlacedLine& line : page) gfx::OutTextXY(line.X, line.Y, line.Text);
}
