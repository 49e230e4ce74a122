// The title played through a whole run: the two rows of explosions, and the outlined words
// with their flood fills, "Kelvo" in light cyan filled black and "2003" in blue filled red,
// each fill inside its letters and nothing else of the picture changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/virtual/virtual_host.h"
#include "tests/common/game_run.h"

namespace {

using TitleTest = GameRun;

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

Shape Measure(const Word& word, const std::filesystem::path& driverDir) {
  platform::VirtualHost host;
  StartBlankScreen(host, driverDir);
  gfx::SetTextStyle(gfx::kBoldFont, gfx::kHorizontalDir, 7);
  gfx::SetColor(1);
  gfx::OutTextXY(word.x, word.y, word.text);
  const PaletteScreen screen = PaletteScreen::Shown();
  const std::size_t size = gfx::kWidth * gfx::kHeight;
  Shape shape{std::vector<bool>(size), std::vector<int>(size, -1)};
  for (int y = 0; y < gfx::kHeight; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) shape.outline[Index(x, y)] = screen.At(x, y) == 1;
  }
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
std::vector<Box> ExpectWord(const PaletteScreen& game, const PaletteScreen& background,
                            const Shape& shape, const Word& word, int top, int bottom,
                            int outlineColour, int fillColour) {
  std::vector<Box> boxes(word.seeds.size());
  std::vector<int> sizes(word.seeds.size());
  int wrongOutline = 0, wrongFill = 0, changed = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) {
      const int i = Index(x, y);
      if (shape.outline[i]) {
        wrongOutline += game.At(x, y) != outlineColour;
      } else if (shape.area[i] >= 0) {
        wrongFill += game.At(x, y) != fillColour;
        Box& b = boxes[shape.area[i]];
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        ++sizes[shape.area[i]];
      } else {
        changed += game.At(x, y) != background.At(x, y);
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

// The title's picture without its words: the sky, the sand and the two rows of explosions
// from the game's own sprite files, put in the title's order.
PaletteScreen Background(const std::filesystem::path& driverDir, const std::string& flash,
                         const std::string& blast) {
  platform::VirtualHost host;
  StartBlankScreen(host, driverDir);
  gfx::SetFillStyle(gfx::kSolidFill, 3);
  gfx::Bar(0, 0, 639, 400);
  gfx::SetFillStyle(gfx::kInterleaveFill, 14);
  gfx::Bar(0, 260, 639, 479);
  EXPECT_EQ(flash.size(), gfx::ImageBytes(60, 60));
  EXPECT_EQ(blast.size(), gfx::ImageBytes(60, 60));
  // The last flash would cross the right edge: put-image leaves it out.
  for (int i = 0; i <= 10; ++i) gfx::PutImage(60 * i + 10, 94, flash.data(), gfx::kCopyPut);
  for (int i = 4; i >= 0; --i) gfx::PutImage(60 * i + 152, 326, blast.data(), gfx::kCopyPut);
  return PaletteScreen::Shown();
}

TEST_F(TitleTest, OutlinedWordsAreFilledInsideTheirLettersAndNowhereElse) {
  for (const char* sprite : {"svybv.oso", "svyb.oso"}) CopyDataFile(sprite);
  PaletteScreen shown;
  Script("wait 11500\nkey x\n");
  Look(kMenuMs, [&] { shown = PaletteScreen::Shown(); });
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);

  const PaletteScreen background =
      Background(gameDir, ReadFile(gameDir / "svybv.oso"), ReadFile(gameDir / "svyb.oso"));
  // "Kelvo" above the menu strip and the crosshair, "2003" between the strip and the
  // "konec" line.
  const Shape kelvo = Measure(kKelvo, gameDir);
  const std::vector<Box> letters = ExpectWord(shown, background, kelvo, kKelvo, 0, 224, 11, 0);
  const Shape year = Measure(kYear, gameDir);
  const std::vector<Box> digits = ExpectWord(shown, background, year, kYear, 274, 464, 1, 4);

  // The counters of the o and of both zeros are left open.
  for (const Box& b : {letters[4], digits[1], digits[2]}) {
    const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    EXPECT_EQ(shown.At(x, y), background.At(x, y)) << x << ", " << y;
  }
  // The words lie where the title wants them: "Kelvo" over the upper sprite row (y 94 to 153).
  EXPECT_LT(letters[0].top, 94);
  EXPECT_GT(letters[0].bottom, 94);
  EXPECT_GT(digits[0].bottom, 326);
}

// The small print in font 3 at size 3, dark grey at (70, 240), shows in the pause before the
// menu. The look comes about 2.5 s after the fifth flash of the upper row, in the middle of
// that pause. The English line fits the screen from the same place.
TEST_F(TitleTest, SmallPrintShowsBeforeTheMenu) {
  const struct {
    const char* edition;
    const char* line;
  } cases[] = {{"kelvo", "(nevhodne pro deti, ktere jeste neudrzi mys)"},
               {"kelvoen", "(not for children who cannot hold a mouse yet)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    UseEdition(c.edition);
    Script("until counter=5\nwait 3500\nkey x\n");
    PaletteScreen shown;
    Look(2450, [&] { shown = PaletteScreen::Shown(); });
    Play();
    ASSERT_TRUE(result.ended);
    gfx::SetTextStyle(gfx::kSansFont, gfx::kHorizontalDir, 3);
    EXPECT_LE(70 + gfx::TextWidth(c.line), gfx::kWidth);
    const PaletteScreen alone = TextAlone(70, 240, gfx::kSansFont, 3, 8, c.line);
    int inked = 0, wrong = 0;
    for (int y = 200; y <= 300; ++y) {
      for (int x = 0; x < gfx::kWidth; ++x) {
        inked += alone.At(x, y) == 8;
        wrong += (shown.At(x, y) == 8) != (alone.At(x, y) == 8);
      }
    }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(wrong, 0);
  }
}

// The moments the screen changes (a change seen at the first whole millisecond after it), with
// changes closer than 3 ms taken as one step.
class TitleTimesTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    for (const char* sprite : {"svybv.oso", "svyb.oso"}) CopyDataFile(sprite);
  }

  void WatchChanges(std::uint64_t fromMs, std::uint64_t toMs) {
    changes.clear();
    for (std::uint64_t t = fromMs; t <= toMs; ++t) {
      Look(t, [this, t, fromMs] {
        const std::uint64_t version = platform::CurrentDisplay().version;
        if (t != fromMs && version != lastVersion &&
            (changes.empty() || changes.back() + 3 <= t)) {
          changes.push_back(t);
        }
        lastVersion = version;
      });
    }
  }

  std::vector<std::uint64_t> changes;
  std::uint64_t lastVersion = 0;
};

// Every step after its pause: the sky and the sand; 800 ms later the first flash and then the
// others 60, 55, ... 20 ms apart (the eleventh is not drawn); 10 + 300 ms on, "Kelvo" with its
// fills; 700 ms on, the five blasts 38, 41, 44 and 47 ms apart; 50 + 300 ms on, "2003"; 400 ms on,
// the line in font 3; 800 ms on, the menu.
TEST_F(TitleTimesTest, StepsFollowTheirPausesAndAKeySkipsTheRest) {
  const std::vector<std::uint64_t> steps = {0,    800,  860,  915,  965,  1010, 1050,
                                            1085, 1115, 1140, 1160, 1485, 2185, 2223,
                                            2264, 2308, 2355, 2705, 3105, 3905};
  Script("wait 12000\nkey x\n");
  WatchChanges(4000, 11990);
  Play();
  ASSERT_GE(changes.size(), steps.size());
  const std::vector<std::uint64_t> title(changes.end() - static_cast<std::ptrdiff_t>(steps.size()),
                                         changes.end());
  const std::uint64_t start = title.front();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(title[i] - start), static_cast<double>(steps[i]), 2) << i;
  }

  // A key during the pause after the second flash: that pause runs out, then everything left is
  // drawn at once, and the key is read as the cheat key, not as a key in the menu.
  Script("wait " + std::to_string(start + 900) + "\nkey x\nwait 2000\nkey y\n");
  WatchChanges(start + 850, start + 2500);
  std::string lastKey;
  Look(start + 1000, [&] { lastKey = State("lastKey"); });
  Play();
  ASSERT_GE(changes.size(), 2u);
  EXPECT_EQ(changes[0], start + 860);
  EXPECT_NEAR(static_cast<double>(changes[1]), static_cast<double>(start + 915), 1);
  EXPECT_LE(changes.back(), start + 920);
  EXPECT_EQ(lastKey, "120");
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.endUs / 1000, start + 2900);
}

}  // namespace
