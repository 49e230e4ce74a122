// The small steps the screens of the mission for the USA are made of.
#pragma once

#include "missions/page_wait.h"
#include "missions/usa_texts.h"

// The page's lines in `colour`, in the default font at size 1.
void DrawPage(int colour, const StoryPage& page);

// A message dialog with the lines.
void ShowMessage(const DialogLines& message);
