// Builds the game's two bitmap fonts in code page 852 order from Debian's console fonts
// (console-data): every code is looked up by its Unicode character in the fonts' Unicode
// tables; the few characters the fonts lack are drawn below. Writes a C++ file defining
// platform::kFont8x8 and platform::kFont8x16. Fails when any code is left without a glyph.
//
// usage: bitmap_font_gen <consolefonts dir> <consoletrans dir> <output.cpp>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

using Glyph = std::vector<std::uint8_t>;  // one byte per row, leftmost pixel in the high bit

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "bitmap_font_gen: %s\n", message.c_str());
  std::exit(1);
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02Xh", value);
  return text;
}

// The whole file, unpacked when it is gzip-compressed.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) Fail("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[8192];
  int got;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed) Fail("cannot read " + path);
  return data;
}

struct Font {
  std::string path;
  int height = 0;
  std::vector<Glyph> glyphs;
  std::vector<std::vector<char32_t>> names;  // per glyph, the characters it shows, best first
};

std::uint32_t Le32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
}

// PSF1: 2-byte magic, mode, height; 256 or 512 glyphs of 8 pixels' width; with a table of
// 16-bit characters, each glyph's list ended by FFFFh, sequences introduced by FFFEh.
void ParsePsf1(const std::vector<std::uint8_t>& data, Font& font) {
  const std::uint8_t mode = data[2];
  font.height = data[3];
  const std::size_t count = (mode & 0x01) ? 512 : 256;
  std::size_t at = 4;
  if (font.height == 0 || data.size() < at + count * font.height) Fail(font.path + ": glyphs cut short");
  for (std::size_t g = 0; g < count; ++g, at += font.height) {
    font.glyphs.emplace_back(data.begin() + at, data.begin() + at + font.height);
  }
  font.names.resize(count);
  if (!(mode & 0x06)) return;
  std::size_t glyph = 0;
  bool inSequence = false;
  for (; at + 1 < data.size() && glyph < count; at += 2) {
    const char32_t value = data[at] | data[at + 1] << 8;
    if (value == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (value == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      font.names[glyph].push_back(value);
    }
  }
}

// PSF2: a 32-byte little-endian header, glyphs of any width (only 8 will do), and a table of
// UTF-8 characters, each glyph's list ended by FFh, sequences introduced by FEh.
void ParsePsf2(const std::vector<std::uint8_t>& data, Font& font) {
  if (data.size() < 32) Fail(font.path + ": header cut short");
  const std::uint32_t headerSize = Le32(data, 8);
  const std::uint32_t flags = Le32(data, 12);
  const std::uint32_t count = Le32(data, 16);
  const std::uint32_t glyphSize = Le32(data, 20);
  const std::uint32_t height = Le32(data, 24);
  const std::uint32_t width = Le32(data, 28);
  if (width != 8) Fail(font.path + ": glyphs are " + std::to_string(width) + " pixels wide, not 8");
  if (height == 0 || glyphSize != height || count == 0 || count > 65536 ||
      data.size() < headerSize + std::size_t{count} * glyphSize) {
    Fail(font.path + ": header does not match the glyph data");
  }
  font.height = static_cast<int>(height);
  std::size_t at = headerSize;
  for (std::uint32_t g = 0; g < count; ++g, at += glyphSize) {
    font.glyphs.emplace_back(data.begin() + at, data.begin() + at + glyphSize);
  }
  font.names.resize(count);
  if (!(flags & 0x01)) return;
  std::size_t glyph = 0;
  bool inSequence = false;
  while (at < data.size() && glyph < count) {
    const std::uint8_t lead = data[at];
    if (lead == 0xFF) {
      ++glyph;
      inSequence = false;
      ++at;
      continue;
    }
    if (lead == 0xFE) {
      inSequence = true;
      ++at;
      continue;
    }
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > data.size()) Fail(font.path + ": malformed Unicode table");
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) value = value << 6 | (data[at + k] & 0x3F);
    if (!inSequence) font.names[glyph].push_back(value);
    at += length;
  }
}

