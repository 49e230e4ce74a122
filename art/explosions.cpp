// The explosions: fire and smoke where a tank is hit on the ground, bright flashes where
// something bursts in the sky (the small flash is also the ejection seat's rocket flame).
#include <algorithm>
#include <cmath>

#include "art/drawings.h"

namespace art {

namespace {

// The outline of a burst: a radius that wobbles with the angle.
struct Outline {
  double lobes[5];
  double phases[5];
  double Radius(double angle, double base) const {
    double r = 1.0;
    for (int k = 0; k < 5; ++k) r += lobes[k] * std::sin((k + 3) * angle + phases[k]);
    return base * r;
  }
};

Outline RandomOutline(Rng& rng, double roughness) {
  Outline outline{};
  for (int k = 0; k < 5; ++k) {
    outline.lobes[k] = rng.Range(0.3, 1.0) * roughness / (k + 1);
    outline.phases[k] = rng.Range(0, 2 * M_PI);
  }
  return outline;
}

// Fire from white-hot in the middle through yellow and light red to red at its edge.
int FireColour(double t, int x, int y) {
  if (t < 0.22) return DitherBit(x, y, 4) ? kYellow : kWhite;
  if (t < 0.38) return DitherBit(x, y, static_cast<int>((t - 0.22) / 0.16 * 14)) ? kYellow : kWhite;
  if (t < 0.55) return kYellow;
  if (t < 0.72) return DitherBit(x, y, static_cast<int>((t - 0.55) / 0.17 * 16)) ? kLightRed : kYellow;
  if (t < 0.86) return DitherBit(x, y, static_cast<int>((t - 0.72) / 0.14 * 16)) ? kRed : kLightRed;
  return kRed;
}

// A ball of fire with a ragged edge; `t` runs from 0 at the centre to 1 at the edge, with the
// fire's own mottling.
void Fireball(Canvas& c, double cx, double cy, double radius, double squash, std::uint32_t seed,
              double roughness) {
  Rng rng(seed);
  const Outline outline = RandomOutline(rng, roughness);
  const int r = static_cast<int>(radius * 1.8) + 1;
  for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
    for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
      const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / squash;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double edge = outline.Radius(std::atan2(dy, dx), radius);
      double t = d / edge;
      if (t >= 1.0) continue;
      t += (Turbulence(x * 0.35, y * 0.35, seed) - 0.5) * 0.45;
      c.Pixel(x, y, FireColour(std::clamp(t, 0.0, 0.99), c.X(x), c.Y(y)));
    }
  }
}

// Dark, lumpy smoke: dark grey with black in its shadowed lower parts.
void Smoke(Canvas& c, double cx, double cy, double rx, double ry, std::uint32_t seed) {
  Rng rng(seed);
  const Outline outline = RandomOutline(rng, 0.35);
  for (int y = static_cast<int>(cy - ry * 1.5); y <= static_cast<int>(cy + ry * 1.5); ++y) {
    for (int x = static_cast<int>(cx - rx * 1.5); x <= static_cast<int>(cx + rx * 1.5); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d >= outline.Radius(std::atan2(dy, dx), 1.0)) continue;
      const double shade = Turbulence(x * 0.3, y * 0.3, seed + 7) + dy * 0.25;
      const int level = std::clamp(static_cast<int>((shade - 0.35) * 30), 0, 16);
      const int colour = DitherBit(c.X(x), c.Y(y), level) ? kBlack : kDarkGrey;
      c.Pixel(x, y, shade < 0.3 && DitherBit(c.X(x), c.Y(y), 6) ? kLightGrey : colour);
    }
  }
}

// Clods of earth and sparks thrown out of the blast.
void Debris(Canvas& c, double cx, double cy, double reach, int count, int colour, std::uint32_t seed,
            bool upwards) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double angle = upwards ? rng.Range(M_PI * 1.05, M_PI * 1.95) : rng.Range(0, 2 * M_PI);
    const double d = rng.Range(reach * 0.55, reach);
    const int x = static_cast<int>(cx + std::cos(angle) * d);
    const int y = static_cast<int>(cy + std::sin(angle) * d);
    c.Pixel(x, y, colour);
    if (rng.Below(3) == 0) c.Pixel(x + 1, y, colour);
  }
}

// Scorched ground: the pattern's yellow dots turn black and brown.
void Scorch(Canvas& c, double cx, double cy, double rx, double ry) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y) {
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d > 1.0 || c.Get(x, y) != kYellow) continue;
      c.Pixel(x, y, DitherBit(c.X(x), c.Y(y), static_cast<int>((1.0 - d) * 20)) ? kBlack : kBrown);
    }
  }
}

// A starburst of rays around a hot core, on the sky.
void Flash(Canvas& c, double cx, double cy, double radius, int rays, std::uint32_t seed) {
  Rng rng(seed);
  struct Ray {
    double angle, length, width;
  };
  std::vector<Ray> spikes;
  for (int i = 0; i < rays; ++i) {
    spikes.push_back({2 * M_PI * i / rays + rng.Range(-0.25, 0.25), rng.Range(0.7, 1.0),
                      rng.Range(0.10, 0.22)});
  }
  const int r = static_cast<int>(radius) + 1;
  for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
    for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::sqrt(dx * dx + dy * dy) / radius;
      const double angle = std::atan2(dy, dx);
      double reach = 0.5;  // the round core
      for (const Ray& ray : spikes) {
        double a = std::fabs(std::remainder(angle - ray.angle, 2 * M_PI));
        if (a < ray.width) reach = std::max(reach, ray.length * (1.0 - a / ray.width));
      }
      if (d >= reach) continue;
      const double t = d / reach * 0.75 + d * 0.25;
      c.Pixel(x, y, FireColour(t * 0.95, c.X(x), c.Y(y)));
    }
  }
}

}  // namespace

void DrawSmallBlast(Canvas& c) {
  Scorch(c, 15, 24, 13, 5);
  Smoke(c, 15, 9, 9, 6, 11);
  Fireball(c, 15, 17, 9.5, 0.9, 12, 0.3);
  Debris(c, 15, 16, 14, 14, kBrown, 13, true);
  Debris(c, 15, 16, 13, 6, kBlack, 14, true);
}

void DrawBigBlast(Canvas& c) {
  Scorch(c, 30, 48, 28, 10);
  Smoke(c, 25, 15, 19, 12, 21);
  Smoke(c, 40, 11, 14, 10, 22);
  Fireball(c, 30, 32, 22, 0.85, 23, 0.3);
  Fireball(c, 16, 40, 9, 0.8, 24, 0.35);
  Fireball(c, 45, 39, 8, 0.8, 25, 0.35);
  Debris(c, 30, 32, 29, 40, kBrown, 26, true);
  Debris(c, 30, 32, 27, 16, kBlack, 27, true);
  Debris(c, 30, 32, 24, 10, kYellow, 28, false);
}

void DrawSmallFlash(Canvas& c) {
  Flash(c, 15, 15, 14.5, 9, 31);
  Debris(c, 15, 15, 14, 8, kWhite, 32, false);
}

void DrawBigFlash(Canvas& c) {
  Flash(c, 30, 30, 29.5, 13, 41);
  Fireball(c, 30, 30, 14, 1.0, 42, 0.25);
  Debris(c, 30, 30, 28, 22, kYellow, 43, false);
  Debris(c, 30, 30, 27, 12, kDarkGrey, 44, false);
}

}  // namespace art
