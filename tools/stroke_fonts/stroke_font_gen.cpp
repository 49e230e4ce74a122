// Builds the two stroked fonts of the graphics screen in code page 852 order and writes them as
// a C++ file defining platform::kSansStrokes (font 3) and platform::kBoldStrokes (font 10):
// - the single-stroke sans-serif from a Hershey font (JHF), with the accented letters of the
//   code page composed from their base letters and accent strokes, since Hershey has ASCII only;
// - the bold font from a TrueType font through FreeType: each glyph's contours, curves cut into
//   straight pieces, kept as closed polylines, so that the letters are outlines a flood fill
//   can fill. The letters are narrowed to kBoldCondense of their width.
// Fails when a file cannot be read or a letter the game needs is missing.
//
// usage: stroke_font_gen <font.jhf> <font.ttf> <output.cpp>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "stroke_font_gen: %s\n", message.c_str());
  std::exit(1);
}

struct Vec {
  double x, y;
};
using Polyline = std::vector<Vec>;

// A glyph in font units: x from the pen position, y down from the font's top line.
struct Glyph {
  int advance = 0;
  std::vector<std::array<int, 4>> segments;
};

struct Font {
  int height = 0, descent = 0, capHeight = 0;
  std::array<Glyph, 256> glyphs;
};

int Round(double value) { return static_cast<int>(std::floor(value + 0.5)); }

void AddPolyline(Glyph& glyph, const Polyline& line, double scaleX, double scaleY) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    const std::array<int, 4> segment{Round(line[i - 1].x * scaleX), Round(line[i - 1].y * scaleY),
                                     Round(line[i].x * scaleX), Round(line[i].y * scaleY)};
    for (const int v : segment) {
      if (v < INT16_MIN || v > INT16_MAX) Fail("a stroke lies beyond 16-bit font units");
    }
    if (segment[0] == segment[2] && segment[1] == segment[3] && line.size() > 2) continue;
    glyph.segments.push_back(segment);
  }
}

// ---- The sans-serif font from Hershey's strokes ----

// Hershey coordinates: x from the glyph's centre, y down; capitals stand from -12 to the
// baseline at 9, the lower-case x-height is -5, descenders reach 16.
constexpr int kHersheyCapTop = -12;
constexpr int kHersheyBaseline = 9;
constexpr int kHersheyDescender = 16;
// Accents on capitals and tall letters reach up to here, which is the font's top line.
constexpr double kHersheyTopLine = -17;
// Font units per Hershey unit, fine enough for the small accents.
constexpr double kSansUnits = 4;

struct HersheyGlyph {
  int left = 0, right = 0;
  std::vector<Polyline> strokes;
};

// JHF: columns 1-5 a glyph number, 6-8 the number of coordinate pairs (the bounds counted),
// then the pairs as letters offset from 'R': first the left and right bounds, then the
// points, " R" lifting the pen. A glyph's pairs may run on over several lines.
std::vector<HersheyGlyph> ReadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot open " + path);
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() < 10) Fail(path + ": short glyph line");
    const int pairs = std::atoi(line.substr(5, 3).c_str());
    std::string data = line.substr(8);
    std::string more;
    while (static_cast<int>(data.size()) < 2 * pairs && std::getline(in, more)) {
      if (!more.empty() && more.back() == '\r') more.pop_back();
      data += more;
    }
    if (pairs < 1 || static_cast<int>(data.size()) < 2 * pairs) Fail(path + ": glyph cut short");
    HersheyGlyph glyph;
    glyph.left = data[0] - 'R';
    glyph.right = data[1] - 'R';
    Polyline stroke;
    for (int i = 1; i < pairs; ++i) {
      const char cx = data[2 * i], cy = data[2 * i + 1];
      if (cx == ' ' && cy == 'R') {
        if (!stroke.empty()) glyph.strokes.push_back(stroke);
        stroke.clear();
        continue;
      }
      stroke.push_back({double(cx - 'R'), double(cy - 'R')});
    }
    if (!stroke.empty()) glyph.strokes.push_back(stroke);
    glyphs.push_back(glyph);
  }
  return glyphs;
}

