#include "sprites/grenade_throw.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/sound.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "support/int_to_text.h"
#include "support/text_boxes.h"

namespace {

constexpr int kSky = gfx::kCyan;
constexpr int kHandY = 370;     // where the aim line starts
constexpr int kReleaseY = 375;  // the grenade's top edge when it leaves the hand
constexpr int kGrenadeSize = 30;
constexpr int kLeaderSize = 60;
// The three probe points lie on this row of the grenade's picture, five above its bottom.
constexpr int kProbeRow = 25;
constexpr int kGravity = 4;
constexpr std::uint32_t kStepMs = 50;
constexpr std::uint32_t kFlashMs = 100;
constexpr int kFieldLeft = 0, kFieldRight = 610, kFieldBottom = 470;

// The side to move: its aim, where the aim line starts and where the grenade starts.
struct Thrower {
  double angle;
  int power;
  int handX;
  int releaseX;
};

Thrower SideToMove() {
  if (game.usTurn) {
    return {game.usAngle, game.usPower, game.usLeaderX + kLeaderSize, game.usLeaderX + kLeaderSize};
  }
  return {game.iraqAngle, game.iraqPower, game.iraqLeaderX, game.iraqLeaderX - kGrenadeSize};
}

// The flight keeps its numbers in 16 bits, as the game always has: a sum that leaves the range
// wraps round.
std::int16_t Wrapped(int value) { return static_cast<std::int16_t>(value); }

// The mean colour under the grenade's probe points: sky (3) lets it fly on. Above the top edge
// there is nothing to meet. Points off the screen read as 0.
int Probe(int x, int y) {
  if (y <= 0) return kSky;
  const int row = y + kProbeRow;
  return (gfx::GetPixel(x + kGrenadeSize, row) + gfx::GetPixel(x, row) +
          gfx::GetPixel(x + kGrenadeSize / 2, row)) /
         3;
}

// Returns the last probe: sky when the grenade left the field.
int Fly(const Thrower& thrower) {
  std::int16_t stepX = Wrapped(Nearest(std::cos(thrower.angle) * thrower.power));
  std::int16_t stepY = Wrapped(-Nearest(std::sin(thrower.angle) * thrower.power));
  gfx::SetFillStyle(gfx::kSolidFill, kSky);
  game.grenadeX = Wrapped(thrower.releaseX);
  game.grenadeY = kReleaseY;
  int probe = kSky;
  do {
    // The square one pixel wider than the picture: on the first step it wipes the hand.
    gfx::Bar(game.grenadeX, game.grenadeY, game.grenadeX + kGrenadeSize,
             game.grenadeY + kGrenadeSize);
    game.grenadeX = Wrapped(game.grenadeX + stepX);
    game.grenadeY = Wrapped(game.grenadeY + stepY);
    probe = Probe(game.grenadeX, game.grenadeY);
    PutSprite(game.grenadeX, game.grenadeY, game.grenadeSprite);
    snd::Delay(kStepMs);
    stepY = Wrapped(stepY + kGravity);
    stepX = Wrapped(stepX + game.wind);
  } while (game.grenadeX >= kFieldLeft && game.grenadeX <= kFieldRight &&
           game.grenadeY <= kFieldBottom && probe == kSky);
  return probe;
}

// Two flashes with their low rumble, then the crater: sky over everything the blast covered.
void ExplodeGrenade() {
  const int x = game.grenadeX;
  const int y = game.grenadeY;
  if (game.soundOn) snd::Sound(30);
  PutSprite(x, y, game.smallFlashSprite);
  snd::Delay(kFlashMs);
  if (game.soundOn) snd::Sound(20);
  PutSprite(x - 15, y - 15, game.bigFlashSprite);
  snd::Delay(kFlashMs);
  snd::NoSound();
  gfx::SetFillStyle(gfx::kSolidFill, kSky);
  gfx::Bar(x - 15, y - 15, x + 45, y + 45);
}

bool InHitZone(int leaderX) {
  return leaderX - 35 < game.grenadeX && game.grenadeX < leaderX + 65 && 295 < game.grenadeY &&
         game.grenadeY < 415;
}

// The leader put back over his crater, or at his last life the corpse and a black "0".
void TakeLife(std::uint8_t& lives, std::int16_t leaderX, std::int16_t livesX,
              SpriteBuffer leaderSprite) {
  game.leaderHit = true;
  --lives;
  if (lives > 0) {
    PutSprite(leaderX, kLeaderTop, leaderSprite);
    return;
  }
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  TextBox(livesX, kLivesY, gfx::kBlack, kSky, IntToText(lives));
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  PutSprite(leaderX, kLeaderTop, game.corpseSprite);
}

}  // namespace

int Nearest(double v) { return static_cast<int>(std::round(v)); }

void DrawAimLine(int colour) {
  const Thrower thrower = SideToMove();
  gfx::SetColor(colour);
  gfx::Line(thrower.handX, kHandY, Nearest(std::cos(thrower.angle) * thrower.power + thrower.handX),
            Nearest(kHandY - std::sin(thrower.angle) * thrower.power));
}

void ThrowGrenade() {
  const int probe = Fly(SideToMove());
  game.leaderHit = false;
  if (probe == kSky) {
    // Left the field; its last picture stays where put-image may have drawn it.
    game.grenadeBurst = false;
    return;
  }
  ExplodeGrenade();
  game.grenadeBurst = true;
  // The zones ask nobody who threw: a grenade beside its thrower costs him a life.
  if (InHitZone(game.usLeaderX)) {
    TakeLife(game.usLives, game.usLeaderX, kUsLivesX, game.usLeaderSprite);
  } else if (InHitZone(game.iraqLeaderX)) {
    TakeLife(game.iraqLives, game.iraqLeaderX, kIraqLivesX, game.iraqLeaderSprite);
  }
}
