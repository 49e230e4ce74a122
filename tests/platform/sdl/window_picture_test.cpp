// The window's picture under SDL's dummy drivers: Print Screen saves the screen as the game
// draws it and nothing else sees the key, and a window between whole multiples shows every
// pixel of a fine dither the same size (read back from the renderer, left as PNGs to look at).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/input_journal.h"
#include "platform/host/rendered_frame.h"
#include "platform/host/screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/png/png_writer.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window_host.h"
#include "platform/sound.h"
#include "tests/common/scratch_folder.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

class WindowPictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  static int Run(SdlOptions options, const std::function<void()>& body) {
    MachineConfig config;
    config.heapBytes = 4096;
    return RunOnSdl(options, config, body);
  }

  static SdlHost& Host() { return dynamic_cast<SdlHost&>(CurrentHost()); }

  static void PushKey(SDL_Keycode sym, SDL_Scancode scancode, std::uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
};

// Every key and pointer the host gives the game, as a recording writes them down.
class CountingJournal final : public InputJournal {
 public:
  void Key(std::uint64_t, const kbd::Keystroke&) override { ++given; }
  void Pointer(std::uint64_t, int, int) override { ++given; }
  void Button(std::uint64_t, int, bool) override { ++given; }
  void Close(std::uint64_t) override { ++given; }
  int given = 0;
};

