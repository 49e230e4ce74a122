// What the toolkit's boxes share: the one-pixel frame of a light and a dark half that makes
// windows and buttons look raised and fields and check boxes sunken, and the screen kept under
// a window or popup while it is shown. Saving and putting back are explicit calls, not a
// destructor's work: when the program ends with a window open, the stack unwinds without
// closing it, and nothing may be put back on the screen then.
#pragma once

#include "platform/graphics.h"

// The colours of a frame's two halves.
struct Bevel {
  int TopLeft = 0;      // the left and top edges
  int BottomRight = 0;  // the right and bottom edges
};

constexpr Bevel kRaised{gfx::kWhite, gfx::kDarkGrey};         // windows and buttons
constexpr Bevel kPressed{gfx::kDarkGrey, gfx::kWhite};        // a button held down
constexpr Bevel kSunkenField{gfx::kBlack, gfx::kDarkGrey};    // the input dialog's text field
constexpr Bevel kSunkenBox{gfx::kDarkGrey, gfx::kLightGrey};  // the check box

// The frame on (left, top)-(right, bottom) as one path from the bottom-left corner up, across
// and round, so the top-left corner takes TopLeft and the other three BottomRight. Leaves the
// colour BottomRight and the current position at (left, bottom).
void DrawFrame(int left, int top, int right, int bottom, Bevel bevel);

// The check box's frame: the BottomRight edges stop short of the corners they share with the
// TopLeft ones, so only the bottom-right corner takes BottomRight. Leaves the colour
// BottomRight and the current position at (left + 1, bottom).
void DrawInsetFrame(int left, int top, int right, int bottom, Bevel bevel);

// Keeps the screen in (left, top)-(right, bottom), both corners included, in a new heap block,
// hiding the pointer first so the block never holds it. Null, with nothing hidden or taken,
// when the image would need 64 KB or more or no free block is large enough.
void* SaveScreenUnder(int left, int top, int right, int bottom);

// Puts a block of SaveScreenUnder back on the same rectangle, frees it and sets it to null; a
// null block does nothing. The pointer is left as it is.
void RestoreScreenUnder(int left, int top, int right, int bottom, void*& saved);
