/*
 * Writes small image-block files, shows them through ShowPicture and reads the screen back to see
 * where each one landed and what happens when a file is missing. The fixture draws every test
 * picture on the screen itself and then clears it, so files have to be written before a test
 * paints its background. A missing file makes ShowPicture wait for a key, so those tests schedule
 * a key press on the virtual host's clock before the call.
 */
#include "sprites/picture.h"

#include <array>
#include <string>

#include "platform/heap.h"
#include "platform/keyboard.h"
#include "sprite_file_fixture.h"
#include "support/edition.h"
#include "support/io_check.h"

namespace {

using PictureTest = SpriteFileTest;

// The size the file is written with and the screen position its extension must lead to. The three
// strips stack to the full screen height: 181 + 189 + 110 = 480.
struct PlaceCase {
  const char* name;
  int width, height, left, top;
};

TEST_F(PictureTest, EachKindIsPutAtItsPlace) {
  for (const PlaceCase& kind : {PlaceCase{"a.ouh", 640, 181, 0, 0},
                                {"a.ouu", 640, 189, 0, 181},
                                {"a.oud", 640, 110, 0, 370},
                                {"a.omo", 30, 30, 200, 200},
                                {"a.oso", 60, 60, 200, 200},
                                {"a.ovo", 110, 110, 100, 100},
                                {"a.ods", 350, 60, 100, 200}}) {
    SCOPED_TRACE(kind.name);
    WriteTestFile(kind.name, kind.width, kind.height, 2);
    // Painted after the file is written, since making the file clears the screen. Colour 8 around
    // the picture then shows up any pixel drawn outside it.
    gfx::SetFillStyle(gfx::kSolidFill, 8);
    gfx::Bar(0, 0, 639, 479);
    const std::uint32_t before = heap::MemAvail();
    ShowPicture(kind.name);
    // Whatever ShowPicture takes from the heap it has given back by the time it returns.
    EXPECT_EQ(heap::MemAvail(), before);
    // Last column and row inside the picture: for a.omo, 200 + 30 - 1 = 229.
    const int right = kind.left + kind.width - 1, bottom = kind.top + kind.height - 1;
    EXPECT_EQ(gfx::GetPixel(kind.left, kind.top), 15);
    EXPECT_EQ(gfx::GetPixel(right, bottom), 12);
    EXPECT_EQ(gfx::GetPixel(kind.left + 1, kind.top + 1), 2);
    // A picture touching a screen edge has no neighbour there to test: a.ouh starts at row 0, and
    // a.oud ends at row 370 + 110 - 1 = 479.
    if (kind.top > 0) {
      EXPECT_EQ(gfx::GetPixel(kind.left, kind.top - 1), 8);
    }
    if (bottom < 479) {
      EXPECT_EQ(gfx::GetPixel(right, bottom + 1), 8);
    }
    if (right < 639) {
      EXPECT_EQ(gfx::GetPixel(right + 1, bottom), 8);
    }
  }
}

// The cockpits' score plate holds a word: KELVOEN shows its own drawing of them, whatever the
// case of the name; the Czech editions and every other picture take the shared file.
TEST_F(PictureTest, TheEnglishEditionShowsItsOwnCockpits) {
  // Each file has its own colour, so a single pixel tells which one was opened. Irak1 gets no "en"
  // twin, so the English edition has to fall back on the plain name.
  WriteTestFile("USA1.oud", 640, 110, 2);
  WriteTestFile("USA1en.oud", 640, 110, 4);
  WriteTestFile("usa2.oud", 640, 110, 5);
  WriteTestFile("usa2en.oud", 640, 110, 6);
  WriteTestFile("Irak1.oud", 640, 110, 9);
  const struct {
    Edition edition;
    const char* name;
    int colour;
  } cases[] = {{Edition::Kelvo, "USA1.oud", 2},   {Edition::KelvoBhc, "usa2.oud", 5},
               {Edition::KelvoEn, "USA1.oud", 4}, {Edition::KelvoEn, "usa1.OUD", 4},
               {Edition::KelvoEn, "usa2.oud", 6}, {Edition::KelvoEn, "Irak1.oud", 9}};
  // usa1.OUD works here because the swap to the English file ignores case. A name that is not
  // swapped needs its extension in lower case, as the last test shows with Irak1.Oud.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetEdition(c.edition);
    ShowPicture(c.name);
    EXPECT_EQ(gfx::GetPixel(320, 420), c.colour);
  }
  // The edition outlives the test, so it is set back for those that follow.
  SetEdition(Edition::Kelvo);
}

// Pixels on both sides of each seam, rows 180/181 and 369/370, would show a gap or an overlap
// between strips.
TEST_F(PictureTest, AFullPictureIsItsThreeStripsTopFirst) {
  WriteTestFile("title.ouh", 640, 181, 1);
  WriteTestFile("title.ouu", 640, 189, 4);
  WriteTestFile("title.oud", 640, 110, 6);
  ShowPicture("title.obr");
  EXPECT_EQ(gfx::GetPixel(0, 0), 15);
  EXPECT_EQ(gfx::GetPixel(320, 180), 1);
  EXPECT_EQ(gfx::GetPixel(639, 180), 12);
  EXPECT_EQ(gfx::GetPixel(0, 181), 15);
  EXPECT_EQ(gfx::GetPixel(320, 369), 4);
  EXPECT_EQ(gfx::GetPixel(639, 369), 12);
  EXPECT_EQ(gfx::GetPixel(0, 370), 15);
  EXPECT_EQ(gfx::GetPixel(320, 479), 6);
}

