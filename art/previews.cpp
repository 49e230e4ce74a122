/*
 * Paints the built pictures on the one shared graphics screen and saves what it shows as PNG
 * files. WriteScenes renders the whole screen once for each scene, while WriteContactSheet first
 * works out where every tile goes and then paints, labels and copies the tiles one by one. Since
 * each painting overwrites the last, a tile must be copied before the next is painted.
 */
#include "art/previews.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/bitmap_fonts.h"
#include "platform/graphics.h"
#include "platform/host/rendered_frame.h"
#include "platform/host/screen.h"
#include "platform/png/png_writer.h"

namespace art {

// Goes through the whole list by exact, case-sensitive name; a name that matches nothing draws
// nothing.
void ArtShelf::Put(std::string_view name, int x, int y) const {
  for (const BuiltFile& file : built_) {
    if (file.art->name == name) gfx::PutImage(x, y, file.block.data(), gfx::kCopyPut);
  }
}

bool WriteScenes(std::span<const BuiltFile> built, const std::string& dir) {
  std::filesystem::create_directories(dir);
  const ArtShelf shelf(built);
  bool written = true;
  for (const Scene& scene : Scenes()) {
    gfx::SetBkColor(kBlack);
    scene.paint(shelf);
    platform::Frame frame;
    platform::RenderFrame(frame, false);
    // The &= does not short-circuit, so one failed file makes the result false but the remaining
    // scenes are still written.
    written &= platform::WritePng(frame, dir + "/" + std::string(scene.name) + ".png");
  }
  return written;
}

namespace {

// Applies to the copied screen only: Label doubles its 8x8 glyphs with its own constants, and the
// layout counts 16 pixels a letter.
constexpr int kScale = 2;
constexpr int kMargin = 8;      // screen pixels shown around each sprite
constexpr int kGap = 24;        // sheet pixels between tiles
constexpr int kLabelHeight = 20;
constexpr std::uint32_t kSheetBackground = 0x303030;

struct Tile {
  const BuiltFile* file;
  const Scene* scene;            // for strips: the screen they are shown in
  // Both corners are inclusive, hence the + 1 wherever a size is taken.
  int x1, y1, x2, y2;            // screen region
  int sheetX, sheetY;            // top-left of the label
};

class Sheet {
 public:
  Sheet(int width, int height) {
    frame_.width = width;
    frame_.height = height;
    frame_.rgb.assign(static_cast<std::size_t>(width) * height, kSheetBackground);
  }

  // The screen region at twice its size with its top-left at (x, y).
  void Copy(int x1, int y1, int x2, int y2, int x, int y) {
    for (int sy = y1; sy <= y2; ++sy) {
      for (int sx = x1; sx <= x2; ++sx) {
        const std::uint32_t rgb = platform::kPalette[gfx::GetPixel(sx, sy) & 15];
        // k walks the 2x2 block: 0 to 3 give the offsets (0,0), (1,0), (0,1) and (1,1).
        for (int k = 0; k < kScale * kScale; ++k) {
          Set(x + (sx - x1) * kScale + k % kScale, y + (sy - y1) * kScale + k / kScale, rgb);
        }
      }
    }
  }

  void Label(int x, int y, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The cast keeps characters above 127 from becoming negative indexes.
      const auto& glyph = platform::kFont8x8[static_cast<std::uint8_t>(text[i])];
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
          if (!(glyph[row] & (0x80 >> col))) continue;
          for (int k = 0; k < 4; ++k) {
            Set(x + static_cast<int>(i) * 16 + col * 2 + k % 2, y + row * 2 + k / 2, 0xFFFFFF);
          }
        }
      }
    }
  }

  const platform::Frame& Frame() const { return frame_; }

 private:
  // Drops pixels outside the sheet, so a label too long for it is cut off.
  void Set(int x, int y, std::uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < frame_.width && y < frame_.height) {
      frame_.rgb[static_cast<std::size_t>(y) * frame_.width + x] = rgb;
    }
  }

  platform::Frame frame_;
};

const Scene* SceneOfStrip(std::string_view strip) {
  for (const Scene& scene : Scenes()) {
    if (scene.strip == strip) return &scene;
  }
  return nullptr;
}

}  // namespace

bool WriteContactSheet(std::span<const BuiltFile> built, const std::string& path) {
  const int width = gfx::kWidth * kScale + 2 * kGap;
  std::vector<Tile> tiles;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const BuiltFile& file : built) {
    const PictureKind& kind = KindOf(*file.art);
    if (kind.sprite) {
      Tile tile{&file, nullptr, std::max(file.art->x - kMargin, 0), std::max(file.art->y - kMargin, 0),
                std::min(file.art->x + kind.width - 1 + kMargin, gfx::kMaxX),
                std::min(file.art->y + kind.height - 1 + kMargin, gfx::kMaxY), 0, 0};
      // A sprite 30 wide at x = 100 shows columns 92 to 137, 46 pixels or 92 on the sheet; a
      // nine-letter name needs 144, so the name sets the width.
      const int w = std::max<int>((tile.x2 - tile.x1 + 1) * kScale, 16 * file.art->name.size()),
                h = (tile.y2 - tile.y1 + 1) * kScale;
      if (x + w > width - kGap) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      tile.sheetX = x;
      tile.sheetY = y;
      x += w + kGap;
      rowHeight = std::max(rowHeight, h + kLabelHeight);
      tiles.push_back(tile);
    }
  }
  y += rowHeight + kGap;
  for (const BuiltFile& file : built) {
    const PictureKind& kind = KindOf(*file.art);
    if (kind.sprite) continue;
    Tile tile{&file, SceneOfStrip(file.art->name), 0, std::max(kind.top - kMargin, 0), gfx::kMaxX,
              std::min(kind.top + kind.height - 1 + kMargin, gfx::kMaxY), kGap, y};
    // After the last strip y includes the closing gap, which makes it the sheet's height.
    y += (tile.y2 - tile.y1 + 1) * kScale + kLabelHeight + kGap;
    tiles.push_back(tile);
  }

  Sheet sheet(width, y);
  const ArtShelf shelf(built);
  for (const Tile& tile : tiles) {
    gfx::SetBkColor(kBlack);
    if (tile.scene != nullptr) {
      tile.scene->paint(shelf);
    } else {
      PaintBackdrop(tile.file->art->backdrop);
    }
    // The art goes on last, over whatever the scene or backdrop left in its place.
    shelf.Put(tile.file->art->name, tile.file->art->x, tile.file->art->y);
    sheet.Label(tile.sheetX, tile.sheetY, tile.file->art->name);
    sheet.Copy(tile.x1, tile.y1, tile.x2, tile.y2, tile.sheetX, tile.sheetY + kLabelHeight);
  }
  return platform::WritePng(sheet.Frame(), path);
}

}  // namespace art
