/*
 * Shows a pointer by saving the pixels under it and putting them back, so placing and removing
 * must alternate.
 */
#include "sprites/crosshair.h"

#include "platform/graphics.h"
#include "sprites/game_state.h"
#include "toolkit/mouse.h"

namespace {

// Half the side of the saved square; the lines reach exactly to its border.
constexpr int kReach = 15;
constexpr int kRadius = 10;

}  // namespace

void PlaceCrosshair() {
  game.crosshairX = mouseX;
  game.crosshairY = mouseY;
  const int cx = game.crosshairX;
  const int cy = game.crosshairY;
  // Must precede the drawing, or the saved square would contain the crosshair itself.
  gfx::GetImage(cx - kReach, cy - kReach, cx + kReach, cy + kReach, game.crosshairSave);
  gfx::SetColor(game.crosshairColour);
  gfx::Circle(cx, cy, kRadius);
  gfx::Line(cx - kReach, cy, cx + kReach, cy);
  gfx::Line(cx, cy - kReach, cx, cy + kReach);
}

void RemoveCrosshair() {
  gfx::PutImage(game.crosshairX - kReach, game.crosshairY - kReach, game.crosshairSave,
                gfx::kCopyPut);
}

void MoveCrosshair() {
  MouseRead();
  if (mouseX == game.crosshairX && mouseY == game.crosshairY) return;
  // Removal comes first, as placing overwrites both the old position and the saved pixels.
  RemoveCrosshair();
  PlaceCrosshair();
}
