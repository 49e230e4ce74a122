// The story pages of the missions: lines of text, each at its own place on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a story page and where it stands on the screen.
struct PlacedLine {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::string Text;
};
using StoryPage = std::vector<PlacedLine>;

// The lines one below the other from (x, y), each `step` pixels below the one before.
StoryPage Column(std::int16_t x, std::int16_t y, std::int16_t step,
                 const std::vector<std::string>& lines);

// The page's lines in `colour`, in the default font at size 1; both stay in force.
void DrawPage(int colour, const StoryPage& page);
