// The main line of a run: the start-up cheat's key, the crosshair's buffer, the explosion
// sprites, the end of the run, and the state report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

using MainLineTest = GameRun;

// A key pressed during the logo screen (which reads none) waits for the start-up cheat's
// step; an extended key is read in full there.
TEST_F(MainLineTest, KeyFromTheLogoReachesTheCheatStepAndIsReadInFull) {
  const struct {
    const char* key;
    const char* lastKey;
  } cases[] = {{"x", "120"}, {"F1", "59"}, {"Alt+F4", "107"}};
  for (const auto& c : cases) {
    Script(std::string("wait 3000\nkey ") + c.key + "\n" + kToMenu + "key x\n");
    std::string lastKey, pointer;
    Look(0, [&] {
      lastKey = State("lastKey");
      pointer = State("pointerShown");
    });
    Play();
    EXPECT_EQ(lastKey, c.lastKey) << c.key;
    EXPECT_EQ(pointer, "false") << c.key;
    EXPECT_TRUE(result.warnings.empty());
  }
}

TEST_F(MainLineTest, StartUpPreparesTheRunForTheMenu) {
  Script(kToMenu + "key x\n");
  std::string save, slots, flash, blast;
  Look(0, [&] {
    save = State("crosshairSave");
    slots = State("activeSlots");
    flash = State("smallFlashSprite");
    blast = State("smallBlastSprite");
  });
  Play();
  EXPECT_EQ(save, "loaded");
  EXPECT_EQ(slots, "1");
  // No sprite files in this game directory: the buffers stay empty and the run goes on.
  EXPECT_EQ(flash, "empty");
  EXPECT_EQ(blast, "empty");
}

// The crosshair's buffer is the first thing the run takes from the heap: without room for it
// the run-time library's stop ends the program.
TEST_F(MainLineTest, NoMemoryForTheCrosshairStopsTheProgram) {
  options.heapBytes = gfx::ImageBytes(31, 31) - 8;
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, heap::kOutOfMemoryExit);
  EXPECT_EQ(State("crosshairSave"), "empty");
}

// With the mission chosen, the explosion sprites are loaded; at the end the graphics are
// closed and the program ends with exit code 0.
TEST_F(MainLineTest, RunEndsInTextModeWithTheExplosionSpritesLoaded) {
  WriteFile(gameDir / "mvybv.omo", std::string(gfx::ImageBytes(30, 30), '\0'));
  WriteFile(gameDir / "MVYB.OMO", std::string(gfx::ImageBytes(30, 30), '\0'));
  // " za Irák  " in the menu, left at once, then an empty name and a key in the hall of fame.
  Script(kToMenu + kChooseIraqFurtherRight + kIraqLeftAtOnce +
         "wait 1000\nkey Enter\nwait 1000\nkey x\n");
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_FALSE(gfx::InGraphicsMode());
  EXPECT_EQ(State("smallFlashSprite"), "loaded");
  EXPECT_EQ(State("smallBlastSprite"), "loaded");
  EXPECT_EQ(State("playerDown"), "false");
  EXPECT_EQ(State("mission"), "1");
}

// The duel, a kept machine gun and the menu cheat each keep the run out of the hall of fame:
// once the mission returns the graphics close and the program ends, asking for no name and
// writing no "Hiscores.dat". The game folder holds no pictures: the duel's set-up screen says
// so, goes on after a click, and the duel is played without its sprites by the computer on both
// sides and declined after its first winner; the Iraq mission is left at once.
TEST_F(MainLineTest, DuelAndCheatsSkipTheHallOfFame) {
  const struct {
    const char* name;
    const char* progressFile;
    std::string toTheEnd;
    const char* mission;
    const char* machineGun;
    const char* progress;
  } cases[] = {
      {"duel", "15\r\n1\r\n2\r\n",
       kToMenu + kIntoDuelSetUp + "click left 10 470\nwait 300\n" + kComputerPlaysBoth +
           "key Space\nwait 200\n" + kUntilTheDuelIsWon + "wait 1000\nkey Enter\nwait 500\nkey n\n",
       "3", "false", "2"},
      {"machine gun", "15\r\n1\r\n0\r\n",
       kMachineGunKept + kToMenu + kChooseIraqFurtherRight + kIraqLeftAtOnce, "1", "true", "0"},
      {"menu cheat", "15\r\n1\r\n0\r\n",
       kMenuCheatKept + kToMenu + kChooseIraqFurtherRight + kIraqLeftAtOnce, "1", "false", "3"},
  };
  for (const auto& c : cases) {
    WriteProgress(c.progressFile);
    // Were the hall of fame shown, Enter would store a name and the key would close it.
    Script(c.toTheEnd + "wait 1000\nkey Enter\nwait 1000\nkey x\n");
    Play();
    ASSERT_TRUE(result.ended) << c.name;
    EXPECT_EQ(result.exitCode, 0) << c.name;
    EXPECT_FALSE(gfx::InGraphicsMode()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(HallOfFameFile())) << c.name;
    EXPECT_EQ(State("mission"), c.mission) << c.name;
    EXPECT_EQ(State("machineGun"), c.machineGun) << c.name;
    EXPECT_EQ(State("progress"), c.progress) << c.name;
  }
}