Font ReadFont(const std::string& path) {
  Font font;
  font.path = path;
  const std::vector<std::uint8_t> data = ReadFile(path);
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
    ParsePsf1(data, font);
  } else if (data.size() >= 4 && Le32(data, 0) == 0x864AB572) {
    ParsePsf2(data, font);
  } else {
    Fail(path + ": not a PSF font");
  }
  return font;
}

// A console screen font map: lines "0xNN U+XXXX U+YYYY ...", comments after '#'.
std::vector<std::vector<char32_t>> ReadScreenMap(const std::string& path, std::size_t glyphs) {
  const std::vector<std::uint8_t> data = ReadFile(path);
  std::istringstream text(std::string(data.begin(), data.end()));
  std::vector<std::vector<char32_t>> names(glyphs);
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    char* end = nullptr;
    const unsigned long glyph = std::strtoul(word.c_str(), &end, 0);
    if (*end != '\0' || glyph >= glyphs) Fail(path + ":" + std::to_string(number) + ": bad glyph " + word);
    while (words >> word) {
      if (word.size() < 3 || word.compare(0, 2, "U+") != 0) {
        Fail(path + ":" + std::to_string(number) + ": bad character " + word);
      }
      names[glyph].push_back(static_cast<char32_t>(std::strtoul(word.c_str() + 2, nullptr, 16)));
    }
  }
  return names;
}

// Where glyphs come from: a font, the names of its glyphs, and the glyphs whose names hold.
struct Source {
  const Font* font;
  std::vector<std::vector<char32_t>> names;
  std::size_t first;
  std::size_t last;
};

// The characters the console fonts lack, drawn in their style; both sizes of each.
struct DrawnGlyph {
  std::uint8_t code;
  std::vector<std::string> rows8;
  std::vector<std::string> rows16;
};

