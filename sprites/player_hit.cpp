#include "platform/graphics.h"
#include "platform/sound.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "sprites/targets.h"
#include "support/beep.h"

namespace {

// Where the explosions at the bottom of the screen go off, in this order.
constexpr gfx::Point kBlasts[] = {{243, 370}, {260, 370}, {250, 380}, {270, 390},
                                  {230, 400}, {220, 370}, {300, 370}, {100, 370}};

}  // namespace

void PlayerHit() {
  RemoveCrosshair();
  // Ten flashes: everything black turns yellow for a moment, on a falling and a rising tone.
  for (game.counter = 1; game.counter <= 10; ++game.counter) {
    gfx::SetBkColor(gfx::kYellow);
    Tone(static_cast<std::uint16_t>(150 - 10 * game.counter));
    snd::Delay(20);
    gfx::SetBkColor(gfx::kBlack);
    Tone(static_cast<std::uint16_t>(10 * game.counter));
    snd::Delay(20);
  }
  snd::NoSound();
  for (const gfx::Point& blast : kBlasts) {
    PutSprite(blast.x, blast.y, game.blastSprite);
    snd::Delay(50);
  }
  game.playerDown = true;
}
