// Small solid models seen from any side: the helicopters are built of ellipsoids, boxes and
// cylinders, turned in space, cast pixel by pixel onto the picture and shaded with dithered
// palette colours, with a black outline around their silhouette and where one part stands
// in front of another.
#pragma once

#include <vector>

#include "art/canvas.h"

namespace art {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// A surface's colours from its shadow through its middle tone to where the light falls;
// `shine` adds the light colour's highlight (glass).
struct Material {
  int dark, mid, light;
  bool shine = false;
};

// Model coordinates: x forward (the nose), y up, z to the right of the machine; one unit is
// one pixel at scale 1. A part's own axes are turned by yaw (about y), pitch (about z) and
// roll (about x), in radians.
struct Turn {
  double yaw = 0, pitch = 0, roll = 0;
};

class Model {
 public:
  void Ellipsoid(Vec3 centre, Vec3 radii, const Material& m, Turn turn = {});
  void Box(Vec3 centre, Vec3 half, const Material& m, Turn turn = {});
  // A cylinder along the part's own x axis, with flat ends.
  void Cylinder(Vec3 centre, double halfLength, double radius, const Material& m, Turn turn = {});
  // A rod from a to b (a thin cylinder).
  void Rod(Vec3 a, Vec3 b, double radius, const Material& m);

  // A spinning rotor: a faint disc of `radius` about `centre` in the part's own x-z plane,
  // with `blades` blades caught as streaks.
  void Rotor(Vec3 centre, double radius, int blades, double phase, Turn turn = {});

  struct Part {
    enum Kind { kEllipsoid, kBox, kCylinder, kDisc } kind;
    Vec3 centre, size;
    double axes[3][3];  // the part's own x, y, z axes in model space (rows)
    Material material;
    int blades = 0;
    double phase = 0;
  };
  const std::vector<Part>& Parts() const { return parts_; }

 private:
  void Add(Part::Kind kind, Vec3 centre, Vec3 size, const Material& m, Turn turn);
  std::vector<Part> parts_;
};

// How the model is seen: at yaw 0 its left side faces the viewer with the nose to the left; a
// positive yaw turns the nose towards the viewer, a positive pitch shows more of the top (a
// negative one more of the belly), roll turns the picture clockwise. `scale` pixels per unit,
// the model's origin at (x, y) of the canvas. The light comes from the upper left.
struct View {
  double yaw = 0, pitch = 0, roll = 0;
  double scale = 1;
  double x = 0, y = 0;
};

// Casts the model onto the canvas within the rectangle (both corners included).
void Render(Canvas& c, const Model& model, const View& view, int x1, int y1, int x2, int y2);

// Where a point of the model comes to lie on the canvas.
Pt Project(const View& view, Vec3 point);

// The machines of the game (helicopters.cpp). The Apache's stub wings carry four missiles at
// each tip; `nearMissiles` false leaves those of its left wing off, and `rotor` false the main
// rotor's disc, for a picture that draws them itself.
Model ApacheModel(bool nearMissiles, bool rotor);
Model Mi24Model();
// The M1-style tank (tanks.cpp).
Model AbramsModel();

}  // namespace art
