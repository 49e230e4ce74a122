// The texts of the duel's set-up screen: the story of how the two leaders came to the hill.
#pragma once

#include "missions/story_page.h"

// The story in the current edition's form, fifteen lines at x 10 from y 10, ten pixels apart,
// each short enough for one row of the screen, and the question under it at (130, 165).
StoryPage DuelStory();
