// The small helpers: numbers as text, the beep, the file test, the I/O check, the adapter's
// name, the start-up seeding and the screen object.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "support/adapter_name.h"
#include "support/beep.h"
#include "support/file_exists.h"
#include "support/int_to_text.h"
#include "support/io_check.h"
#include "support/screen_object.h"
#include "support/support_start.h"
#include "support_run.h"

namespace {

using HelpersTest = SupportRun;

// The values step over the 16-bit limits and reach both ends of the 32-bit range. INT32_MIN is the
// awkward one: it has no positive counterpart in 32 bits, so simply negating it before writing the
// digits would overflow.
TEST(IntToTextTest, DecimalWithoutPaddingOrSeparators) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},          {7, "7"},          {-1, "-1"},         {-128, "-128"},
      {32767, "32767"},  {32768, "32768"},  {65535, "65535"},   {1000000, "1000000"},
      {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntToText(c.value), c.text) << c.value;
}

// The beep is the caller's business: it sounds whatever the switch says.
TEST_F(HelpersTest, BeepSoundsEvenWithSoundOff) {
  // SetUp bound this flag as the sound switch, so clearing it turns sound off for code that asks
  // SoundOn.
  soundOn = false;
  const std::uint64_t start = host.NowUs();
  Beep(440, 440);
  // One beep leaves exactly two entries, the tone and the silence that ends it. Beep returns only
  // after the tone is over, so the clock has moved by the same 440 ms.
  ASSERT_EQ(host.Tones().size(), 2u);
  EXPECT_EQ(host.Tones()[0].hz, 440);
  EXPECT_EQ(host.Tones()[1].hz, 0);
  EXPECT_EQ(host.Tones()[1].atUs - host.Tones()[0].atUs, 440'000u);
  EXPECT_EQ(host.NowUs() - start, 440'000u);
  EXPECT_EQ(snd::SpeakerFrequency(), 0);
}

// The switch holds a pointer to the flag, so a change to the flag shows at once without binding
// again.
TEST_F(HelpersTest, SoundSwitchFollowsTheBoundFlagAndIsOnWhenUnbound) {
  soundOn = false;
  EXPECT_FALSE(SoundOn());
  soundOn = true;
  EXPECT_TRUE(SoundOn());
  BindSoundSwitch(nullptr);
  EXPECT_TRUE(SoundOn());
}

// Only the first 79 characters of a name count; nothing is left behind for a later check.
TEST_F(HelpersTest, FileExistsUsesTheFirst79Characters) {
  // The longer name begins with the same 79 characters. No file of 100 characters is ever written,
  // so finding it proves that the rest of the name was cut off.
  const std::string name79(79, 'k');
  const std::string name100 = name79 + std::string(21, 'z');
  EXPECT_FALSE(FileExists(name100));
  WriteFile(name79, "x");
  EXPECT_TRUE(FileExists(name79));
  EXPECT_TRUE(FileExists(name100));
  EXPECT_EQ(dos::IOResult(), dos::kOk);
}

// Reading IOResult also clears it, so each check covers the calls made since the one before; the
// second covers both the directory and the path through a missing directory.
TEST_F(HelpersTest, FileExistsIsFalseForMissingFilesAndDirectoriesAndRecordsNothing) {
  EXPECT_FALSE(FileExists("egavga.bgi"));
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  std::filesystem::create_directory(dir / "sub");
  EXPECT_FALSE(FileExists("sub"));
  EXPECT_FALSE(FileExists("nodir/file.txt"));
  EXPECT_EQ(dos::IOResult(), dos::kOk);
  // DOS names match without regard to case.
  WriteFile("EGAVGA.BGI", "x");
  EXPECT_TRUE(FileExists("egavga.bgi"));
}

// CheckError moves the pending I/O result into LastError and leaves the pending one at zero.
// LastError changes only at such a check, so a later successful Reset does not clear an old error
// by itself.
TEST_F(HelpersTest, CheckErrorTakesTheLastResultAndKeepsItUntilTheNextCheck) {
  dos::RecordFile file;
  dos::Reset(file, "missing.oso", 128);
  CheckError();
  EXPECT_EQ(LastError, dos::kFileNotFound);
  EXPECT_EQ(dos::IOResult(), dos::kOk);  // taking it cleared it
  EXPECT_EQ(LastError, dos::kFileNotFound);

  // The file holds exactly one record of 128 bytes, so this Reset succeeds.
  WriteFile("here.oso", std::string(128, '\0'));
  dos::Reset(file, "here.oso", 128);
  EXPECT_EQ(LastError, dos::kFileNotFound);  // not checked yet
  CheckError();
  EXPECT_EQ(LastError, dos::kOk);
  dos::Close(file);
}

TEST_F(HelpersTest, AdapterNameFromTheDisplayCombinationCode) {
  const struct {
    int code;
    const char* name;
  } cases[] = {
      {0, "neznamy"}, {1, "Hercules"}, {2, "CGA"},   {3, "neznamy"},  {4, "EGA"},
      {5, "EGA"},     {6, "neznamy"},  {7, "VGA"},   {8, "VGA"},      {9, "neznamy"},
      {10, "MCGA"},   {11, "MCGA"},    {12, "MCGA"}, {13, "neznamy"}, {255, "neznamy"},
      {-1, "neznamy"},  // a BIOS without the service
  };
  for (const auto& c : cases) {
    config.displayCode = c.code;
    // The new code takes effect only when the machine is started again with the changed config.
    Restart();
    EXPECT_EQ(AdapterName(), c.name) << c.code;
  }
}

// An error and a known seed are planted first, so that clearing the one and replacing the other
// can both be seen.
TEST_F(HelpersTest, StartSupportClearsLastErrorAndSeedsFromTheClock) {
  dos::RecordFile file;
  dos::Reset(file, "missing", 128);
  CheckError();
  ASSERT_NE(LastError, 0);
  rnd::SetSeed(1);
  StartSupport();
  EXPECT_EQ(LastError, 0);
  const std::uint32_t seeded = rnd::Seed();
  EXPECT_NE(seeded, 1u);
  // The virtual clock has not moved since StartSupport, so seeding from it again must give the
  // same number.
  rnd::Randomize();
  EXPECT_EQ(rnd::Seed(), seeded);
}

TEST(ScreenObjectTest, SetPositionStoresBothEdgesAndNothingElse) {
  // The extra field follows the two edges in the derived object, so a write past X and Y would
  // show in it.
  struct Marked : ScreenObject {
    int mark = 42;
  } object;
  SetPosition(object, -5, 470);
  EXPECT_EQ(object.X, -5);
  EXPECT_EQ(object.Y, 470);
  EXPECT_EQ(object.mark, 42);
}

}  // namespace