// Every run starts from the record's initial values, whatever the last run left.
TEST_F(MainLineTest, EachRunStartsFromAFreshRecord) {
  WriteProgress("12\r\n0\r\n1\r\n");
  Play();
  ASSERT_EQ(State("soundOn"), "false");
  std::filesystem::remove(ProgressFile());
  Script(kToMenu + "key x\n");
  std::string sound, colour;
  Look(0, [&] {
    sound = State("soundOn");
    colour = State("crosshairColour");
  });
  Play();
  EXPECT_EQ(sound, "true");
  EXPECT_EQ(colour, "15");
}

// Each field of the record, in its order, then the mouse layer's variables; a record or an
// array gives its lines one after another under the field's name. Scripts wait on these names
// (`until crosshairX=320`), so they are written out here: a field renamed, dropped or moved in
// the record's list changes what the scripts see.
TEST_F(MainLineTest, StateReportNamesEveryFieldOnce) {
  const std::vector<std::string> fields = {
      // Settings and progress.
      "soundOn", "machineGun", "crosshairColour", "progress", "savedProgress", "mission", "lastKey",
      // Battle.
      "score", "tanksPassed", "activeSlots", "waveTicks", "weakPointsLeft", "playerDown",
      "buttonReleased", "battleLoop", "counter", "tickStart", "tickNow", "tanks", "helicopters",
      "weakPoints", "ejectLever",
      // Crosshair.
      "crosshairX", "crosshairY", "crosshairSave",
      // Sprite buffers.
      "groundSprite", "flyerSprite", "flyerBigSprite", "smallBlastSprite", "blastSprite",
      "smallFlashSprite", "bigFlashSprite", "wideSprite", "missileImage", "iraqLeaderSprite",
      "usLeaderSprite", "corpseSprite", "grenadeSprite",
      // Leaders' duel.
      "iraqLives", "usLives", "wind", "usPower", "iraqPower", "usLeaderX", "iraqLeaderX",
      "grenadeX", "grenadeY", "usAngle", "iraqAngle", "iraqHuman", "usHuman", "usTurn",
      "grenadeBurst", "leaderHit", "hillPoints", "iraqHumanBox", "usHumanBox", "startButton",
      // The mouse layer.
      "mouseX", "mouseY", "mouseButton", "pointerShown"};
  Play();
  const std::string report = options.program.state();
  std::vector<std::string> reported;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t end = line.find_first_of("=.[");
    const std::string field = line.substr(0, end);
    const bool partOfTheLast =
        end < line.size() && line[end] != '=' && !reported.empty() && reported.back() == field;
    if (!partOfTheLast) reported.push_back(field);
  }
  EXPECT_EQ(reported, fields);
  for (const char* line :
       {"tickStart.Hour=", "tickNow.Hundredths=", "tanks[4].Alive=", "helicopters[0].Far=",
        "weakPoints[7].Destroyed=", "ejectLever.Bottom=", "hillPoints[4].Y=",
        "iraqHumanBox.Ticked=", "usHumanBox.X=", "startButton.Width="}) {
    EXPECT_NE(("\n" + report).find(std::string("\n") + line), std::string::npos) << line;
  }
}

}  // namespace
