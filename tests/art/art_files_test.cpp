// The built picture and sprite files, read from the game directory as the game reads them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

namespace {

// A file that cannot be opened gives an empty vector, not an exception, so the size test reports
// it as 0 bytes.
std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(KELVO_GAME_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileSize {
  const char* name;
  // The sizes match four bit planes of whole-byte rows plus 6 bytes: 30×30 gives 4 × 4 × 30 + 6 =
  // 486, and 60×60 gives 8 × 4 × 60 + 6 = 1926.
  std::size_t bytes;
};

// Every file the game reads, with the size of its kind's image block.
constexpr std::array<FileSize, 34> kFiles = {{
    {"svyb.oso", 1926},     {"svybv.oso", 1926},    {"mvyb.omo", 486},      {"mvybv.omo", 486},
    {"ustank.omo", 486},    {"apache.omo", 486},    {"apache.oso", 1926},   {"apacstr.oso", 1926},
    {"B521.ods", 10566},    {"B522.ods", 10566},    {"b523.ods", 10566},    {"irtank.omo", 486},
    {"mi24.omo", 486},      {"mi24.oso", 1926},     {"Mi24st.oso", 1926},   {"bagdad1.ods", 10566},
    {"bagdad2.ods", 10566}, {"ck.omo", 486},        {"sedacka.omo", 486},   {"bralov.oso", 1926},
    {"tarnok.oso", 1926},   {"mrtvola.oso", 1926},  {"granat.omo", 486},    {"irintro.ouu", 60486},
    {"Irak1.oud", 35206},   {"Irak2.oud", 35206},   {"ir10tank.ouu", 60486}, {"usaintro.ouu", 60486},
    {"apaczs.ouu", 60486},  {"USA1.oud", 35206},    {"Bagdad3.oud", 35206}, {"usa2.oud", 35206},
    {"vrak.ouu", 60486},    {"dmintro.ouu", 60486},
}};

TEST(ArtFiles, EveryFileHasItsKindsExactSize) {
  for (const FileSize& file : kFiles) {
    EXPECT_EQ(ReadFile(file.name).size(), file.bytes) << file.name;
  }
}

TEST(ArtFiles, NoTwoFilesAreTheSame) {
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    const auto a = ReadFile(kFiles[i].name);
    // Stopping below i compares each pair once and never a file with itself.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(a, ReadFile(kFiles[j].name)) << kFiles[i].name << " and " << kFiles[j].name;
    }
  }
}

TEST(ArtFiles, ReadmeListsEveryFile) {
  const auto bytes = ReadFile("README.TXT");
  const std::string text(bytes.begin(), bytes.end());
  // The search is case-sensitive, so the readme must spell each name as the table does, such as
  // "Irak1.oud" but "usa2.oud".
  for (const FileSize& file : kFiles) EXPECT_NE(text.find(file.name), std::string::npos) << file.name;
  EXPECT_NE(text.find("EGAVGA.BGI"), std::string::npos);
}

// A fresh machine in graphics mode, started with the game directory's own driver file.
class ArtOnScreen : public ::testing::Test {
 protected:
  // The fatal check at the end keeps a test's body from running without graphics mode, where its
  // pixel reads would mean nothing.
  void SetUp() override {
    platform::MachineConfig config;
    config.host = &host_;
    config.gameDir = KELVO_GAME_DIR;
    platform::StartRun(config);
    int driver = gfx::kDetect, mode = 0;
    gfx::InitGraph(driver, mode, "");
    ASSERT_EQ(gfx::GraphResult(), gfx::kGrOk);
  }

  static void Put(const std::string& name, int x, int y) {
    const auto block = ReadFile(name);
    // A failure here leaves only Put; the calling test is marked failed but goes on with the
    // picture not drawn.
    ASSERT_FALSE(block.empty()) << name;
    gfx::PutImage(x, y, block.data(), gfx::kCopyPut);
  }

  // Both corners are included, so a sky down to 259 meets a ground from 260 without a gap.
  static void Sky(int x1, int y1, int x2, int y2) {
    gfx::SetFillStyle(gfx::kSolidFill, 3);
    gfx::Bar(x1, y1, x2, y2);
  }
  static void Ground(int x1, int y1, int x2, int y2) {
    // The ground is a pattern, not a flat colour, so a sprite's edge matches it only where both
    // are in the same phase.
    gfx::SetFillStyle(gfx::kInterleaveFill, 14);
    gfx::Bar(x1, y1, x2, y2);
  }

  // A member, so that the machine's host lives as long as the test that draws on it.
  platform::VirtualHost host_;
};

// Only the left top corner: Colours adds a 10×10 extent, while Placed takes the side from its own
// `size`.
struct Square {
  int x, y;
};

// Colour counts over a 10×10 hit square.
std::array<int, 16> Colours(Square s) {
  // The 16 counts add up to 100, so the limits in the tests below read as percentages.
  std::array<int, 16> count{};
  for (int y = s.y; y < s.y + 10; ++y) {
    for (int x = s.x; x < s.x + 10; ++x) ++count[gfx::GetPixel(x, y)];
  }
  return count;
}

