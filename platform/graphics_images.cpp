#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics_state.h"
#include "platform/image_block.h"

namespace gfx {

namespace {

constexpr int kSpareBytes = 2;
constexpr int kPlanes = 4;

int RowBytes(int width) { return (width + 7) / 8; }

std::uint64_t BlockBytes(std::int64_t width, std::int64_t height) {
  const auto rowBytes = static_cast<std::uint64_t>((std::max<std::int64_t>(width, 0) + 7) / 8);
  const auto rows = static_cast<std::uint64_t>(std::max<std::int64_t>(height, 0));
  return kImageHeaderBytes + kSpareBytes + kPlanes * rowBytes * rows;
}

// kSpread[b] holds, byte by byte in memory order, bit 7 − i of b in byte i: one plane byte
// spread over eight pixels, the leftmost first.
static_assert(std::endian::native == std::endian::little,
              "eight pixels are read and written as one little-endian word");
constexpr std::array<std::uint64_t, 256> MakeSpread() {
  std::array<std::uint64_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < 8; ++i) {
      if (b & (0x80 >> i)) table[b] |= std::uint64_t{1} << (8 * i);
    }
  }
  return table;
}
constexpr std::array<std::uint64_t, 256> kSpread = MakeSpread();

// The reverse: bit 0 of each of eight pixel bytes into one plane byte, the first pixel in the
// high bit. The multiplier moves byte i's bit to bit 63 − i; no two partial products meet.
constexpr std::uint64_t kLowBits = 0x0101010101010101;
constexpr std::uint8_t Gather(std::uint64_t lowBits) {
  return static_cast<std::uint8_t>((lowBits * 0x8040201008040201) >> 56);
}

}  // namespace

std::uint32_t ImageBytes(int width, int height) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(BlockBytes(width, height),
                                                            UINT32_MAX));
}

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const std::uint64_t bytes =
      BlockBytes(std::abs(std::int64_t{x2} - x1) + 1, std::abs(std::int64_t{y2} - y1) + 1);
  return bytes >= 65536 ? 0 : static_cast<unsigned>(bytes);
}

void GetImage(int x1, int y1, int x2, int y2, void* block) {
  if (block == nullptr) return;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::max(x1, x2) - left + 1, height = std::max(y1, y2) - top + 1;
  const int rowBytes = RowBytes(width);
  auto* out = static_cast<std::uint8_t*>(block);
  WriteImageHeader(out, width, height);
  out += kImageHeaderBytes;

  // One row at a time, padded to whole bytes; pixels off the screen read as 0.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes) * 8);
  const int visibleLeft = std::max(left, 0), visibleRight = std::min(left + width - 1, kMaxX);
  for (int r = 0; r < height; ++r, out += kPlanes * rowBytes) {
    std::fill(row.begin(), row.end(), 0);
    const int y = top + r;
    if (y >= 0 && y <= kMaxY && visibleLeft <= visibleRight) {
      std::memcpy(&row[visibleLeft - left], detail::Row(y) + visibleLeft,
                  static_cast<std::size_t>(visibleRight - visibleLeft + 1));
    }
    for (int b = 0; b < rowBytes; ++b) {
      std::uint64_t eight;
      std::memcpy(&eight, &row[b * 8], 8);
      for (int k = 0; k < kPlanes; ++k) out[k * rowBytes + b] = Gather((eight >> k) & kLowBits);
    }
  }
  out[0] = out[1] = 0;
}

void PutImage(int x, int y, const void* block, int mode) {
  if (block == nullptr || mode != kCopyPut) return;
  const auto* in = static_cast<const std::uint8_t*>(block);
  const auto [width, height] = ReadImageHeader(in);
  if (x < 0 || y < 0 || std::int64_t{x} + width - 1 > kMaxX) return;
  const int rows = std::min(height, kHeight - y);
  if (rows <= 0) return;

  const int rowBytes = RowBytes(width);
  in += kImageHeaderBytes;
  for (int r = 0; r < rows; ++r, in += kPlanes * rowBytes) {
    std::uint8_t* out = detail::Row(y + r) + x;
    for (int b = 0; b < rowBytes; ++b) {
      const std::uint64_t eight = kSpread[in[b]] | kSpread[in[rowBytes + b]] << 1 |
                                  kSpread[in[2 * rowBytes + b]] << 2 |
                                  kSpread[in[3 * rowBytes + b]] << 3;
      std::memcpy(out + b * 8, &eight, static_cast<std::size_t>(std::min(8, width - b * 8)));
    }
  }
  platform::Touch();
}

}  // namespace gfx
