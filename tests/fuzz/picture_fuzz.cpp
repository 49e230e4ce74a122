// The picture and sprite loaders on any file: the first byte picks the file's kind, the next
// four where the sprite is put, the rest is the file. Loading, reloading in place, putting
// the sprite anywhere and showing the file as a picture must stay within their blocks.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/program_end.h"
#include "platform/virtual/virtual_host.h"
#include "sprites/picture.h"
#include "sprites/sprite_loader.h"
#include "tests/fuzz/fuzz_machine.h"

namespace {

constexpr const char* kExtensions[] = {".omo", ".oso", ".ovo", ".ods",
                                       ".ouh", ".ouu", ".oud", ".obr"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzMachine machine;
  if (size < 5) return 0;
  machine.Start(160 * 1024);
  const std::string driver(gfx::kDriverFileSignature);
  machine.Write(std::string(gfx::kDriverFileName),
                reinterpret_cast<const std::uint8_t*>(driver.data()), driver.size());
  const std::string extension = kExtensions[data[0] % 8];
  const int x = static_cast<std::int16_t>(data[1] | data[2] << 8);
  const int y = static_cast<std::int16_t>(data[3] | data[4] << 8);
  const std::string stem = "f";
  if (extension == ".obr") {
    for (const char* strip : {".ouh", ".ouu", ".oud"}) machine.Write(stem + strip, data + 5, size - 5);
  } else {
    machine.Write(stem + extension, data + 5, size - 5);
  }
  int graphDriver = gfx::kDetect, mode = 0;
  gfx::InitGraph(graphDriver, mode, "");
  if (gfx::GraphResult() != gfx::kGrOk) std::abort();
  platform::RunProgram([&] {
    SpriteBuffer buffer = nullptr;
    LoadSprite(buffer, stem + extension);
    LoadSprite(buffer, stem + extension);
    PutSprite(x, y, buffer);
    ShowPicture(stem + extension);
    ReleaseSprite(buffer);
  });
  return 0;
}
