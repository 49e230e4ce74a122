// The title's outlined words and their flood fills, played through a whole run: "Kelvo" in
// light cyan filled black and "2003" in blue filled red, each fill inside its letters and
// nothing else of the picture changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/virtual/virtual_host.h"
#include "tests/shell/game_run.h"

namespace {

using TitleTest = GameRun;
using Pixels = std::array<std::uint8_t, gfx::kWidth * gfx::kHeight>;

// The menu is up and waiting by then.
constexpr std::uint64_t kMenuMs = 11000;

struct Word {
  const char* text;
  int x, y;
  std::vector<gfx::Point> seeds;
};

const Word kKelvo = {"Kelvo", 5, 33, {{22, 80}, {94, 85}, {143, 60}, {203, 87}, {251, 86}}};
const Word kYear = {"2003", 180, 276, {{196, 366}, {282, 331}, {348, 330}, {405, 327}}};

// A word's outline and the area 4-connected to each seed inside it, taken on a blank screen of
// a fresh machine: outline[i], and the index of the seed whose area holds pixel i (-1 none).
struct Shape {
  std::vector<bool> outline;
  std::vector<int> area;
};

int Index(int x, int y) { return y * gfx::kWidth + x; }

Shape Measure(const Word& word, const std::string& driverDir) {
  platform::VirtualHost host;
  platform::MachineConfig config;
  config.host = &host;
  platform::StartRun(config);
  int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
  gfx::InitGraph(driver, mode, driverDir);
  gfx::SetTextStyle(gfx::kBoldFont, gfx::kHorizontalDir, 7);
  gfx::SetColor(1);
  gfx::OutTextXY(word.x, word.y, word.text);
  const Pixels& screen = platform::CurrentDisplay().pixels;
  Shape shape{std::vector<bool>(screen.size()), std::vector<int>(screen.size(), -1)};
  for (std::size_t i = 0; i < screen.size(); ++i) shape.outline[i] = screen[i] == 1;
  for (int s = 0; s < static_cast<int>(word.seeds.size()); ++s) {
    std::deque<gfx::Point> open{word.seeds[s]};
    while (!open.empty()) {
      const gfx::Point p = open.front();
      open.pop_front();
      if (p.x < 0 || p.y < 0 || p.x >= gfx::kWidth || p.y >= gfx::kHeight) continue;
      const int i = Index(p.x, p.y);
      if (shape.outline[i] || shape.area[i] == s) continue;
      shape.area[i] = s;
      open.insert(open.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
  }
  return shape;
}

struct Box {
  int left = gfx::kWidth, top = gfx::kHeight, right = -1, bottom = -1;
};

// Checks `word` on `game` inside the band of rows: the outline in `outlineColour`, each seed's
// area in `fillColour` and of a letter's size, the areas apart from each other and from the
// band's edges, and every other pixel as `background` has it. Returns each area's box.
std::vector<Box> ExpectWord(const Pixels& game, const Pixels& background, const Shape& shape,
                            const Word& word, int top, int bottom, int outlineColour,
                            int fillColour) {
  std::vector<Box> boxes(word.seeds.size());
  std::vector<int> sizes(word.seeds.size());
  int wrongOutline = 0, wrongFill = 0, changed = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) {
      const int i = Index(x, y);
      if (shape.outline[i]) {
        wrongOutline += game[i] != outlineColour;
      } else if (shape.area[i] >= 0) {
        wrongFill += game[i] != fillColour;
        Box& b = boxes[shape.area[i]];
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        ++sizes[shape.area[i]];
      } else {
        changed += game[i] != background[i];
      }
    }
  }
  EXPECT_EQ(wrongOutline, 0) << word.text;
  EXPECT_EQ(wrongFill, 0) << word.text;
  EXPECT_EQ(changed, 0) << word.text;
  for (std::size_t s = 0; s < word.seeds.size(); ++s) {
    EXPECT_GT(sizes[s], 300) << word.text << " seed " << s;
    EXPECT_GT(boxes[s].top, top) << word.text << " seed " << s;
    EXPECT_LT(boxes[s].bottom, bottom) << word.text << " seed " << s;
    EXPECT_GT(boxes[s].left, 0) << word.text << " seed " << s;
    EXPECT_LT(boxes[s].right, gfx::kMaxX) << word.text << " seed " << s;
    const gfx::Point seed = word.seeds[s];
    EXPECT_EQ(shape.area[Index(seed.x, seed.y)], static_cast<int>(s)) << word.text;
  }
  return boxes;
}

// The title's sky and sand as the first two steps paint them, without the sprites: the test's
// game directory has no sprite files.
Pixels Background(const std::string& driverDir) {
  platform::VirtualHost host;
  platform::MachineConfig config;
  config.host = &host;
  platform::StartRun(config);
  int driver = gfx::kDriverVga, mode = gfx::kModeVgaHi;
  gfx::InitGraph(driver, mode, driverDir);
  gfx::SetFillStyle(gfx::kSolidFill, 3);
  gfx::Bar(0, 0, 639, 400);
  gfx::SetFillStyle(gfx::kInterleaveFill, 14);
  gfx::Bar(0, 260, 639, 479);
  return platform::CurrentDisplay().pixels;
}

TEST_F(TitleTest, OutlinedWordsAreFilledInsideTheirLettersAndNowhereElse) {
  Pixels shown{};
  std::string lastKey;
  Script("wait 11500\nkey x\n");
  Look(kMenuMs, [&] { shown = platform::CurrentDisplay().pixels; });
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);

  const Pixels background = Background(gameDir.string());
  // "Kelvo" above the menu strip and the crosshair, "2003" between the strip and the
  // "konec" line.
  const Shape kelvo = Measure(kKelvo, gameDir.string());
  const std::vector<Box> letters = ExpectWord(shown, background, kelvo, kKelvo, 0, 224, 11, 0);
  const Shape year = Measure(kYear, gameDir.string());
  const std::vector<Box> digits = ExpectWord(shown, background, year, kYear, 274, 464, 1, 4);

  // The counters of the o and of both zeros are left open.
  for (const Box& b : {letters[4], digits[1], digits[2]}) {
    const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    EXPECT_EQ(shown[Index(x, y)], background[Index(x, y)]) << x << ", " << y;
  }
  // The words lie where the title wants them: "Kelvo" over the upper sprite row (y 94 to 153).
  EXPECT_LT(letters[0].top, 94);
  EXPECT_GT(letters[0].bottom, 94);
  EXPECT_GT(digits[0].bottom, 326);
}

}  // namespace
