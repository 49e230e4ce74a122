// The duel's words: the story on its set-up screen, the panel under it and what its controls
// say when right-clicked, the help, the doping offer, the winners' messages and the question
// whether to play again. Each is in the current edition's form (support/edition.h) and fits
// the place the duel draws it.
#pragma once

#include <string>

#include "missions/story_page.h"
#include "toolkit/dialogs.h"

// The story in the current edition's form, fifteen lines at x 10 from y 10, ten pixels apart,
// each short enough for one row of the screen, and the question under it at (130, 165).
StoryPage DuelStory();

// The label of both sides' check boxes, at x 154 and 454 on the panel.
std::string HumanLabel();
// What to do, at (30, 420), and the help key under it at (260, 440).
StoryPage SetupPanelLines();
// The popups of a right click on START, on the American side's box and on the Iraqi side's.
std::string StartButtonHelp();
std::string UsSideHelp();
std::string IraqSideHelp();

// "vítr", over the wind indicator at (290, 1).
std::string WindLabel();

// The help's five lines, the arrow keys' glyphs opening the second and the third.
DialogLines DuelHelp();
// The doping offer's four lines, and the verdict when it is refused.
DialogLines DopingQuestion();
std::string DopingRefused();
// The winners' two lines each.
DialogLines IraqWins();
DialogLines AmericaWins();
// "Chcete hrát dál?"
DialogLines PlayAgainQuestion();