TEST_F(ArtOnScreen, TheBombersEnginesFillTheirHitSquares) {
  Sky(0, 0, 639, 259);
  Put("B522.ods", 120, 190);
  // The squares form four pairs 8 pixels apart, so the two of a pair share two columns: 184..193
  // and 192..201 together cover 184..201.
  for (const Square s : {Square{184, 222}, {192, 222}, {227, 222}, {235, 222}, {332, 222}, {340, 222},
                         {373, 222}, {381, 222}}) {
    const auto count = Colours(s);
    // Copy mode covers the painted sky, so any colour 3 found here belongs to the picture itself.
    EXPECT_EQ(count[3], 0) << "sky in the square at " << s.x << "," << s.y;
    EXPECT_GE(count[0] + count[8], 40) << "the intake at " << s.x << "," << s.y;
  }
}

TEST_F(ArtOnScreen, ASniperLooksOutOfEachHitSquare) {
  Sky(0, 0, 639, 259);
  Ground(0, 260, 639, 479);
  // The picture covers rows 208 to 267 and so crosses the horizon at 260, as does the hit square
  // at 279,256 with its rows 256 to 265.
  Put("bagdad2.ods", 120, 208);
  for (const Square s : {Square{176, 228}, {207, 239}, {241, 221}, {277, 233}, {279, 256}, {333, 238},
                         {401, 245}, {428, 252}}) {
    const auto count = Colours(s);
    // 3 and 14 are the colours that Sky and Ground paint with; not one pixel of either is allowed.
    EXPECT_EQ(count[3] + count[14], 0) << "sky, wall or sand in the square at " << s.x << "," << s.y;
    EXPECT_GE(count[0] + count[1], 35) << "the dark window at " << s.x << "," << s.y;
    EXPECT_GE(count[4] + count[6] + count[15], 12) << "the sniper at " << s.x << "," << s.y;
  }
}

TEST_F(ArtOnScreen, TheEjectLeverFillsItsRectangleInRed) {
  Put("usa2.oud", 0, 370);
  int red = 0, total = 0;
  // Both ends are included: 25 columns by 24 rows make 600 pixels.
  for (int y = 437; y <= 460; ++y) {
    for (int x = 42; x <= 66; ++x) {
      const int colour = gfx::GetPixel(x, y);
      red += colour == 4 || colour == 12;
      ++total;
    }
  }
  // At least nine tenths must be red, 540 of the 600; multiplying both sides avoids the rounding
  // of an integer division.
  EXPECT_GE(red * 10, total * 9);
}

// The game's instrument: its upper part above the panel, drawn before the cockpit picture.
void Instrument() {
  gfx::SetFillStyle(gfx::kSolidFill, 11);
  // The bar reaches row 380 although the panel starts at 370, which leaves 11 rows that the
  // instrument and the cockpit picture both hold.
  gfx::Bar(266, 345, 333, 380);
  gfx::SetColor(2);
  gfx::Circle(299, 371, 18);
  // The needle ends at row 366, above the panel, so the cockpit picture need not repeat any of it.
  gfx::Line(299, 347, 299, 366);
}

