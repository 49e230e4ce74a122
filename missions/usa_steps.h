// The small steps the screens of the mission for the USA are made of.
#pragma once

#include "missions/usa_texts.h"

// A story page stays until a key or a mouse button; the key is left waiting.
void PageWait();

// The page's lines in `colour`, in the default font at size 1.
void DrawPage(int colour, const StoryPage& page);

// A message dialog with the lines.
void ShowMessage(const DialogLines& message);
