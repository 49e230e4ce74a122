// Pieces the big pictures share: sand, sky, buildings, palms, smoke and fire, people.
#pragma once

#include "art/canvas.h"

namespace art {

// Desert sand between the rows, rippled yellow and brown.
void Sand(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t seed);
// A sky that runs through `colours` from the top row to the bottom row.
void SkyBands(Canvas& c, int y1, int y2, std::initializer_list<int> colours, int x1 = 0, int x2 = 639);

// A flat-roofed house of the city with dark windows.
void House(Canvas& c, int x1, int top, int x2, int base, const Paint& wall, std::uint32_t seed);
void Dome(Canvas& c, double cx, double base, double r, const Paint& paint);
void Minaret(Canvas& c, double cx, double base, double height, const Paint& paint);
void Palm(Canvas& c, double x, double base, double height, double lean);

// A column of black smoke rising from (x, bottom) to `top`, drifting with `drift` per row.
void SmokeColumn(Canvas& c, double x, double bottom, double top, double width, double drift,
                 std::uint32_t seed);
// Flames around (x, base), `size` pixels high.
void Flames(Canvas& c, double x, double base, double size, std::uint32_t seed);

struct PersonLooks {
  int skin, hair, shirt, trousers;
};
// A small standing person, feet at (x, base), `height` pixels tall, arms up when cheering.
void Person(Canvas& c, double x, double base, double height, const PersonLooks& looks, bool armsUp);

}  // namespace art
