// The art's drawing kit, on top of the graphics kernel: shapes filled with two-colour ordered
// dithering, text pixel maps for small sprites, and a repeatable random source. A canvas
// draws relative to an origin (the top-left corner of the picture being made), but its
// dithering is aligned to the screen, as the kernel's fill patterns are.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/graphics.h"

namespace art {

using gfx::Colour;
using enum gfx::Colour;
constexpr int kSkyColour = kCyan;
constexpr int kKeep = -1;  // a paint's answer that leaves the pixel as it is

// The colour of each pixel of a filled shape, asked with screen coordinates.
using Paint = std::function<int(int x, int y)>;
Paint Solid(int colour);
// `level` of 16 pixels in `b`, the rest in `a`, in a 4×4 ordered pattern.
Paint Mix(int a, int b, int level);
// From `a` at row y1 to `b` at row y2 (screen rows), dithered.
Paint VBlend(int a, int b, int y1, int y2);
Paint HBlend(int a, int b, int x1, int x2);
// Whether the ordered pattern gives the second colour at (x, y) for `level` (0..16).
bool DitherBit(int x, int y, int level);

struct Pt {
  double x, y;
};

// Random numbers of a picture of its own, the same on every build.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  std::uint32_t Next();
  int Below(int n);                  // 0..n-1
  double Unit();                     // [0, 1)
  double Range(double lo, double hi);

 private:
  std::uint32_t state_;
};

// Smooth value noise in [0, 1), repeatable for a seed: the texture of fire, smoke and sand.
double Noise(double x, double y, std::uint32_t seed);
// Several octaves of it, finer ones weaker, in [0, 1).
double Turbulence(double x, double y, std::uint32_t seed, int octaves = 3);

class Canvas {
 public:
  Canvas(int originX, int originY) : ox_(originX), oy_(originY) {}

  int X(double x) const;  // screen column of a local x
  int Y(double y) const;

  void Pixel(int x, int y, int colour);
  void Pixel(int x, int y, const Paint& paint);
  int Get(int x, int y) const;
  // Both corners included.
  void Rect(int x1, int y1, int x2, int y2, const Paint& paint);
  // Every pixel whose centre lies inside the polygon (even-odd rule).
  void Poly(const std::vector<Pt>& points, const Paint& paint);
  void Ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
  // A band of `width` pixels along the segment, round ends.
  void Thick(double x1, double y1, double x2, double y2, double width, const Paint& paint);
  void Line(int x1, int y1, int x2, int y2, int colour);
  // The kernel's own circle.
  void Circle(int cx, int cy, int radius, int colour);
  // Rows of characters, one per pixel: k b g c r m n l d B G C R M y w for the 16 colours
  // (black, blue, green, cyan, red, magenta, brown, light grey, dark grey, light blue, light
  // green, light cyan, light red, light magenta, yellow, white); '.' and ' ' leave the pixel.
  void Map(int x, int y, std::initializer_list<std::string_view> rows);
  // Text in the kernel's font, left and top justified.
  void Text(int x, int y, std::string_view text, int colour, int font = 0, int size = 1);

 private:
  int ox_, oy_;
};

// The battlefield's fills, exactly as the game makes them: sky is solid colour 3, ground the
// kernel's interleave pattern in colour 14 (screen coordinates, both corners included).
void FillSky(int x1, int y1, int x2, int y2);
void FillGround(int x1, int y1, int x2, int y2);

}  // namespace art
