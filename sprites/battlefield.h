// Erasing on the battlefield: what lies under a moving thing is sky or ground, so a thing is
// erased by refilling its rectangle with that background's fill.
#pragma once

// The ground's interleave pattern in yellow, aligned to the screen.
void FillGround(int x1, int y1, int x2, int y2);
// The sky, solid cyan.
void FillSky(int x1, int y1, int x2, int y2);
