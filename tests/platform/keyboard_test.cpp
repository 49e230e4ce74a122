#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "service_run.h"

namespace platform {
namespace {

using KeyboardTest = ServiceRun;

TEST_F(KeyboardTest, ExtendedKeyIsZeroThenScanCodeAndStaysPendingBetween) {
  ASSERT_TRUE(kbd::PushExtended(kbd::kF1));
  ASSERT_TRUE(kbd::PushChar('a'));
  EXPECT_EQ(kbd::ReadKey(), 0);
  EXPECT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), kbd::kF1);
  EXPECT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'a');
  EXPECT_FALSE(kbd::KeyPressed());
}

// The sixteenth keystroke is lost; reading makes room again, and the ring keeps the order
// across its wrap.
TEST_F(KeyboardTest, HoldsFifteenKeystrokesInOrder) {
  for (int i = 0; i < kbd::kBufferSize; ++i) ASSERT_TRUE(kbd::PushChar('a' + i)) << i;
  EXPECT_FALSE(kbd::PushChar('z'));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kbd::ReadKey(), 'a' + i);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(kbd::PushChar('A' + i)) << i;
  EXPECT_FALSE(kbd::PushExtended(kbd::kUp));
  for (int i = 5; i < kbd::kBufferSize; ++i) EXPECT_EQ(kbd::ReadKey(), 'a' + i);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kbd::ReadKey(), 'A' + i);
  EXPECT_FALSE(kbd::KeyPressed());
}

// Input comes from the host's poll, so both calls must let it run before they look.
TEST_F(KeyboardTest, KeyPressedAndReadKeyLetTheHostRunFirst) {
  host.At(0, [] { kbd::PushChar('x'); });
  EXPECT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'x');

  host.At(50'000, [] { kbd::PushExtended(kbd::kAltF4); });
  EXPECT_EQ(kbd::ReadKey(), 0);
  EXPECT_GE(host.NowUs(), 50'000u);
  EXPECT_EQ(kbd::ReadKey(), kbd::kAltF4);
}

TEST_F(KeyboardTest, NewRunStartsWithAnEmptyBuffer) {
  kbd::PushExtended(kbd::kF5);
  kbd::PushChar('q');
  EXPECT_EQ(kbd::ReadKey(), 0);
  Restart();
  EXPECT_FALSE(kbd::KeyPressed());
}

}  // namespace
}  // namespace platform