enum class Mark {
  kNone, kAcute, kCaron, kCaronBeside, kRing, kDiaeresis, kCircumflex, kDoubleAcute, kDotAbove,
  kBreve, kCedilla, kOgonek, kSlash, kBar
};

struct Composed {
  char32_t ch;
  char base;
  Mark mark;
};

// Every letter of code page 852 that is an ASCII letter with a mark.
constexpr Composed kComposed[] = {
    {0x00A0, ' ', Mark::kNone},
    {0x00C1, 'A', Mark::kAcute},       {0x00E1, 'a', Mark::kAcute},
    {0x00C2, 'A', Mark::kCircumflex},  {0x00E2, 'a', Mark::kCircumflex},
    {0x00C4, 'A', Mark::kDiaeresis},   {0x00E4, 'a', Mark::kDiaeresis},
    {0x0102, 'A', Mark::kBreve},       {0x0103, 'a', Mark::kBreve},
    {0x0104, 'A', Mark::kOgonek},      {0x0105, 'a', Mark::kOgonek},
    {0x0106, 'C', Mark::kAcute},       {0x0107, 'c', Mark::kAcute},
    {0x00C7, 'C', Mark::kCedilla},     {0x00E7, 'c', Mark::kCedilla},
    {0x010C, 'C', Mark::kCaron},       {0x010D, 'c', Mark::kCaron},
    {0x010E, 'D', Mark::kCaron},       {0x010F, 'd', Mark::kCaronBeside},
    {0x0110, 'D', Mark::kBar},         {0x0111, 'd', Mark::kBar},
    {0x00C9, 'E', Mark::kAcute},       {0x00E9, 'e', Mark::kAcute},
    {0x00CB, 'E', Mark::kDiaeresis},   {0x00EB, 'e', Mark::kDiaeresis},
    {0x011A, 'E', Mark::kCaron},       {0x011B, 'e', Mark::kCaron},
    {0x0118, 'E', Mark::kOgonek},      {0x0119, 'e', Mark::kOgonek},
    {0x00CD, 'I', Mark::kAcute},       {0x00ED, 'i', Mark::kAcute},
    {0x00CE, 'I', Mark::kCircumflex},  {0x00EE, 'i', Mark::kCircumflex},
    {0x0139, 'L', Mark::kAcute},       {0x013A, 'l', Mark::kAcute},
    {0x013D, 'L', Mark::kCaronBeside}, {0x013E, 'l', Mark::kCaronBeside},
    {0x0141, 'L', Mark::kSlash},       {0x0142, 'l', Mark::kSlash},
    {0x0143, 'N', Mark::kAcute},       {0x0144, 'n', Mark::kAcute},
    {0x0147, 'N', Mark::kCaron},       {0x0148, 'n', Mark::kCaron},
    {0x00D3, 'O', Mark::kAcute},       {0x00F3, 'o', Mark::kAcute},
    {0x00D4, 'O', Mark::kCircumflex},  {0x00F4, 'o', Mark::kCircumflex},
    {0x00D6, 'O', Mark::kDiaeresis},   {0x00F6, 'o', Mark::kDiaeresis},
    {0x0150, 'O', Mark::kDoubleAcute}, {0x0151, 'o', Mark::kDoubleAcute},
    {0x0154, 'R', Mark::kAcute},       {0x0155, 'r', Mark::kAcute},
    {0x0158, 'R', Mark::kCaron},       {0x0159, 'r', Mark::kCaron},
    {0x015A, 'S', Mark::kAcute},       {0x015B, 's', Mark::kAcute},
    {0x015E, 'S', Mark::kCedilla},     {0x015F, 's', Mark::kCedilla},
    {0x0160, 'S', Mark::kCaron},       {0x0161, 's', Mark::kCaron},
    {0x0162, 'T', Mark::kCedilla},     {0x0163, 't', Mark::kCedilla},
    {0x0164, 'T', Mark::kCaron},       {0x0165, 't', Mark::kCaronBeside},
    {0x00DA, 'U', Mark::kAcute},       {0x00FA, 'u', Mark::kAcute},
    {0x00DC, 'U', Mark::kDiaeresis},   {0x00FC, 'u', Mark::kDiaeresis},
    {0x016E, 'U', Mark::kRing},        {0x016F, 'u', Mark::kRing},
    {0x0170, 'U', Mark::kDoubleAcute}, {0x0171, 'u', Mark::kDoubleAcute},
    {0x00DD, 'Y', Mark::kAcute},       {0x00FD, 'y', Mark::kAcute},
    {0x0179, 'Z', Mark::kAcute},       {0x017A, 'z', Mark::kAcute},
    {0x017B, 'Z', Mark::kDotAbove},    {0x017C, 'z', Mark::kDotAbove},
    {0x017D, 'Z', Mark::kCaron},       {0x017E, 'z', Mark::kCaron},
};