Frame ReadPng(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  Frame frame{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
    frame.rgb.push_back(std::uint32_t{bytes[i]} << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  return frame;
}

// Print Screen in a window twice the screen's size: the 640×480 picture (and then the 640×400
// text screen) goes into the pictures folder as the next number, past a number a player's own
// file already took, and says where; the game reads no key and the recording has nothing.
TEST_F(WindowPictureTest, PrintScreenSavesTheScreenAndTheGameNeverSeesIt) {
  ScratchFolder scratch;
  setenv("XDG_PICTURES_DIR", scratch.Path().c_str(), 1);
  const fs::path folder = scratch / "Kelvo";
  fs::create_directories(folder);
  {
    std::FILE* own = std::fopen((folder / "kelvo-0002.png").c_str(), "wb");
    ASSERT_NE(own, nullptr);
    std::fputs("a player's own picture", own);
    std::fclose(own);
  }
  // A link where the next name would come is passed over, its target left alone.
  fs::create_symlink(scratch / "elsewhere.png", folder / "kelvo-0003.png");

  CountingJournal journal;
  SdlOptions options;
  options.windowWidth = 1280;
  options.windowHeight = 960;
  options.journal = &journal;
  Frame graphics, text, textWithCursor;
  ::testing::internal::CaptureStderr();
  const int code = Run(options, [&] {
    Display& display = CurrentDisplay();
    display.graphics = true;
    for (int i = 0; i < 640 * 480; ++i)
      display.pixels[i] = static_cast<std::uint8_t>(i % 7 + i / 640 % 3);
    Touch();
    snd::Delay(5);
    RenderFrame(graphics, false);
    PushKey(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN);
    snd::Delay(5);
    display.graphics = false;
    Touch();
    PushKey(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KMOD_LALT);
    snd::Delay(5);
    RenderFrame(text, false);
    RenderFrame(textWithCursor, true);
    EXPECT_FALSE(kbd::KeyPressed());
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("XDG_PICTURES_DIR");
  ASSERT_EQ(code, 0);
  EXPECT_EQ(journal.given, 0) << "the recording wrote down a key";

  const Frame first = ReadPng(folder / "kelvo-0004.png");
  EXPECT_EQ(first.width, 640);
  EXPECT_EQ(first.height, 480);
  EXPECT_TRUE(first.rgb == graphics.rgb) << "the first shot is not the graphics screen";
  const Frame second = ReadPng(folder / "kelvo-0005.png");
  EXPECT_EQ(second.height, 400);
  // The cursor blinks; the shot has it as the window showed it at that moment.
  EXPECT_TRUE(second.rgb == text.rgb || second.rgb == textWithCursor.rgb)
      << "the second shot is not the text screen";
  EXPECT_FALSE(fs::exists(scratch / "elsewhere.png"));
  EXPECT_NE(said.find("saved as " + (folder / "kelvo-0004.png").string() + "\n"), std::string::npos)
      << said;
  EXPECT_NE(said.find("saved as " + (folder / "kelvo-0005.png").string() + "\n"), std::string::npos)
      << said;
}

// Brightness as the eye weighs the three colours.
double Brightness(std::uint32_t rgb) {
  return 0.299 * (rgb >> 16 & 0xFF) + 0.587 * (rgb >> 8 & 0xFF) + 0.114 * (rgb & 0xFF);
}

// How evenly a window shows one row of a fine dither of yellow on black, as the drift of its
// yellow from where the game puts it, in window pixels: along the row the yellow is summed
// (each window pixel counting as the share of it that is yellow) and compared with the yellow
// of the game's row scaled exactly, and the drift's spread is returned. Columns of equal size
// make it a fraction of a pixel; a column a window pixel wider than the next makes it grow to
// a pixel and more. `yellowAt(x)` says which screen pixels of the row are yellow. The row is
// the window row of the most contrast near the screen's row 101, where the smoothing mixes
// the least of the rows above and below.
double Drift(const Frame& shown, const Rect& place, const std::function<bool(int)>& yellowAt) {
  const double scale = double(place.w) / 640;
  const auto at = [&](int x, int y) {
    return Brightness(shown.rgb[std::size_t(y) * shown.width + x]);
  };
  int row = 0;
  double black = 0, yellow = -1;
  for (int y = place.y + static_cast<int>(101 * scale); y < place.y + static_cast<int>(102 * scale);
       ++y) {
    double least = 1e9, most = -1e9;
    for (int x = place.x; x < place.x + place.w; ++x) {
      least = std::min(least, at(x, y));
      most = std::max(most, at(x, y));
    }
    if (most - least > yellow - black) {
      black = least;
      yellow = most;
      row = y;
    }
  }
  // The game's yellow from the picture's left edge to screen position `u`.
  const auto exact = [&](double u) {
    double sum = 0;
    for (int k = 0; k < static_cast<int>(u); ++k) sum += yellowAt(k) ? 1 : 0;
    return (sum + (yellowAt(static_cast<int>(u)) ? u - static_cast<int>(u) : 0)) * scale;
  };
  std::vector<double> drift;
  double shownSum = 0;
  for (int x = 0; x < place.w; ++x) {
    shownSum += (at(place.x + x, row) - black) / std::max(1.0, yellow - black);
    drift.push_back(shownSum - exact((x + 1) / scale));
  }
  // Stripes are a drift that comes and goes within a few of the game's pixels; over longer
  // stretches the smoothing's rounding (a half-and-half pixel of 125 for 127.5) wanders by a
  // part of a pixel, which no eye sees.
  const std::size_t stretch = static_cast<std::size_t>(16 * scale);
  double widest = 0;
  for (std::size_t x = 0; x + stretch <= drift.size(); ++x) {
    const auto [least, most] = std::minmax_element(drift.begin() + x, drift.begin() + x + stretch);
    widest = std::max(widest, *most - *least);
  }
  return widest;
}

// The game's sand (the interleaved yellow fill: 2×1 bricks) and a checker of single pixels,
// in windows of 1.25, 2.25 and 3 times the screen, scaled sharp: the yellow drifts by at most
// 0.21 of a window pixel (0.04 in the sand). Nearest-neighbour alone, with its 1- and 2-pixel
// columns at 1.25 and 2- and 3-pixel ones at 2.25, makes it 2 to 2.25.
TEST_F(WindowPictureTest, AFineDitherShowsNoStripesBetweenWholeMultiples) {
  const fs::path looks = fs::path(KELVO_BINARY_DIR) / "test-looks";
  fs::create_directories(looks);
  const struct {
    const char* name;
    int period;
  } dithers[] = {{"sand", 4}, {"checker", 2}};
  for (const auto& dither : dithers) {
    for (const double scale : {1.25, 2.25, 3.0}) {
      SdlOptions options;
      options.windowWidth = static_cast<int>(640 * scale);
      options.windowHeight = static_cast<int>(480 * scale);
      Frame shown;
      ASSERT_EQ(Run(options,
                    [&] {
                      CurrentDisplay().graphics = true;
                      if (dither.period == 4) {
                        gfx::SetFillStyle(gfx::kInterleaveFill, gfx::kYellow);
                        gfx::Bar(0, 0, 639, 479);
                      } else {
                        for (int y = 0; y < 480; ++y)
                          for (int x = 0; x < 640; ++x)
                            CurrentDisplay().pixels[y * 640 + x] = (x + y) % 2 ? gfx::kYellow : 0;
                      }
                      Touch();
                      shown = Host().ReadWindow();
                    }),
                0);
      const std::string name = std::string(dither.name) + "-" + std::to_string(scale).substr(0, 4);
      ASSERT_EQ(shown.width, options.windowWidth) << name;
      EXPECT_TRUE(WritePng(shown, (looks / (name + ".png")).string())) << name;
      const Rect place = PicturePlace(shown.width, shown.height, Scaling::kSharp);
      const double drift = Drift(shown, place, [&](int x) {
        return dither.period == 4 ? (0x33 >> (7 - x % 8) & 1) != 0 : x % 2 == 0;
      });
      EXPECT_LT(drift, 0.5) << name;
      std::printf("%s: drift %.3f\n", name.c_str(), drift);
    }
  }
}

// Between whole multiples the window is sent only the rows that changed: after a present, a
// few changed rows of the screen (a line of text, the bottom row) give
// the window exactly what a fresh window showing only the new screen has.
TEST_F(WindowPictureTest, AChangedRowReachesTheWindowAsAFreshWindowShowsIt) {
  const auto paint = [](int seed) {
    Display& display = CurrentDisplay();
    for (int i = 0; i < 640 * 480; ++i)
      display.pixels[i] = static_cast<std::uint8_t>((i / 7 + i / 640 * seed) % 16);
    Touch();
  };
  const auto change = [](int first, int last) {
    for (int y = first; y <= last; ++y)
      for (int x = 0; x < 640; x += 5) CurrentDisplay().pixels[y * 640 + x] ^= 0x0F;
    Touch();
  };
  SdlOptions options;
  options.windowWidth = 800;
  options.windowHeight = 600;
  Frame stepped, fresh;
  ASSERT_EQ(Run(options,
                [&] {
                  CurrentDisplay().graphics = true;
                  paint(3);
                  Host().Present();
                  change(200, 215);
                  Host().Present();
                  change(479, 479);
                  stepped = Host().ReadWindow();
                }),
            0);
  ASSERT_EQ(Run(options,
                [&] {
                  CurrentDisplay().graphics = true;
                  paint(3);
                  change(200, 215);
                  change(479, 479);
                  fresh = Host().ReadWindow();
                }),
            0);
  ASSERT_EQ(stepped.width, 800);
  EXPECT_TRUE(stepped.rgb == fresh.rgb) << "a changed row did not reach the window";
}

}  // namespace
}  // namespace platform::sdl
