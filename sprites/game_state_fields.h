// The fields of the game-state record, each with its name in the code, for whatever reads the
// record field by field (the state report and its test). The list is checked against the record
// when this is compiled, so a field added to the record and not here stops the build.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "sprites/game_state.h"
#include "support/field_count.h"

// Calls visit(name, field) for each field of `state` in the record's order; the field is const
// when the state is.
template <class State, class Visit>
requires std::same_as<std::remove_const_t<State>, GameState>
constexpr void VisitGameStateFields(State& state, Visit&& visit) {
  // Settings and progress.
  visit("soundOn", state.soundOn);
  visit("machineGun", state.machineGun);
  visit("crosshairColour", state.crosshairColour);
  visit("progress", state.progress);
  visit("savedProgress", state.savedProgress);
  visit("mission", state.mission);
  visit("lastKey", state.lastKey);

  // Battle.
  visit("score", state.score);
  visit("tanksPassed", state.tanksPassed);
  visit("activeSlots", state.activeSlots);
  visit("waveTicks", state.waveTicks);
  visit("weakPointsLeft", state.weakPointsLeft);
  visit("playerDown", state.playerDown);
  visit("buttonReleased", state.buttonReleased);
  visit("battleLoop", state.battleLoop);
  visit("counter", state.counter);
  visit("tickStart", state.tickStart);
  visit("tickNow", state.tickNow);
  visit("tanks", state.tanks);
  visit("helicopters", state.helicopters);
  visit("weakPoints", state.weakPoints);
  visit("ejectLever", state.ejectLever);

  // Crosshair.
  visit("crosshairX", state.crosshairX);
  visit("crosshairY", state.crosshairY);
  visit("crosshairSave", state.crosshairSave);

  // Sprite buffers.
  visit("groundSprite", state.groundSprite);
  visit("flyerSprite", state.flyerSprite);
  visit("flyerBigSprite", state.flyerBigSprite);
  visit("smallBlastSprite", state.smallBlastSprite);
  visit("blastSprite", state.blastSprite);
  visit("smallFlashSprite", state.smallFlashSprite);
  visit("bigFlashSprite", state.bigFlashSprite);
  visit("wideSprite", state.wideSprite);
  visit("missileImage", state.missileImage);
  visit("iraqLeaderSprite", state.iraqLeaderSprite);
  visit("usLeaderSprite", state.usLeaderSprite);
  visit("corpseSprite", state.corpseSprite);
  visit("grenadeSprite", state.grenadeSprite);

  // Leaders' duel.
  visit("iraqLives", state.iraqLives);
  visit("usLives", state.usLives);
  visit("wind", state.wind);
  visit("usPower", state.usPower);
  visit("iraqPower", state.iraqPower);
  visit("usLeaderX", state.usLeaderX);
  visit("iraqLeaderX", state.iraqLeaderX);
  visit("grenadeX", state.grenadeX);
  visit("grenadeY", state.grenadeY);
  visit("usAngle", state.usAngle);
  visit("iraqAngle", state.iraqAngle);
  visit("iraqHuman", state.iraqHuman);
  visit("usHuman", state.usHuman);
  visit("usTurn", state.usTurn);
  visit("grenadeBurst", state.grenadeBurst);
  visit("leaderHit", state.leaderHit);
  visit("hillPoints", state.hillPoints);
  visit("iraqHumanBox", state.iraqHumanBox);
  visit("usHumanBox", state.usHumanBox);
  visit("startButton", state.startButton);
}

namespace game_state_fields_detail {

struct NamedField {
  std::string_view name;
  const void* field = nullptr;
};

// What one visit of a record meets: how many fields, and whether a field or a name twice.
struct VisitCheck {
  std::size_t met = 0;
  bool twice = false;
};

// Only the places of the fields are looked at, never their values: the record of the run
// serves, and no record has to be made while compiling.
constexpr VisitCheck CheckVisit() {
  std::array<NamedField, FieldCount<GameState>()> seen{};
  VisitCheck check;
  VisitGameStateFields(game, [&](std::string_view name, const auto& field) {
    const void* at = std::addressof(field);
    for (std::size_t i = 0; i < check.met && i < seen.size(); ++i) {
      if (seen[i].name == name || seen[i].field == at) check.twice = true;
    }
    if (check.met < seen.size()) seen[check.met] = {name, at};
    ++check.met;
  });
  return check;
}

}  // namespace game_state_fields_detail

static_assert(game_state_fields_detail::CheckVisit().met == FieldCount<GameState>(),
              "a field of GameState is missing from VisitGameStateFields");
static_assert(!game_state_fields_detail::CheckVisit().twice,
              "VisitGameStateFields names a field, or uses a name, twice");