struct Ink {
  double left = 1e9, right = -1e9, top = 1e9;
  Vec topmost{0, 0};  // the first highest point: the top of a tall letter's stem
};

Ink InkOf(const HersheyGlyph& glyph) {
  Ink ink;
  for (const Polyline& stroke : glyph.strokes) {
    for (const Vec& p : stroke) {
      ink.left = std::min(ink.left, p.x);
      ink.right = std::max(ink.right, p.x);
      if (p.y < ink.top) {
        ink.top = p.y;
        ink.topmost = p;
      }
    }
  }
  return ink;
}

Polyline Shifted(std::initializer_list<Vec> points, Vec by) {
  Polyline line;
  for (const Vec& p : points) line.push_back({p.x + by.x, p.y + by.y});
  return line;
}

// A dot like Hershey's own full stop: a small diamond.
Polyline Dot(Vec centre) {
  return Shifted({{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}}, centre);
}

// The strokes of `mark` on a letter with this ink. Marks above sit in one of two bands: over
// the x-height, or over capitals and ascenders; each band is 3.5 units high.
std::vector<Polyline> MarkStrokes(Mark mark, const Ink& ink, bool capital) {
  const bool tall = ink.top <= -10;
  const Vec above{(ink.left + ink.right) / 2, tall ? -13.5 : -8};  // the band's bottom centre
  const Vec below{(ink.left + ink.right) / 2, double(kHersheyBaseline)};
  switch (mark) {
    case Mark::kNone: return {};
    case Mark::kAcute: return {Shifted({{-1, 0}, {1.5, -3.5}}, above)};
    case Mark::kCaron: return {Shifted({{-2, -3.5}, {0, 0}, {2, -3.5}}, above)};
    case Mark::kCircumflex: return {Shifted({{-2, 0}, {0, -3.5}, {2, 0}}, above)};
    case Mark::kDoubleAcute:
      return {Shifted({{-2.5, 0}, {-0.5, -3.5}}, above), Shifted({{0.5, 0}, {2.5, -3.5}}, above)};
    case Mark::kDiaeresis:
      return {Dot({above.x - 2, above.y - 1.5}), Dot({above.x + 2, above.y - 1.5})};
    case Mark::kDotAbove: return {Dot({above.x, above.y - 1.5})};
    case Mark::kRing: {
      Polyline ring;
      for (int i = 0; i <= 8; ++i) {
        const double angle = i * std::acos(-1.0) / 4;
        ring.push_back({above.x + 1.75 * std::cos(angle), above.y - 1.75 + 1.75 * std::sin(angle)});
      }
      return {ring};
    }
    case Mark::kBreve:
      return {Shifted({{-2, -3.5}, {-1.5, -1.2}, {0, -0.4}, {1.5, -1.2}, {2, -3.5}}, above)};
    case Mark::kCedilla:
      return {Shifted({{0, 0}, {0, 1.5}, {1.2, 2}, {1.5, 3}, {0.8, 3.8}, {-0.8, 3.8}}, below)};
    case Mark::kOgonek:
      return {Shifted({{0, 0}, {-1.5, 1.5}, {-1.5, 3}, {-0.5, 3.8}, {1, 3.8}},
                      {ink.right - 0.5, double(kHersheyBaseline)})};
    // ď, ť, ľ, Ľ: the caron as a small tick beside the top of the stem.
    case Mark::kCaronBeside:
      return {Shifted({{2.5, 0}, {1.5, 3}}, ink.topmost)};
    case Mark::kSlash: return {Shifted({{-2.5, 0}, {2.5, -4}}, {ink.topmost.x, -2})};
    case Mark::kBar:
      if (capital) return {Shifted({{-2, 0}, {4, 0}}, {ink.topmost.x, -1.5})};
      return {Shifted({{-3, 0}, {2, 0}}, {ink.topmost.x, -9})};
  }
  return {};
}