TEST_F(ArtOnScreen, TheCockpitCarriesOnTheInstrument) {
  Instrument();
  std::vector<int> expected;
  // Read before the picture is put, since copy mode then overwrites these rows. The strip is 68 by
  // 11 pixels, and each must come out the same or a seam would show at row 370.
  for (int y = 370; y <= 380; ++y) {
    for (int x = 266; x <= 333; ++x) expected.push_back(gfx::GetPixel(x, y));
  }
  Put("USA1.oud", 0, 370);
  std::vector<int> shown;
  for (int y = 370; y <= 380; ++y) {
    for (int x = 266; x <= 333; ++x) shown.push_back(gfx::GetPixel(x, y));
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(ArtOnScreen, TheShotgunsBarrelRisesToTheLineAboveTheForeground) {
  Put("Irak1.oud", 0, 370);
  // Row 370 is the picture's top row. The barrel must fill columns 287 to 291 there; 285 and 293
  // must differ, while 286 and 292 are left open.
  for (int x = 287; x <= 291; ++x) EXPECT_EQ(gfx::GetPixel(x, 370), 7) << x;
  EXPECT_NE(gfx::GetPixel(285, 370), 7);
  EXPECT_NE(gfx::GetPixel(293, 370), 7);
}

// Sprites are put in copy mode: each carries the background of every place the game puts it,
// so that its edge never shows. `paint` draws that background as the game does.
struct Placed {
  const char* name;
  // The side of the square sprite in pixels; it must fit the file, as the edge samples are taken
  // from it.
  int size;
  std::vector<Square> places;
  std::function<void()> paint;
};

// Paints the background, samples it along the sprite's outline, puts the sprite and samples again:
// equal samples mean that the outline cannot be seen. The inside of the sprite is not compared.
TEST_F(ArtOnScreen, SpritesCarryTheBackgroundOfEveryPlaceTheyArePut) {
  // Sky and ground each fill the whole screen here, so a place can be tested without regard to the
  // horizon.
  const auto sky = [] { Sky(0, 0, 639, 479); };
  const auto ground = [] { Ground(0, 0, 639, 479); };
  const auto battlefield = [] {
    Sky(0, 0, 639, 259);
    Ground(0, 260, 639, 479);
  };
  const auto duel = [] {
    // The horizon lies at 400, so a 60-pixel sprite at Y = 345 covers rows 345 to 404 and must
    // carry ground in its last five rows.
    Sky(0, 0, 639, 399);
    Ground(0, 400, 639, 479);
  };
  // Tanks start at X = 60 + 4r, Y = 260, and move 4 across and 6 down.
  const std::vector<Square> tankPlaces = {{60, 266}, {64, 272}, {536, 338}, {380, 302}, {100, 290}};
  // As with the tanks, each X is a multiple of 4 and each Y is even. A sprite holds one fixed copy
  // of the ground pattern, so a new place has to keep that phase.
  const std::vector<Square> bigBlastPlaces = {{84, 270}, {88, 292}, {476, 298}, {152, 326}, {392, 326}};
  const std::vector<Square> inTheSky = {{120, 203}, {251, 150}, {333, 47}};
  const std::vector<Placed> sprites = {
      {"ustank.omo", 30, tankPlaces, ground},      {"irtank.omo", 30, tankPlaces, ground},
      {"mvyb.omo", 30, tankPlaces, ground},        {"svyb.oso", 60, bigBlastPlaces, ground},
      {"apache.omo", 30, inTheSky, sky},           {"mi24.omo", 30, inTheSky, sky},
      {"apache.oso", 60, inTheSky, sky},           {"apacstr.oso", 60, inTheSky, sky},
      {"mi24.oso", 60, inTheSky, sky},             {"Mi24st.oso", 60, inTheSky, sky},
      {"mvybv.omo", 30, inTheSky, sky},            {"svybv.oso", 60, inTheSky, sky},
      {"ck.omo", 30, inTheSky, sky},               {"sedacka.omo", 30, inTheSky, sky},
      {"granat.omo", 30, inTheSky, sky},           {"tarnok.oso", 60, {{6, 345}}, duel},
      {"bralov.oso", 60, {{578, 345}}, duel},      {"mrtvola.oso", 60, {{6, 345}, {578, 345}}, duel},
  };
  for (const Placed& sprite : sprites) {
    for (const Square at : sprite.places) {
      // Painted anew for each place, so that the sprite put before cannot get into the samples.
      sprite.paint();
      std::vector<int> before;
      // Each step samples the top, bottom, left and right edges, so a 30-pixel sprite gives 120
      // samples, with its corners counted twice.
      for (int i = 0; i < sprite.size; ++i) {
        before.push_back(gfx::GetPixel(at.x + i, at.y));
        before.push_back(gfx::GetPixel(at.x + i, at.y + sprite.size - 1));
        before.push_back(gfx::GetPixel(at.x, at.y + i));
        before.push_back(gfx::GetPixel(at.x + sprite.size - 1, at.y + i));
      }
      Put(sprite.name, at.x, at.y);
      std::vector<int> after;
      for (int i = 0; i < sprite.size; ++i) {
        after.push_back(gfx::GetPixel(at.x + i, at.y));
        after.push_back(gfx::GetPixel(at.x + i, at.y + sprite.size - 1));
        after.push_back(gfx::GetPixel(at.x, at.y + i));
        after.push_back(gfx::GetPixel(at.x + sprite.size - 1, at.y + i));
      }
      EXPECT_EQ(after, before) << sprite.name << " at " << at.x << "," << at.y;
    }
  }
  // The wide pictures over the battlefield.
  for (const auto& [name, y] : {std::pair{"B521.ods", 190}, {"B522.ods", 190}, {"b523.ods", 190},
                                {"bagdad1.ods", 208}, {"bagdad2.ods", 208}}) {
    // Pictures at 190 end at row 249, all in the sky; those at 208 end at row 267, so their sides
    // must change from sky to ground at 260.
    battlefield();
    std::vector<int> before, after;
    // The pictures are 350 pixels wide, columns 120 to 469. The top row and both sides are
    // compared, the bottom row is not.
    for (int x = 120; x < 470; ++x) before.push_back(gfx::GetPixel(x, y));
    for (int r = y; r < y + 60; ++r) {
      before.push_back(gfx::GetPixel(120, r));
      before.push_back(gfx::GetPixel(469, r));
    }
    Put(name, 120, y);
    for (int x = 120; x < 470; ++x) after.push_back(gfx::GetPixel(x, y));
    for (int r = y; r < y + 60; ++r) {
      after.push_back(gfx::GetPixel(120, r));
      after.push_back(gfx::GetPixel(469, r));
    }
    EXPECT_EQ(after, before) << name;
  }
}

}  // namespace
