/*
 * Builds models out of simple solids and draws them by casting one parallel ray per pixel. The
 * Model methods store each part with its axes worked out in advance; Render then turns every ray
 * into each part's coordinates, keeps the nearest solid hit and shades it. Outlines come from a
 * second pass over the finished depths, and rotor discs are kept apart so that they neither hide
 * solids behind them nor gain an outline. Project shares ViewMatrix with Render, so a projected
 * point lines up with the drawn model.
 */
#include "art/models.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

namespace {

using Matrix = double[3][3];

Vec3 Sum(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Diff(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Scaled(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero vector comes back unchanged instead of being divided by zero.
Vec3 Normalised(Vec3 a) {
  const double l = std::sqrt(Dot(a, a));
  return l > 0 ? Scaled(a, 1 / l) : a;
}

// Rows of m times v, and the transpose.
Vec3 Apply(const Matrix& m, Vec3 v) {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}
// For a pure rotation the transpose is the inverse, so this undoes Apply: view back to model, or
// part back to model.
Vec3 ApplyTransposed(const Matrix& m, Vec3 v) {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// The product is gathered in r first, so out may be the same matrix as a or b.
void Multiply(const Matrix& a, const Matrix& b, Matrix& out) {
  Matrix r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
    }
  }
  std::copy(&r[0][0], &r[0][0] + 9, &out[0][0]);
}

// The matrix that takes the part's own coordinates into the model's: yaw about y, pitch about
// z, roll about x, applied roll first.
void PartAxes(Turn t, Matrix& axes) {
  const double cy = std::cos(t.yaw), sy = std::sin(t.yaw);
  const double cp = std::cos(t.pitch), sp = std::sin(t.pitch);
  const double cr = std::cos(t.roll), sr = std::sin(t.roll);
  const Matrix yaw = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  const Matrix pitch = {{cp, -sp, 0}, {sp, cp, 0}, {0, 0, 1}};
  const Matrix roll = {{1, 0, 0}, {0, cr, -sr}, {0, sr, cr}};
  Matrix yp, toModel;
  Multiply(yaw, pitch, yp);
  Multiply(yp, roll, toModel);
  // Rows of `axes` are the part's axes in model space: the columns of toModel.
  for (int i = 0; i < 3; ++i) {
    // With the axes as rows, Apply takes a model vector into part coordinates and ApplyTransposed
    // brings a normal back.
    for (int j = 0; j < 3; ++j) axes[i][j] = toModel[j][i];
  }
}

// Model to view: the left side towards the viewer, then the view's yaw, pitch and roll.
void ViewMatrix(const View& v, Matrix& m) {
  const double cy = std::cos(v.yaw), sy = std::sin(v.yaw);
  const Matrix yaw = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  // A half turn about y: the nose (+x) goes to the left of the picture and the left side (-z)
  // towards the viewer. It shares its axis with yaw, so those two could be multiplied in either
  // order; pitch and roll must follow.
  const Matrix side = {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
  const double cp = std::cos(v.pitch), sp = std::sin(v.pitch);
  const Matrix pitch = {{1, 0, 0}, {0, cp, -sp}, {0, sp, cp}};
  const double cr = std::cos(v.roll), sr = std::sin(v.roll);
  const Matrix roll = {{cr, sr, 0}, {-sr, cr, 0}, {0, 0, 1}};
  Matrix a, b;
  Multiply(side, yaw, a);
  Multiply(pitch, a, b);
  Multiply(roll, b, m);
}

// Infinity loses every nearest-hit comparison, so a miss needs no separate flag.
constexpr double kNone = std::numeric_limits<double>::infinity();

// The nearest hit of the ray o + t·d (part coordinates) and its normal there.
double HitEllipsoid(Vec3 o, Vec3 d, Vec3 r, Vec3& normal) {
  // Dividing by the radii turns the ellipsoid into a unit sphere. Origin and direction are scaled
  // alike, so t stays valid for the unscaled ray and can be compared with other parts' hits.
  const Vec3 q{o.x / r.x, o.y / r.y, o.z / r.z}, e{d.x / r.x, d.y / r.y, d.z / r.z};
  const double a = Dot(e, e), b = 2 * Dot(q, e), c = Dot(q, q) - 1;
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return kNone;
  const double t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0) return kNone;
  const Vec3 p = Sum(o, Scaled(d, t));
  // This is the surface's gradient direction, not of unit length; Render normalises it.
  normal = {p.x / (r.x * r.x), p.y / (r.y * r.y), p.z / (r.z * r.z)};
  return t;
}

// Cuts the ray against the pair of faces on each axis: near is the last entry, far the first exit,
// and the box is missed once near passes far. With half sizes of 1, a ray from z = 1000 along -z
// gets t1 = 1001 and t2 = 999; they swap, giving near 999 and the normal +z.
double HitBox(Vec3 o, Vec3 d, Vec3 h, Vec3& normal) {
  double near = -kNone, far = kNone;
  int axis = 0;
  const double os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, hs[3] = {h.x, h.y, h.z};
  double sign = 1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it misses if outside them and otherwise
    // leaves near and far alone, avoiding a division by zero.
    if (std::fabs(ds[i]) < 1e-12) {
      if (std::fabs(os[i]) > hs[i]) return kNone;
      continue;
    }
    double t1 = (-hs[i] - os[i]) / ds[i], t2 = (hs[i] - os[i]) / ds[i];
    double s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > near) {
      near = t1;
      axis = i;
      sign = s;
    }
    far = std::min(far, t2);
    if (near > far) return kNone;
  }
  if (near < 0) return kNone;
  normal = {axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
  return near;
}

double HitCylinder(Vec3 o, Vec3 d, double halfLength, double r, Vec3& normal) {
  double best = kNone;
  const double a = d.y * d.y + d.z * d.z, b = 2 * (o.y * d.y + o.z * d.z), c = o.y * o.y + o.z * o.z - r * r;
  const double disc = b * b - 4 * a * c;
  // The curved side counts only within the length; a ray along the axis has a near zero and can
  // only meet the ends.
  if (a > 1e-12 && disc >= 0) {
    const double t = (-b - std::sqrt(disc)) / (2 * a);
    const double x = o.x + t * d.x;
    if (t >= 0 && std::fabs(x) <= halfLength) {
      best = t;
      normal = {0, o.y + t * d.y, o.z + t * d.z};
    }
  }
  if (std::fabs(d.x) > 1e-12) {
    // An end replaces the side hit only when it is nearer and the point lies within the radius.
    for (double end : {-halfLength, halfLength}) {
      const double t = (end - o.x) / d.x;
      const double y = o.y + t * d.y, z = o.z + t * d.z;
      if (t >= 0 && t < best && y * y + z * z <= r * r) {
        best = t;
        normal = {end > 0 ? 1.0 : -1.0, 0, 0};
      }
    }
  }
  return best;
}

// Small pictures stay clean with mostly plain tones, dithered only where one turns into the
// next; big ones get smooth dithered shading.
int Shade(const Material& m, double light, bool highlight, bool smooth, int x, int y) {
  if (m.shine && highlight) return kWhite;
  // Light 0 to 1 becomes two ramps, dark to mid and mid to light. Light 0.7 gives level 1.4, so t
  // is 0.4 between mid and light: mix 6 when smooth, 8 when not.
  const double level = std::clamp(light, 0.0, 1.0) * 2;
  const int low = level < 1 ? m.dark : m.mid, high = level < 1 ? m.mid : m.light;
  const double t = level < 1 ? level : level - 1;
  const int mix = smooth ? static_cast<int>(std::lround(t * 16)) : t < 0.35 ? 0 : t > 0.65 ? 16 : 8;
  return DitherBit(x, y, mix) ? high : low;
}

}  // namespace

void Model::Add(Part::Kind kind, Vec3 centre, Vec3 size, const Material& m, Turn turn) {
  Part part{kind, centre, size, {}, m};
  PartAxes(turn, part.axes);
  parts_.push_back(part);
}

void Model::Ellipsoid(Vec3 centre, Vec3 radii, const Material& m, Turn turn) {
  Add(Part::kEllipsoid, centre, radii, m, turn);
}

void Model::Box(Vec3 centre, Vec3 half, const Material& m, Turn turn) {
  Add(Part::kBox, centre, half, m, turn);
}

void Model::Cylinder(Vec3 centre, double halfLength, double radius, const Material& m, Turn turn) {
  Add(Part::kCylinder, centre, {halfLength, radius, radius}, m, turn);
}

void Model::Rod(Vec3 a, Vec3 b, double radius, const Material& m) {
  const Vec3 d = Diff(b, a);
  const double length = std::sqrt(Dot(d, d));
  // Turns the cylinder's x axis onto the line from a to b. For a difference of (0, 3, 4) the
  // length is 5, yaw is -90 degrees and pitch about 36.9, which gives the axis (0, 0.6, 0.8).
  const double yaw = std::atan2(-d.z, d.x);
  const double pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
  Cylinder(Scaled(Sum(a, b), 0.5), length / 2, radius, m, {yaw, pitch, 0});
}

void Model::Rotor(Vec3 centre, double radius, int blades, double phase, Turn turn) {
  Add(Part::kDisc, centre, {radius, 0, radius}, {kDarkGrey, kDarkGrey, kLightGrey}, turn);
  // Add has just appended the disc, so back() is the part that receives these values.
  parts_.back().blades = blades;
  parts_.back().phase = phase;
}

Pt Project(const View& view, Vec3 point) {
  Matrix toView;
  ViewMatrix(view, toView);
  const Vec3 v = Apply(toView, point);
  // Depth is dropped, as the view has no perspective, and y is negated because canvas rows grow
  // downwards.
  return {view.x + v.x * view.scale, view.y - v.y * view.scale};
}

void Render(Canvas& c, const Model& model, const View& view, int x1, int y1, int x2, int y2) {
  Matrix toView;
  ViewMatrix(view, toView);
  // The light is fixed in view space, so it stays at the upper left however the model turns; half
  // lies midway between it and the viewer.
  const Vec3 light = Normalised({-0.55, 0.65, 0.55});
  const Vec3 half = Normalised(Sum(light, {0, 0, 1}));
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  std::vector<double> depth(static_cast<std::size_t>(w) * h, kNone);
  std::vector<int> colour(depth.size(), kKeep);
  std::vector<int> rotor(depth.size(), kKeep);
  const auto& parts = model.Parts();

  for (int py = y1; py <= y2; ++py) {
    for (int px = x1; px <= x2; ++px) {
      // The inverse of Project's last step, taken at the pixel's centre. The ray starts 1000 units
      // in front of the model's origin, and hits behind that start are dropped.
      const double vx = (px + 0.5 - view.x) / view.scale, vy = -(py + 0.5 - view.y) / view.scale;
      const Vec3 origin = ApplyTransposed(toView, {vx, vy, 1000});
      const Vec3 direction = ApplyTransposed(toView, {0, 0, -1});
      double best = kNone, rotorHit = kNone;
      int rotorColour = kKeep;
      Vec3 normal{};
      const Model::Part* hit = nullptr;
      for (const Model::Part& part : parts) {
        const Vec3 o = Apply(part.axes, Diff(origin, part.centre)), d = Apply(part.axes, direction);
        Vec3 n{};
        double t = kNone;
        switch (part.kind) {
          case Model::Part::kEllipsoid: t = HitEllipsoid(o, d, part.size, n); break;
          case Model::Part::kBox: t = HitBox(o, d, part.size, n); break;
          case Model::Part::kCylinder: t = HitCylinder(o, d, part.size.x, part.size.y, n); break;
          // Each break here leaves t at kNone, so a disc never becomes the solid hit. The nearest
          // disc wins even where its pattern is kKeep.
          case Model::Part::kDisc: {
            if (std::fabs(d.y) < 1e-9) break;
            const double td = -o.y / d.y;
            const double hx = o.x + td * d.x, hz = o.z + td * d.z;
            const double r = std::sqrt(hx * hx + hz * hz);
            if (td < 0 || r > part.size.x || td >= rotorHit) break;
            const double angle = std::atan2(hz, hx);
            bool blade = false;
            for (int b = 0; b < part.blades; ++b) {
              const double a = part.phase + 2 * M_PI * b / part.blades;
              // The remainder wraps the angle to the nearest way round, and times r it becomes an
              // arc length, so a blade keeps its width of about 1.8 units from root to tip.
              const double off = std::fabs(std::remainder(angle - a, 2 * M_PI)) * r;
              blade |= off < 0.9 && r > part.size.x * 0.08;
            }
            const bool rim = r > part.size.x - 1.2;
            rotorHit = td;
            rotorColour = blade ? kDarkGrey
                                : (DitherBit(px, py, rim ? 6 : 3) ? (rim ? kDarkGrey : kLightGrey) : kKeep);
            break;
          }
        }
        if (t < best) {
          best = t;
          hit = &part;
          normal = ApplyTransposed(part.axes, n);
        }
      }
      const std::size_t i = static_cast<std::size_t>(py - y1) * w + (px - x1);
      if (hit != nullptr) {
        const Vec3 nv = Normalised(Apply(toView, normal));
        const double lit = 0.5 + 0.7 * std::max(0.0, Dot(nv, light));
        depth[i] = best;
        // The highlight needs a normal within about 22 degrees of half; smooth shading starts at
        // scale 3.
        colour[i] = Shade(hit->material, lit, Dot(nv, half) > 0.93, view.scale >= 3, c.X(px), c.Y(py));
      }
      if (rotorHit < best) rotor[i] = rotorColour;
    }
  }

  // The outline: on the silhouette, and on the far side where one part stands in front of
  // another.
  auto at = [&](int x, int y) { return depth[static_cast<std::size_t>(y) * w + x]; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double d = at(x, y);
      if (d == kNone) continue;
      bool edge = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        // Outside the rectangle counts as empty, so a model cut off there is outlined along the
        // cut. Otherwise the line falls on the farther pixel: depth 1000 beside 996 turns black,
        // beside 998 it does not.
        const double n = nx < 0 || ny < 0 || nx >= w || ny >= h ? kNone : at(nx, ny);
        edge |= n == kNone || n < d - 3.0;
      }
      if (edge) colour[static_cast<std::size_t>(y) * w + x] = kBlack;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      c.Pixel(x1 + x, y1 + y, colour[i]);
      // The rotor goes on last, to cover solids and their outlines where it passes in front.
      c.Pixel(x1 + x, y1 + y, rotor[i]);
    }
  }
}

}  // namespace art