TEST_F(PictureTest, AMissingStripOfAFullPictureWaitsBetweenTheOthers) {
  WriteTestFile("war.ouh", 640, 181, 1);
  WriteTestFile("war.oud", 640, 110, 6);
  // Starts at -1, which is no colour, so both checks fail if the callback never runs.
  std::array<int, 2> seen{-1, -1};
  // Runs while ShowPicture is waiting at the message for the missing .ouu strip. The pixels are
  // read before the key is pushed, because the key lets the bottom strip be drawn.
  host_.At(host_.NowUs() + 50'000, [&] {
    seen = {gfx::GetPixel(320, 100), gfx::GetPixel(320, 400)};
    kbd::PushChar('x');
  });
  ShowPicture("war.obr");
  EXPECT_EQ(seen[0], 1) << "the top strip is shown before the message";
  EXPECT_EQ(seen[1], 0) << "the bottom strip waits until the message is answered";
  EXPECT_EQ(gfx::GetPixel(320, 400), 6);
  // The bottom strip opened well after the middle one failed, and its result is the one that
  // remains.
  EXPECT_EQ(LastError, 0);
}

TEST_F(PictureTest, AMissingFileIsReportedAtTheStripsTopLeftAndTheKeyStaysWaiting) {
  kbd::PushChar('a');  // waiting before the message: thrown away
  host_.At(host_.NowUs() + 200'000, [] { kbd::PushChar('k'); });
  const std::uint32_t before = heap::MemAvail();
  ShowPicture("dmintro.ouu");
  EXPECT_GE(host_.NowUs(), 200'000u) << "the message waits for the key";
  EXPECT_EQ(heap::MemAvail(), before);
  EXPECT_EQ(LastError, 2);
  // The answering key is only looked at, not taken, so the caller can still read it. Nothing
  // follows it, which shows that the earlier 'a' was dropped.
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'k');
  EXPECT_FALSE(kbd::KeyPressed());

  // The whole screen is compared with the same message drawn directly, so a stray pixel anywhere
  // fails the test.
  std::vector<std::uint8_t> shown(gfx::ImageBytes(640, 480));
  gfx::GetImage(0, 0, 639, 479, shown.data());
  gfx::ClearDevice();
  const std::string message = "Soubor s obrazkem dmintro.ouu nebyl nalezen nebo nejde otevrit.";
  gfx::SetColor(7);
  // Ten rows below the top of the .ouu strip: 181 + 10 = 191.
  gfx::OutTextXY(20, 191, message);
  std::vector<std::uint8_t> expected(shown.size());
  gfx::GetImage(0, 0, 639, 479, expected.data());
  EXPECT_EQ(shown, expected);
  // Two blank screens would also compare equal, so this makes sure that text was really drawn.
  int lit = 0;
  for (int x = 0; x < 640; ++x) {
    for (int y = 191; y < 199; ++y) lit += gfx::GetPixel(x, y) == 7;
  }
  EXPECT_GT(lit, 100);
}

// The file is missing, so the message appears at row 370 + 10 = 380. Its box covers rows 380 to
// 388, one more than the 8 rows of text, and the picture around it stays.
TEST_F(PictureTest, TheMessageStandsOnABlackBoxOverThePicture) {
  gfx::SetFillStyle(gfx::kSolidFill, 14);
  gfx::Bar(0, 0, 639, 479);
  host_.At(host_.NowUs() + 10'000, [] { kbd::PushChar(' '); });
  ShowPicture("usa2.oud");
  EXPECT_EQ(gfx::GetPixel(19, 380), 14);
  EXPECT_EQ(gfx::GetPixel(20, 380), 0);
  EXPECT_EQ(gfx::GetPixel(20, 379), 14);
  EXPECT_EQ(gfx::GetPixel(20, 388), 0) << "the box reaches one row below the text";
  EXPECT_EQ(gfx::GetPixel(20, 389), 14);
}

// 75 letters and ".oud" make exactly 79 characters, so the cut drops "XYZ" and leaves a
// bottom-strip name. That is why the message stands at row 380.
TEST_F(PictureTest, NameInTheMessageIsCutTo79Characters) {
  const std::string name = std::string(75, 'b') + ".oudXYZ";
  host_.At(host_.NowUs() + 10'000, [] { kbd::PushChar(' '); });
  ShowPicture(name);
  std::vector<std::uint8_t> shown(gfx::ImageBytes(640, 480));
  gfx::GetImage(0, 0, 639, 479, shown.data());
  gfx::ClearDevice();
  gfx::SetColor(7);
  gfx::OutTextXY(20, 380,
                 "Soubor s obrazkem " + name.substr(0, 79) + " nebyl nalezen nebo nejde otevrit.");
  std::vector<std::uint8_t> expected(shown.size());
  gfx::GetImage(0, 0, 639, 479, expected.data());
  EXPECT_EQ(shown, expected);
}

// The files exist, so only the extension can be the reason that nothing is drawn. No key is
// scheduled, and the unchanged clock proves that no message waited for one.
TEST_F(PictureTest, ExtensionsOutsideTheKindsDrawNothingAndDoNotWait) {
  for (const char* name : {"irintro.OUU", "Irak1.Oud", "none.txt", "none"}) {
    SCOPED_TRACE(name);
    WriteTestFile(name, 640, 110, 4);
    const std::uint64_t start = host_.NowUs();
    ShowPicture(name);
    EXPECT_EQ(host_.NowUs(), start);
    EXPECT_EQ(gfx::GetPixel(320, 400), 0);
  }
}

}  // namespace