const std::vector<DrawnGlyph> kDrawnGlyphs = {
    {0x14,  // ¶
     {".######.", "####.##.", "####.##.", ".###.##.", "..##.##.", "..##.##.", "..##.##.", "........"},
     {"........", "........", ".######.", "####.##.", "####.##.", "####.##.", ".###.##.", "..##.##.",
      "..##.##.", "..##.##.", "..##.##.", "..##.##.", "........", "........", "........", "........"}},
    {0xAA,  // ¬
     {"........", "........", "........", "#######.", ".....##.", ".....##.", "........", "........"},
     {"........", "........", "........", "........", "........", "........", "........", "#######.",
      ".....##.", ".....##.", ".....##.", "........", "........", "........", "........", "........"}},
    {0xAE,  // «
     {"........", "........", "..##.##.", ".##.##..", "##.##...", ".##.##..", "..##.##.", "........"},
     {"........", "........", "........", "........", "........", "........", "..##.##.", ".##.##..",
      "##.##...", ".##.##..", "..##.##.", "........", "........", "........", "........", "........"}},
    {0xAF,  // »
     {"........", "........", "##.##...", ".##.##..", "..##.##.", ".##.##..", "##.##...", "........"},
     {"........", "........", "........", "........", "........", "........", "##.##...", ".##.##..",
      "..##.##.", ".##.##..", "##.##...", "........", "........", "........", "........", "........"}},
    {0xB0,  // ░
     {"...#...#", ".#...#..", "...#...#", ".#...#..", "...#...#", ".#...#..", "...#...#", ".#...#.."},
     {"...#...#", ".#...#..", "...#...#", ".#...#..", "...#...#", ".#...#..", "...#...#", ".#...#..",
      "...#...#", ".#...#..", "...#...#", ".#...#..", "...#...#", ".#...#..", "...#...#", ".#...#.."}},
    {0xB1,  // ▒
     {".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#."},
     {".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
      ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#."}},
    {0xB2,  // ▓
     {"##.###.#", ".###.###", "##.###.#", ".###.###", "##.###.#", ".###.###", "##.###.#", ".###.###"},
     {"##.###.#", ".###.###", "##.###.#", ".###.###", "##.###.#", ".###.###", "##.###.#", ".###.###",
      "##.###.#", ".###.###", "##.###.#", ".###.###", "##.###.#", ".###.###", "##.###.#", ".###.###"}},
    {0xDB,  // █
     {"########", "########", "########", "########", "########", "########", "########", "########"},
     {"########", "########", "########", "########", "########", "########", "########", "########",
      "########", "########", "########", "########", "########", "########", "########", "########"}},
    {0xDC,  // ▄
     {"........", "........", "........", "........", "########", "########", "########", "########"},
     {"........", "........", "........", "........", "........", "........", "........", "........",
      "########", "########", "########", "########", "########", "########", "########", "########"}},
    {0xDF,  // ▀
     {"########", "########", "########", "########", "........", "........", "........", "........"},
     {"########", "########", "########", "########", "########", "########", "########", "########",
      "........", "........", "........", "........", "........", "........", "........", "........"}},
    {0xFE,  // ■
     {"........", "........", "..####..", "..####..", "..####..", "..####..", "........", "........"},
     {"........", "........", "........", "........", ".#####..", ".#####..", ".#####..", ".#####..",
      ".#####..", ".#####..", ".#####..", "........", "........", "........", "........", "........"}},
};

Glyph FromRows(const std::vector<std::string>& rows, int height, std::uint8_t code) {
  if (static_cast<int>(rows.size()) != height) Fail("drawn glyph " + Hex(code) + " has the wrong height");
  Glyph glyph;
  for (const std::string& row : rows) {
    if (row.size() != 8 || row.find_first_not_of("#.") != std::string::npos) {
      Fail("drawn glyph " + Hex(code) + ": bad row \"" + row + "\"");
    }
    std::uint8_t bits = 0;
    for (int x = 0; x < 8; ++x) bits |= (row[x] == '#') << (7 - x);
    glyph.push_back(bits);
  }
  return glyph;
}

bool IsBlankCode(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

bool IsEmpty(const Glyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

// The glyph of each code page 852 code a source can show. A glyph that two codes would share
// shows only the character it names first; the table also names it for look-alikes.
std::map<int, std::size_t> FindGlyphs(const Source& source) {
  std::map<int, std::size_t> found;
  std::map<std::size_t, std::vector<int>> users;
  for (int code = 0; code < 256; ++code) {
    const char32_t ch = platform::Cp852ToUnicode(static_cast<std::uint8_t>(code));
    for (std::size_t g = source.first; g <= source.last && g < source.names.size(); ++g) {
      const auto& names = source.names[g];
      if (std::find(names.begin(), names.end(), ch) != names.end()) {
        found[code] = g;
        users[g].push_back(code);
        break;
      }
    }
  }
  for (const auto& [glyph, codes] : users) {
    const auto& names = source.names[glyph];
    auto rank = [&](int code) {
      const char32_t ch = platform::Cp852ToUnicode(static_cast<std::uint8_t>(code));
      return std::find(names.begin(), names.end(), ch) - names.begin();
    };
    const auto best = rank(*std::min_element(codes.begin(), codes.end(),
                                             [&](int a, int b) { return rank(a) < rank(b); }));
    for (int code : codes) {
      if (rank(code) != best) found.erase(code);
    }
  }
  return found;
}

std::vector<Glyph> BuildFont(const std::vector<Source>& sources, int height, const char* name) {
  std::vector<std::optional<Glyph>> glyphs(256);
  for (int code = 0; code < 256; ++code) {
    if (IsBlankCode(code)) glyphs[code] = Glyph(height, 0);
  }
  for (const Source& source : sources) {
    if (source.font->height != height) {
      Fail(source.font->path + ": glyphs are " + std::to_string(source.font->height) + " rows high, not " +
           std::to_string(height));
    }
    // A glyph left empty in the font (its ¶ is one) counts as missing.
    for (const auto& [code, g] : FindGlyphs(source)) {
      if (!glyphs[code] && !IsEmpty(source.font->glyphs[g])) glyphs[code] = source.font->glyphs[g];
    }
  }
  for (const DrawnGlyph& drawn : kDrawnGlyphs) {
    const Glyph glyph = FromRows(height == 8 ? drawn.rows8 : drawn.rows16, height, drawn.code);
    if (glyphs[drawn.code]) {
      std::fprintf(stderr, "bitmap_font_gen: note: the %s font now has %s itself; its drawing is unused\n", name,
                   Hex(drawn.code).c_str());
    } else {
      glyphs[drawn.code] = glyph;
    }
  }
  std::string missing;
  std::vector<Glyph> result;
  for (int code = 0; code < 256; ++code) {
    if (!glyphs[code] || (IsEmpty(*glyphs[code]) && !IsBlankCode(code))) {
      char ch[16];
      std::snprintf(ch, sizeof ch, "U+%04X", static_cast<unsigned>(platform::Cp852ToUnicode(code)));
      missing += " " + Hex(code) + " (" + ch + ")";
    }
    result.push_back(glyphs[code].value_or(Glyph(height, 0)));
  }
  if (!missing.empty()) Fail(std::string("no glyph in the ") + name + " font for" + missing);
  return result;
}

void WriteTable(std::ostream& out, const char* name, const std::vector<Glyph>& glyphs) {
  const std::size_t height = glyphs[0].size();
  out << "const std::uint8_t " << name << "[256][" << height << "] = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (std::size_t row = 0; row < height; ++row) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", glyphs[code][row]);
      out << (row ? ", " : "") << byte;
    }
    out << "},  // " << Hex(code);
    // Invisible characters get no comment, nor does the backslash, which would continue it.
    if (code != 0x00 && code != 0x20 && code != '\\' && code != 0xAD && code != 0xFF) {
      out << ' ' << platform::Cp852GlyphsToUtf8(std::string(1, static_cast<char>(code)));
    }
    out << '\n';
  }
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) Fail("usage: bitmap_font_gen <consolefonts dir> <consoletrans dir> <output.cpp>");
  const std::string fonts = argv[1];
  const std::string maps = argv[2];

  // 8×8. lat2u-08's glyphs stand in lat2-08's order (box drawing at 80h–9Fh, ISO 8859-2 from
  // A0h), but the file carries lat2u-16's table; lat2-g.sfm names that order from 20h up. Its
  // glyphs below 20h are not the PC symbols, which come from iso02.f08 instead.
  const Font lat2u08 = ReadFont(fonts + "/lat2u-08.psf.gz");
  const Font iso02f08 = ReadFont(fonts + "/iso02.f08.psf.gz");
  Source latin8{&lat2u08, ReadScreenMap(maps + "/lat2-g.sfm.gz", lat2u08.glyphs.size()), 0x20, 0xFF};
  Source symbols8{&iso02f08, iso02f08.names, 0x00, 0x1F};

  // 8×16: lat2u-16 and its own table.
  const Font lat2u16 = ReadFont(fonts + "/lat2u-16.psf.gz");
  Source latin16{&lat2u16, lat2u16.names, 0x00, lat2u16.glyphs.size() - 1};

  // Both tables call the glyph of Ń "Ł", which has its own glyph as well.
  latin8.names[0xD1] = {U'\u0143'};
  latin16.names[0x91] = {U'\u0143'};

  const std::vector<Glyph> font8 = BuildFont({latin8, symbols8}, 8, "8x8");
  const std::vector<Glyph> font16 = BuildFont({latin16}, 16, "8x16");

  std::ostringstream out;
  out << "// Generated by bitmap_font_gen from Debian's console fonts; not to be edited.\n"
         "#include \"platform/bitmap_fonts.h\"\n\n"
         "namespace platform {\n\n";
  WriteTable(out, "kFont8x8", font8);
  WriteTable(out, "kFont8x16", font16);
  out << "}  // namespace platform\n";
  std::ofstream file(argv[3], std::ios::binary);
  file << out.str();
  file.close();
  if (!file) Fail(std::string("cannot write ") + argv[3]);
  return 0;
}
