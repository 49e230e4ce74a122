// The main menu played through whole runs: the buttons that the progress opens, the missions
// they choose and their explanations, the unlock cheat, the settings and the manual opened from
// the menu, a key ending the game, and the Iraq button leading to the hall of fame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "tests/common/game_run.h"
#include "tests/common/script_steps.h"

namespace {

class MainMenuTest : public GameRun {
 protected:
  // Every scenario acts from the moment the menu has placed its crosshair at the pointer's
  // first place; the looks' times count from there, `menuUs`.
  void FromMenu(const std::string& text) {
    Script(kToMenu + text);
    Look(0, [this] { menuUs = platform::CurrentHost().NowUs(); });
  }
  // Milliseconds from the menu to the end of the run.
  std::uint64_t EndMs() const { return (result.endUs - menuUs) / 1000; }

  std::uint64_t menuUs = 0;
};

// The buttons' left edges and right edges on row 239 (margin 4: each 22 pixels high).
struct ButtonPlace {
  const char* name;
  int left, right;
};
constexpr ButtonPlace kButtons[] = {{"informace", 15, 93},  {"nastaveni", 105, 183},
                                    {"za Irak", 321, 407},  {"za Ameriku", 421, 507},
                                    {"souboj vudcu", 521, 623}};

// How many of the five buttons the screen shows, checking that they are the first ones.
int ButtonsShown(const PaletteScreen& p) {
  int shown = 0;
  for (const ButtonPlace& b : kButtons) {
    const bool there =
        p.At(b.left, 239) == 15 && p.At(b.right, 261) == 8 && p.At(b.left + 1, 259) == 7;
    if (!there) {
      // Nothing in its place: the grey strip.
      EXPECT_EQ(p.At(b.left, 239), 7) << b.name;
      EXPECT_EQ(p.At(b.right, 261), 7) << b.name;
      continue;
    }
    EXPECT_EQ(shown, &b - kButtons) << b.name << " shown after a missing button";
    ++shown;
  }
  return shown;
}

// The English edition's captions keep the buttons' places and sizes.
TEST_F(MainMenuTest, ProgressOpensTheMissionButtons) {
  const struct {
    const char* progress;
    int buttons;
    const char* edition = "kelvo";
  } cases[] = {{"0", 3}, {"1", 4}, {"2", 5}, {"4", 5}, {"0", 3, "kelvoen"}, {"2", 5, "kelvoen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    UseEdition(c.edition);
    WriteProgress(std::string("15\r\n1\r\n") + c.progress + "\r\n");
    FromMenu("wait 100\nkey x\n");
    PaletteScreen menu;
    Look(0, [&] { menu = PaletteScreen::Shown(); });
    Play();
    EXPECT_EQ(ButtonsShown(menu), c.buttons) << c.progress;
    // The hatched green strip, the grey panel and the closing hint's box.
    int green = 0;
    for (int x = 0; x < 640; ++x) green += menu.At(x, 230) == 2;
    EXPECT_GT(green, 100) << c.progress;
    EXPECT_EQ(menu.At(10, 235), 7) << c.progress;
    EXPECT_EQ(menu.At(629, 265), 7) << c.progress;
    EXPECT_EQ(menu.At(187, 465), 7) << c.progress;
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
  }
}

// Where the USA button would stand, nothing reacts at progress 0.
TEST_F(MainMenuTest, NoButtonWhereAMissionIsNotOpen) {
  FromMenu(kChooseUsa + kChooseDuel + "wait 300\nkey x\n");
  std::string mission;
  Look(250, [&] { mission = State("mission"); });
  Play();
  EXPECT_EQ(mission, "0");
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(EndMs(), 400u);
}

// A left click on a mission's button chooses it; the mission itself is left to run into the
// time limit.
TEST_F(MainMenuTest, EachMissionButtonChoosesItsMission) {
  const struct {
    const char* progress;
    const std::string& choose;
    const char* mission;
  } cases[] = {
      {"0", kChooseIraqFurtherRight, "1"}, {"1", kChooseUsa, "2"}, {"2", kChooseDuel, "3"}};
  options.maxTimeMs = 20'000;
  for (const auto& c : cases) {
    WriteProgress(std::string("15\r\n1\r\n") + c.progress + "\r\n");
    FromMenu("wait 100\n" + c.choose);
    std::string before, chosen;
    Look(50, [&] { before = State("mission"); });
    Look(200, [&] { chosen = State("mission"); });
    Play();
    EXPECT_EQ(before, "0") << c.progress;
    EXPECT_EQ(chosen, c.mission) << c.progress;
  }
}

// A right click on each button explains it in a popup centred on the pointer (kept on the
// screen): white text at (15, 9) inside a yellow-framed brown box 8 pixels a character plus 30
// wide and 26 high.
TEST_F(MainMenuTest, RightClickExplainsEachButton) {
  const struct {
    int x;
    const char* text;
    const char* edition = "kelvo";
  } cases[] = {{50, "informace, bez kterých se neobejdete"},
               {140, "Zkus to a uvidíš."},
               {360, "zahájí hru za Iráčany"},
               {460, "zahájí hru za Američany"},
               {570, "Deathmatch, v hlavních rolích Gorwan Tarnok a Velkor Bralov."},
               {50, "information you cannot do without", "kelvoen"},
               {140, "Try it and see.", "kelvoen"},
               {360, "starts the game for the Iraqis", "kelvoen"},
               {460, "starts the game for the Americans", "kelvoen"},
               {570, "Deathmatch, starring Gorwan Tarnok and Velkor Bralov.", "kelvoen"}};
  WriteProgress("15\r\n1\r\n2\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    UseEdition(c.edition);
    FromMenu("click right " + std::to_string(c.x) + " 250\nwait 400\nkey x\n");
    PaletteScreen popup;
    Look(300, [&] { popup = PaletteScreen::Shown(); });
    Play();
    ASSERT_TRUE(result.ended);
    const std::string text = platform::Utf8ToCp852(c.text);
    const int w = 8 * static_cast<int>(text.size()) + 30, h = 26;
    const int left = std::clamp(c.x - w / 2, 0, gfx::kMaxX - w), top = 250 - h / 2;
    EXPECT_EQ(popup.At(left, top), 14);
    EXPECT_EQ(popup.At(left + w, top + h), 14);
    EXPECT_EQ(popup.At(left + 4, top + 3), 14);
    const PaletteScreen alone = TextAlone(left + 15, top + 9, gfx::kDefaultFont, 1, 15, text);
    int wrong = 0;
    for (int y = top + 4; y <= top + h - 4; ++y) {
      for (int x = left + 5; x <= left + w - 5; ++x) {
        wrong += popup.At(x, y) != (alone.At(x, y) == 15 ? 15 : 6);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Any key in the menu ends the run at once: exit code 0, graphics left open, no hall of fame.
TEST_F(MainMenuTest, AnyKeyEndsTheRunAtOnceWithGraphicsOpen) {
  FromMenu("wait 500\nkey Esc\n");
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(EndMs(), 500u);
  EXPECT_TRUE(gfx::InGraphicsMode());
  EXPECT_FALSE(std::filesystem::exists(HallOfFameFile()));
  EXPECT_EQ(State("mission"), "0");
}

// The key that closes an explanation is not consumed by it: the menu ends the run.
TEST_F(MainMenuTest, KeyClosingAnExplanationEndsTheRun) {
  FromMenu("click right 50 250\nwait 400\nkey x\n");
  PaletteScreen popup;
  Look(300, [&] { popup = PaletteScreen::Shown(); });
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(EndMs(), 450u);
  // "informace, bez kterých se neobejdete", 36 characters: 318 by 26 around the pointer.
  EXPECT_EQ(popup.At(16, 237), 14);
  EXPECT_EQ(popup.At(21, 241), 6);
}

// The key comes while the title's upper row of explosions is drawn: the rest of the title is
// drawn at once, and the question (if any) follows at once.
TEST_F(MainMenuTest, UnlockCheatAnsweredNoOpensEverythingAndStoresThree) {
  const struct {
    const char* key;
    const char* answer;
    const char* sound;  // the file's second line
    int buttons;
    const char* progress;  // the file's last line afterwards
  } cases[] = {{"Q", "n", "1", 5, "3"},
               {"Q", "n", "0", 5, "3"},
               {"Q", "a", "1", 3, "0"},
               {"q", "n", "1", 3, "0"}};
  for (const auto& c : cases) {
    WriteProgress(std::string("15\r\n") + c.sound + "\r\n0\r\n");
    Script(std::string("until counter=5\nkey ") + c.key + "\nwait 500\nkey " + c.answer +
           "\nwait 1500\nkey Enter\nwait 1000\nkey x\n");
    PaletteScreen question, menu{};
    Look(300, [&] { question = PaletteScreen::Shown(); });
    Look(2500, [&] { menu = PaletteScreen::Shown(); });
    Play();
    const bool asked = std::string(c.key) == "Q";
    // Five lines, the longest of 28 characters: the window from (203, 200).
    EXPECT_EQ(question.At(203, 200) == 15 && question.At(205, 202) == 1, asked) << c.key;
    EXPECT_EQ(ButtonsShown(menu), c.buttons) << c.key << c.answer;
    EXPECT_EQ(Progress(), std::string("15\r\n") + c.sound + "\r\n" + c.progress + "\r\n")
        << c.key << c.answer << c.sound;
    // The 60 Hz tone for the kept cheat, half a second long, sounded whatever the sound
    // setting.
    int tones = 0;
    for (std::size_t i = 0; i < result.tones.size(); ++i) {
      if (result.tones[i].hz != 60) continue;
      ++tones;
      ASSERT_LT(i + 1, result.tones.size());
      EXPECT_EQ(result.tones[i + 1].hz, 0);
      EXPECT_EQ(result.tones[i + 1].atUs - result.tones[i].atUs, 500'000u);
    }
    EXPECT_EQ(tones, c.buttons == 5 ? 1 : 0) << c.key << c.answer;
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
  }
}

// The click on the title bar's last row takes the colour of the square below and closes the
// window; the click on a square's lower rows does nothing, and a key closes the window without
// ending the game. The progress file is written after each closing. (A click takes 50 ms of the
// script's clock.)
TEST_F(MainMenuTest, SettingsFromTheMenuChangeTheCrosshairColour) {
  const struct {
    int row;
    int colour;
    bool closes;
  } cases[] = {{212, 9, true}, {234, 15, false}};
  for (const auto& c : cases) {
    WriteProgress("15\r\n2\r\n0\r\n");
    const std::uint64_t moveMs = c.closes ? 700 : 1000;
    FromMenu(kOpenSettings + "wait 300\nclick left 300 " + std::to_string(c.row) + "\nwait 300\n" +
             (c.closes ? "" : "key k\nwait 300\n") + "mouse 500 400\nwait 300\nkey x\n");
    PaletteScreen window, back{};
    std::string mission;
    Look(200, [&] { window = PaletteScreen::Shown(); });
    Look(moveMs + 200, [&] {
      back = PaletteScreen::Shown();
      mission = State("mission");
    });
    Play();
    EXPECT_EQ(window.At(100, 200), 15);
    EXPECT_EQ(window.At(102, 202), 1);
    EXPECT_EQ(Progress(), std::to_string(c.colour) + "\r\n1\r\n0\r\n") << c.row;
    // The menu is back, still running, the crosshair in its colour at the pointer.
    EXPECT_EQ(mission, "0");
    EXPECT_EQ(ButtonsShown(back), 3);
    EXPECT_EQ(back.At(515, 400), c.colour) << c.row;
    EXPECT_EQ(back.At(500, 385), c.colour) << c.row;
    EXPECT_NE(back.At(102, 202), 1) << c.row;
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(EndMs(), moveMs + 300) << c.row;
  }
}

// Another game shares the file: while this one is in the menu it switches the sound on and
// wins the Iraq mission, later it changes the colour, switches the sound off again and wins the
// USA mission. This game's colour from the settings goes in beside the first changes, and
// closing the settings again, with nothing changed, keeps the later ones. This game plays on
// with its own settings and progress.
TEST_F(MainMenuTest, SettingsSavedBesideAnotherGamesChanges) {
  WriteProgress("15\r\n0\r\n0\r\n");
  FromMenu(
      "click left 140 250\nwait 300\nclick left 300 212\nwait 300\nclick left 140 250\n"
      "wait 300\nkey k\nwait 300\nkey x\n");
  std::string afterFirst, colour, sound, progress;
  Look(100, [&] { WriteProgress("15\r\n1\r\n1\r\n"); });
  Look(600, [&] {
    afterFirst = Progress();
    WriteProgress("4\r\n0\r\n2\r\n");
  });
  Look(1200, [&] {
    colour = State("crosshairColour");
    sound = State("soundOn");
    progress = State("progress");
  });
  Play();
  EXPECT_EQ(afterFirst, "9\r\n1\r\n1\r\n");
  EXPECT_EQ(Progress(), "4\r\n0\r\n2\r\n");
  EXPECT_EQ(colour, "9");
  EXPECT_EQ(sound, "false");
  EXPECT_EQ(progress, "0");
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(EndMs(), 1350u);
}

std::vector<std::uint8_t> ManualText(const PaletteScreen& p) {
  std::vector<std::uint8_t> area;
  for (int y = 173; y <= 293; ++y) {
    for (int x = 142; x <= 471; ++x) area.push_back(static_cast<std::uint8_t>(p.At(x, y)));
  }
  return area;
}

TEST_F(MainMenuTest, ManualPagesTurnBothWaysAndAKeyReturnsToTheMenu) {
  FromMenu(kOpenManual +
           "wait 300\nclick left 330 300\nwait 300\nclick left 330 300\n"
           "wait 300\nclick left 250 300\nwait 300\nkey k\nwait 300\nkey x\n");
  PaletteScreen page1, page2{}, page3{}, back{}, menu{}, after{};
  Look(0, [&] { menu = PaletteScreen::Shown(); });
  Look(200, [&] { page1 = PaletteScreen::Shown(); });
  Look(600, [&] { page2 = PaletteScreen::Shown(); });
  Look(900, [&] { page3 = PaletteScreen::Shown(); });
  Look(1300, [&] { back = PaletteScreen::Shown(); });
  Look(1550, [&] { after = PaletteScreen::Shown(); });
  Play();
  EXPECT_EQ(page1.At(140, 160), 15);
  EXPECT_EQ(page1.At(142, 162), 1);
  EXPECT_NE(ManualText(page1), ManualText(page2));
  EXPECT_NE(ManualText(page2), ManualText(page3));
  EXPECT_EQ(ManualText(back), ManualText(page2));
  // Page 3 has yellow in its fifth line.
  int yellow = 0;
  for (int x = 142; x <= 471; ++x) yellow += page3.At(x, 220) == 14;
  EXPECT_GT(yellow, 0);
  // The key closed the manual only; the menu is back as it was, the crosshair aside.
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(EndMs(), 1700u);
  int differences = 0;
  for (int y = 140; y <= 330; ++y) {
    for (int x = 130; x <= 480; ++x) {
      if (x >= 235 && x <= 265 && y >= 285 && y <= 315) continue;  // the crosshair at (250, 300)
      if (x >= 305 && x <= 335 && y >= 225 && y <= 255) continue;  // where it stood before
      differences += after.At(x, y) != menu.At(x, y);
    }
  }
  EXPECT_EQ(differences, 0);
}

// A new player starts the Iraq mission and leaves it at once; the run goes on to the hall of
// fame, where the typed name takes the first place.
TEST_F(MainMenuTest, IraqButtonLeadsToTheHallOfFameWhereTheNameIsStored) {
  for (const char* edition : {"kelvo", "kelvobhc", "kelvoen"}) {
    UseEdition(edition);
    std::filesystem::remove(HallOfFameFile());
    std::filesystem::remove(ProgressFile());
    Script(kToMenu + kChooseIraqFurtherRight + kIraqLeftAtOnce +
           "wait 1000\ntype Pepa Novak\nkey Enter\nwait 1000\nkey x\n");
    std::string mission;
    PaletteScreen hall;
    const std::uint64_t hallMs = 50 + kIraqLeftAtOnceMs + 1000 + 150;
    Look(hallMs - 500, [&] { mission = State("mission"); });
    Look(hallMs + 500, [&] { hall = PaletteScreen::Shown(); });
    Play();
    ASSERT_TRUE(result.ended) << edition;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(gfx::InGraphicsMode());
    EXPECT_EQ(mission, "1");
    std::string expected = HallOfFameEntry(0, "Pepa Novak");
    for (int i = 0; i < 9; ++i) expected += HallOfFameEntry(0, "-");
    EXPECT_EQ(ReadFile(HallOfFameFile()), expected) << edition;
    // The hall of fame: dark grey, the new first row in light red.
    EXPECT_EQ(hall.At(5, 470), 8);
    int red = 0;
    for (int x = 0; x < 640; ++x) red += hall.At(x, 150) == 12;
    EXPECT_GT(red, 10) << edition;
  }
}

}  // namespace
