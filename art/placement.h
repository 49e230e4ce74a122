// Drawing one design at several sizes and angles: the design's coordinates go through a
// placement (scale and turn about a pivot, then move) into the picture's own.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/canvas.h"

namespace art {

struct Placement {
  double scale = 1.0;
  double angle = 0.0;  // radians, clockwise on the screen
  Pt pivot{0, 0};      // the design's point that goes to `to`
  Pt to{0, 0};

  Pt operator()(double x, double y) const {
    const double dx = (x - pivot.x) * scale, dy = (y - pivot.y) * scale;
    const double c = std::cos(angle), s = std::sin(angle);
    return {to.x + dx * c - dy * s, to.y + dx * s + dy * c};
  }
  double Length(double length) const { return length * scale; }
};

// The shapes of canvas.h through a placement.
class PlacedCanvas {
 public:
  PlacedCanvas(Canvas& canvas, const Placement& placement) : c_(canvas), p_(placement) {}

  void Poly(std::initializer_list<Pt> points, const Paint& paint) {
    std::vector<Pt> mapped;
    for (const Pt& q : points) mapped.push_back(p_(q.x, q.y));
    c_.Poly(mapped, paint);
  }
  void Rect(double x1, double y1, double x2, double y2, const Paint& paint) {
    Poly({{x1, y1}, {x2 + 1, y1}, {x2 + 1, y2 + 1}, {x1, y2 + 1}}, paint);
  }
  // An ellipse keeps its axes level: the pictures turn only a little.
  void Oval(double x, double y, double rx, double ry, const Paint& paint) {
    const Pt q = p_(x, y);
    c_.Ellipse(q.x, q.y, std::max(p_.Length(rx), 0.6), std::max(p_.Length(ry), 0.6), paint);
  }
  void Bar(double x1, double y1, double x2, double y2, double width, const Paint& paint) {
    const Pt a = p_(x1, y1), b = p_(x2, y2);
    c_.Thick(a.x, a.y, b.x, b.y, std::max(p_.Length(width), 1.0), paint);
  }

 private:
  Canvas& c_;
  Placement p_;
};

}  // namespace art
