// The texts of the duel's set-up screen: the story of how the two leaders came to the hill.
#pragma once

#include <array>
#include <string>

constexpr int kStoryLines = 15;

// The story's lines in the current edition's form, each short enough for one row of the screen.
std::array<std::string, kStoryLines> DuelStory();

// The line under the story.
std::string DuelStoryEnd();
