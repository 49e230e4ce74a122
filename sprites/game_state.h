// The game-state record: the one set of variables that the shell, the missions and the target
// and crosshair code share. It lives with the target and crosshair code, the lowest module that
// reads it, and holds their records and the toolkit's; the shell resets it for every run.
// Every field starts at zero, false or empty, except soundOn.
// Widths as the game keeps them: byte 8-bit unsigned, word 16-bit unsigned, integer 16-bit
// signed. Slot arrays count from 0 here: slot i of the game is element i - 1.
// A new field is named in sprites/game_state_fields.h too; the build stops until it is.
#pragma once

#include <array>
#include <cstdint>

#include "sprites/sprite_buffer.h"
#include "sprites/targets.h"
#include "support/progress_file.h"
#include "toolkit/controls.h"

// Time of day as the DOS clock gives it.
struct TimeOfDay {
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint16_t Hundredths = 0;
};

// One corner of the duel's hill.
struct HillPoint {
  std::int16_t X = 0;
  std::int16_t Y = 0;
};

// The mission chosen in the menu.
enum class Mission : std::uint8_t { None = 0, Iraq = 1, Usa = 2, Duel = 3 };

// Which of the battle's two loops runs now.
enum class BattleLoop : std::uint8_t { None, Battle, Boss };

constexpr int kTargetSlots = 5;
constexpr int kWeakPoints = 8;
constexpr int kHillPoints = 5;

struct GameState {
  // Settings and progress.
  bool soundOn = true;
  bool machineGun = false;          // the start-up cheat's automatic fire
  std::uint8_t crosshairColour = 0;
  std::uint8_t progress = 0;        // kIraqWon, kUsaWon, kAllOpened (support/progress_file.h)
  // Sound, colour and progress as they were when the progress file was last read or saved: a
  // save writes only what changed since, and keeps what another game saved meanwhile.
  StoredProgress savedProgress;
  Mission mission = Mission::None;
  std::uint8_t lastKey = 0;

  // Battle.
  std::uint16_t score = 0;
  std::uint8_t tanksPassed = 0;
  std::uint8_t activeSlots = 0;
  std::uint8_t waveTicks = 0;
  std::uint8_t weakPointsLeft = 0;
  bool playerDown = false;
  bool buttonReleased = false;      // the fire latch
  // Set by the loops themselves, for a player that watches the game from outside (the replay
  // runner's); the game never reads it.
  BattleLoop battleLoop = BattleLoop::None;
  std::uint16_t counter = 0;
  TimeOfDay tickStart;
  TimeOfDay tickNow;
  std::array<Tank, kTargetSlots> tanks{};
  std::array<Helicopter, kTargetSlots> helicopters{};
  std::array<WeakPoint, kWeakPoints> weakPoints{};
  HotArea ejectLever;

  // Crosshair: centre, and the 31×31 pixels under it.
  std::int16_t crosshairX = 0;
  std::int16_t crosshairY = 0;
  void* crosshairSave = nullptr;

  // Sprite buffers.
  SpriteBuffer groundSprite = nullptr;
  SpriteBuffer flyerSprite = nullptr;
  SpriteBuffer flyerBigSprite = nullptr;
  SpriteBuffer smallBlastSprite = nullptr;
  SpriteBuffer blastSprite = nullptr;
  SpriteBuffer smallFlashSprite = nullptr;
  SpriteBuffer bigFlashSprite = nullptr;
  SpriteBuffer wideSprite = nullptr;
  SpriteBuffer missileImage = nullptr;
  SpriteBuffer iraqLeaderSprite = nullptr;
  SpriteBuffer usLeaderSprite = nullptr;
  SpriteBuffer corpseSprite = nullptr;
  SpriteBuffer grenadeSprite = nullptr;

  // Leaders' duel.
  std::uint8_t iraqLives = 0;
  std::uint8_t usLives = 0;
  std::int8_t wind = 0;
  std::int16_t usPower = 0;
  std::int16_t iraqPower = 0;
  std::int16_t usLeaderX = 0;
  std::int16_t iraqLeaderX = 0;
  std::int16_t grenadeX = 0;
  std::int16_t grenadeY = 0;
  double usAngle = 0;    // radians
  double iraqAngle = 0;
  bool iraqHuman = false;
  bool usHuman = false;
  bool usTurn = false;
  bool grenadeBurst = false;
  bool leaderHit = false;
  std::array<HillPoint, kHillPoints> hillPoints{};
  CheckBox iraqHumanBox;
  CheckBox usHumanBox;
  PushButton startButton;
};

// The record of the run. Defined here, so every module that includes this reads the same one.
inline GameState game;

// Fresh values for a new run.
inline void ResetGameState() { game = GameState{}; }

inline StoredProgress StoredProgressOf(const GameState& state) {
  return {state.crosshairColour, state.soundOn, state.progress};
}
// Saves what the record's settings and progress changed since the file was last read or
// saved, keeping the rest as the file has it now; silent when the file cannot be written.
inline void WriteProgressFile() {
  const StoredProgress mine = StoredProgressOf(game);
  SaveProgressFile(game.savedProgress, mine);
  game.savedProgress = mine;
}
