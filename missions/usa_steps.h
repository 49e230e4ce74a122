// The small steps the screens of the mission for the USA are made of.
#pragma once

#include <cstdint>

#include "missions/usa_texts.h"

// The sky in solid cyan and the ground in the yellow interleave pattern, as on the battlefield.
void FillSky(int x1, int y1, int x2, int y2);
void FillGround(int x1, int y1, int x2, int y2);

// The speaker goes on at `hz` when sound is on, and stays on until it is silenced.
void Tone(std::uint16_t hz);

// A story page stays until a key or a mouse button; the key is left waiting.
void PageWait();

// The page's lines in `colour`, in the default font at size 1.
void DrawPage(int colour, const StoryPage& page);

// A message dialog with the lines.
void ShowMessage(const DialogLines& message);