Glyph SansGlyph(const HersheyGlyph& source) {
  Glyph glyph;
  glyph.advance = Round((source.right - source.left) * kSansUnits);
  for (Polyline stroke : source.strokes) {
    for (Vec& p : stroke) p = {p.x - source.left, p.y - kHersheyTopLine};
    AddPolyline(glyph, stroke, kSansUnits, kSansUnits);
  }
  return glyph;
}

Font BuildSansFont(const std::string& path) {
  const std::vector<HersheyGlyph> ascii = ReadJhf(path);  // from the space on
  if (ascii.size() < 95) Fail(path + ": fewer than the 95 ASCII characters");
  Font font;
  font.height = Round((kHersheyBaseline - kHersheyTopLine) * kSansUnits);
  font.descent = Round((kHersheyDescender - kHersheyBaseline) * kSansUnits);
  font.capHeight = Round((kHersheyBaseline - kHersheyCapTop) * kSansUnits);
  for (int code = 32; code < 127; ++code) font.glyphs[code] = SansGlyph(ascii[code - 32]);

  for (const Composed& letter : kComposed) {
    const int code = platform::UnicodeToCp852(letter.ch);
    if (code < 128) Fail("code page 852 lacks a composed letter");
    HersheyGlyph glyph = ascii[letter.base - 32];
    // The i loses its dot under an accent.
    if (letter.base == 'i') {
      std::erase_if(glyph.strokes, [](const Polyline& stroke) {
        return std::all_of(stroke.begin(), stroke.end(), [](const Vec& p) { return p.y < -8; });
      });
    }
    const Ink ink = InkOf(glyph);
    const bool capital = letter.base >= 'A' && letter.base <= 'Z';
    for (const Polyline& stroke : MarkStrokes(letter.mark, ink, capital)) {
      glyph.strokes.push_back(stroke);
      for (const Vec& p : stroke) glyph.right = std::max(glyph.right, int(std::ceil(p.x + 1)));
    }
    font.glyphs[code] = SansGlyph(glyph);
  }
  return font;
}

// ---- The bold font from TrueType outlines ----

// The bold letters are narrowed to this part of their width: tall, condensed display letters.
constexpr double kBoldCondense = 0.72;
// Largest distance, in font units (2048 an em), of a straight piece from its curve.
constexpr double kFlatness = 3;

struct OutlineWalk {
  std::vector<Polyline> contours;
  Vec pen{0, 0};
};

Vec Of(const FT_Vector* v) { return {double(v->x), double(v->y)}; }

int PiecesFor(double bend) {
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(bend / (4 * kFlatness)))));
}

