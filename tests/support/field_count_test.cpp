#include "support/field_count.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

struct Empty {};
struct Head {
  int X = 0;
  int Y = 0;
};
// A base record is one value of the brace list; an array or a record member is one as well,
// with no braces of their own taken apart.
struct Mixed : Head {
  std::string Label;
  std::array<Head, 3> Slots{};
  Head Corner;
  std::uint8_t* Block = nullptr;
  double Angle = 0;
  bool Ticked = false;
};

TEST(FieldCount, CountsTheValuesOfABraceList) {
  EXPECT_EQ(FieldCount<Empty>(), 0u);
  EXPECT_EQ(FieldCount<Head>(), 2u);
  EXPECT_EQ(FieldCount<Mixed>(), 7u);
}

}  // namespace
