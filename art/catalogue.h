// Every picture and sprite file of the game: where the art builder draws it, over what, and
// the line that README.TXT gives it.
#pragma once

#include <span>
#include <string_view>

#include "art/canvas.h"

namespace art {

// What the screen shows around the picture where the game puts it. Sprites are put in copy
// mode, so they carry this background; the ground pattern is aligned to the screen, so a
// ground sprite is taken at a place with the same pattern phase as everywhere the game puts it.
enum class Backdrop {
  kSky,          // solid colour 3
  kGround,       // the interleave pattern in colour 14
  kBattlefield,  // sky above y = 260, ground from there down
  kDuelField,    // sky above y = 400, ground from there down (the leaders stand at y = 345)
  kBlack,
};

struct ArtFile {
  std::string_view name;  // exactly as the game names it
  int x, y;               // top-left corner on the screen where it is drawn and taken
  Backdrop backdrop;
  void (*draw)(Canvas& canvas);  // draws relative to (x, y) over the backdrop
  std::string_view about;        // README.TXT's description, Czech without diacritics
};

std::span<const ArtFile> Catalogue();

// Paints the whole screen as `backdrop`.
void PaintBackdrop(Backdrop backdrop);

}  // namespace art
