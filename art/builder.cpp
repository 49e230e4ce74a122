/*
 * Draws the catalogue's pictures on the graphics screen, captures each as an image block, and
 * supplies the texts and checks that complete a game directory. DrawAll works on the live screen,
 * so graphics mode must be on and its steps for one file cannot be reordered. Its blocks go to
 * WriteBytes and to CheckBuilt, which compares them in memory. CheckGameDir looks only at the
 * sizes of files on disk, so it has to run after everything is written. Both checks return lines
 * of text, and an empty list means no problem was found.
 */
#include "art/builder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/graphics.h"

namespace art {

const PictureKind& KindOf(const ArtFile& file) {
  // The lookup's result is dereferenced untested, so a new catalogue entry needs an extension that
  // PictureKindOf knows.
  return *PictureKindOf(SplitFileName(file.name).extension);
}

namespace {

struct EdgePixel {
  int x, y, colour;
};

// The outermost ring of pixels of the rectangle, as the screen holds them now.
std::vector<EdgePixel> Edge(int left, int top, int width, int height) {
  std::vector<EdgePixel> edge;
  const auto take = [&edge](int x, int y) { edge.push_back({x, y, gfx::GetPixel(x, y)}); };
  for (int x = left; x < left + width; ++x) {
    take(x, top);
    take(x, top + height - 1);
  }
  // The corners were taken with the top and bottom rows, so the sides skip them. A 4 by 3
  // rectangle gives 8 pixels from the rows and 2 from the sides, 10 in all.
  for (int y = top + 1; y < top + height - 1; ++y) {
    take(left, y);
    take(left + width - 1, y);
  }
  return edge;
}

}  // namespace

std::vector<BuiltFile> DrawAll() {
  std::vector<BuiltFile> built;
  for (const ArtFile& file : Catalogue()) {
    const PictureKind& kind = KindOf(file);
    PaintBackdrop(file.backdrop);
    // Read after the backdrop is painted and before the drawing covers it; at any other moment
    // these would not be the backdrop's colours.
    const std::vector<EdgePixel> backdropEdge = Edge(file.x, file.y, kind.width, kind.height);
    Canvas canvas(file.x, file.y);
    file.draw(canvas);
    // A sprite is put in copy mode wherever the game needs it: its edge is the backdrop's own,
    // so that no cut-off line of the drawing shows around it.
    if (kind.sprite) {
      for (const EdgePixel& p : backdropEdge) gfx::PutPixel(p.x, p.y, p.colour);
    }
    // The entry is held by pointer, not copied, so the catalogue's entries must outlive the
    // returned list.
    BuiltFile out{&file, std::vector<std::uint8_t>(gfx::ImageBytes(kind.width, kind.height))};
    // Both corners are inclusive, hence the - 1: a picture 10 wide at x = 20 spans columns 20 to
    // 29.
    gfx::GetImage(file.x, file.y, file.x + kind.width - 1, file.y + kind.height - 1,
                  out.block.data());
    built.push_back(std::move(out));
  }
  return built;
}

std::string DriverFileText() {
  // The signature is the gfx constant itself rather than a copy, so a change to it reaches the
  // written file too.
  std::string text(gfx::kDriverFileSignature);
  text +=
      "Graficky ovladac hry Kelvo\r\n"
      "adapter: VGA (9)\r\n"
      "rezim: 640x480 (2)\r\n"
      "barvy: 16\r\n"
      "bitove roviny: 4\r\n";
  return text;
}

std::string ReadmeText() {
  std::string text =
      "KELVO\r\n"
      "=====\r\n"
      "\r\n"
      "Kelvo je mala akcni hra ovladana mysi. Hrac miri zamernym krizem a strili\r\n"
      "nepratelske tanky a vrtulniky, ktere jezdi a letaji po namalovanem bojisti.\r\n"
      "Hra ma tri mise; kazda se otevre az po vitezstvi v te predchozi:\r\n"
      "  - za Irak: ubran palac pred americkymi tanky a vrtulniky a nakonec\r\n"
      "    znic vsech osm motoru bombarderu B-52,\r\n"
      "  - za Ameriku: v bitevnim vrtulniku znic iracke tanky a vrtulniky a nakonec\r\n"
      "    osm odstrelovacu v oknech palace,\r\n"
      "  - souboj vudcu: dva vudci si pres kopec hazi granaty ve vetru.\r\n"
      "\r\n"
      "Spusteni: kelvo (texty s diakritikou), kelvobhc (texty bez diakritiky)\r\n"
      "nebo kelvoen (texty v anglictine).\r\n"
      "Odinstalace: uninstall (smaze soubor s postupem ve hre).\r\n"
      "Hra se sklada z mnoha malych souboru; poskozeni kterehokoli z nich ji\r\n"
      "vyradi z provozu. Vsechny patri do jednoho adresare:\r\n"
      "\r\n"
      "kelvo          hra, texty s diakritikou (kodova stranka 852)\r\n"
      "kelvobhc       hra, texty bez diakritiky\r\n"
      "kelvoen        hra, texty v anglictine\r\n"
      "uninstall      odinstalace: smaze soubor s postupem ve hre\r\n"
      "EGAVGA.BGI     graficky ovladac (VGA 640x480, 16 barev)\r\n"
      "README.TXT     tento soubor\r\n"
      "Hiscores.dat   sin slavy (zalozi ji hra sama)\r\n";
  for (const ArtFile& file : Catalogue()) {
    std::string line(file.name);
    // Pads the name to the 15 columns used by the list above, so a ten-letter name gets five
    // spaces. A name longer than 15 would be cut.
    line.resize(15, ' ');
    line += file.about;
    text += line + "\r\n";
  }
  text +=
      "\r\n"
      "Soubor s postupem ve hre, kelvo.cfg, lezi v adresari s nastavenim uzivatele\r\n"
      "($XDG_CONFIG_HOME/kelvo, jinak ~/.config/kelvo).\r\n";
  return text;
}

bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Binary mode keeps picture bytes and CR LF pairs as given on every platform, and trunc drops
  // what an older, longer file held.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<std::string> CheckGameDir(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> problems;
  for (const ArtFile& file : Catalogue()) {
    const fs::path path = fs::path(dir) / std::string(file.name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
      problems.push_back(path.string() + ": missing");
    } else if (size != BlockBytes(KindOf(file))) {
      problems.push_back(path.string() + ": " + std::to_string(size) + " bytes, not " +
                         std::to_string(BlockBytes(KindOf(file))));
    }
  }
  for (const char* name : {"EGAVGA.BGI", "README.TXT"}) {
    std::error_code error;
    // On failure file_size returns the largest value, not 0, so the error needs its own test. It
    // is read second because the call on the left sets it.
    if (fs::file_size(fs::path(dir) / name, error) == 0 || error) {
      problems.push_back((fs::path(dir) / name).string() + ": missing or empty");
    }
  }
  return problems;
}

std::vector<std::string> CheckBuilt(std::span<const BuiltFile> built) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < built.size(); ++i) {
    const std::string name(built[i].art->name);
    // DrawAll sized the block with gfx::ImageBytes; comparing it with BlockBytes catches the two
    // disagreeing about a kind.
    if (built[i].block.size() != BlockBytes(KindOf(*built[i].art))) {
      problems.push_back(name + ": block of " + std::to_string(built[i].block.size()) + " bytes");
    }
    // Looking only at earlier files compares each pair once and never a file with itself. Three
    // identical pictures give three lines: one for the second file, two for the third.
    for (std::size_t j = 0; j < i; ++j) {
      if (built[j].block == built[i].block) {
        problems.push_back(name + ": the same picture as " + std::string(built[j].art->name));
      }
    }
  }
  return problems;
}

}  // namespace art