int MoveTo(const FT_Vector* to, void* user) {
  auto& walk = *static_cast<OutlineWalk*>(user);
  walk.pen = Of(to);
  walk.contours.push_back({walk.pen});
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto& walk = *static_cast<OutlineWalk*>(user);
  walk.pen = Of(to);
  walk.contours.back().push_back(walk.pen);
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& walk = *static_cast<OutlineWalk*>(user);
  const Vec p0 = walk.pen, p1 = Of(control), p2 = Of(to);
  const int pieces = PiecesFor(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y));
  for (int i = 1; i <= pieces; ++i) {
    const double t = double(i) / pieces, u = 1 - t;
    walk.contours.back().push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                    u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  walk.pen = p2;
  return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  auto& walk = *static_cast<OutlineWalk*>(user);
  const Vec p0 = walk.pen, p1 = Of(control1), p2 = Of(control2), p3 = Of(to);
  const double bend = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                               std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
  const int pieces = PiecesFor(1.5 * bend);
  for (int i = 1; i <= pieces; ++i) {
    const double t = double(i) / pieces, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    walk.contours.back().push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                    a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  walk.pen = p3;
  return 0;
}

Font BuildBoldFont(const std::string& path) {
  FT_Library library;
  if (FT_Init_FreeType(&library)) Fail("cannot start FreeType");
  FT_Face face;
  if (FT_New_Face(library, path.c_str(), 0, &face)) Fail("cannot open " + path);
  constexpr FT_Int32 kUnscaled = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

  // The top line is the font's ascender, which clears the accents on capitals.
  const double top = face->ascender;
  if (FT_Load_Char(face, 'H', kUnscaled)) Fail(path + ": no letter H");
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  Font font;
  font.height = Round(top);
  font.descent = Round(-double(face->descender));
  font.capHeight = static_cast<int>(box.yMax);

  const FT_Outline_Funcs walker{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  for (int code = 1; code < 256; ++code) {
    const FT_UInt index = FT_Get_Char_Index(face, platform::Cp852ToUnicode(std::uint8_t(code)));
    if (index == 0) continue;
    if (FT_Load_Glyph(face, index, kUnscaled)) Fail(path + ": cannot load a glyph");
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) continue;
    OutlineWalk walk;
    if (FT_Outline_Decompose(&face->glyph->outline, &walker, &walk)) Fail(path + ": bad outline");
    Glyph& glyph = font.glyphs[code];
    glyph.advance = Round(face->glyph->advance.x * kBoldCondense);
    // FreeType ends each contour with a piece back to its start: the outlines come closed.
    for (Polyline contour : walk.contours) {
      for (Vec& p : contour) p.y = top - p.y;
      AddPolyline(glyph, contour, kBoldCondense, 1);
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return font;
}

// ---- Output ----

void WriteFont(std::ostringstream& out, const Font& font, const std::string& name) {
  out << "const StrokeSegment k" << name << "Segments[] = {\n";
  for (const Glyph& glyph : font.glyphs) {
    for (const auto& s : glyph.segments) {
      out << "{" << s[0] << "," << s[1] << "," << s[2] << "," << s[3] << "},";
    }
    if (!glyph.segments.empty()) out << "\n";
  }
  out << "};\n\n}  // namespace\n\n";
  out << "const StrokeFont k" << name << "Strokes = {" << font.height << ", " << font.descent
      << ", " << font.capHeight << ", {\n";
  std::size_t at = 0;
  for (const Glyph& glyph : font.glyphs) {
    if (glyph.segments.empty()) {
      out << "  {" << glyph.advance << ", nullptr, 0},\n";
    } else {
      out << "  {" << glyph.advance << ", k" << name << "Segments + " << at << ", "
          << glyph.segments.size() << "},\n";
    }
    at += glyph.segments.size();
  }
  out << "}};\n\nnamespace {\n\n";
}

void Require(const Font& font, const std::string& name, std::string_view letters) {
  for (const char c : letters) {
    if (font.glyphs[static_cast<std::uint8_t>(c)].segments.empty()) {
      Fail(name + " has no strokes for '" + std::string(1, c) + "'");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) Fail("usage: stroke_font_gen <font.jhf> <font.ttf> <output.cpp>");
  const Font sans = BuildSansFont(argv[1]);
  const Font bold = BuildBoldFont(argv[2]);
  const std::string_view letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789(),.!?";
  Require(sans, "the sans-serif font", letters);
  Require(bold, "the bold font", letters);

  std::ostringstream out;
  out << "// Generated by stroke_font_gen from " << argv[1] << " and " << argv[2]
      << ". Do not edit.\n#include \"platform/stroke_fonts.h\"\n\nnamespace platform {\n"
      << "namespace {\n\n";
  WriteFont(out, sans, "Sans");
  WriteFont(out, bold, "Bold");
  out << "}  // namespace\n\n}  // namespace platform\n";

  std::ofstream file(argv[3], std::ios::binary);
  file << out.str();
  if (!file.flush()) Fail(std::string("cannot write ") + argv[3]);
  return 0;
}
