// The main menu played through whole runs: the buttons that the progress opens, the unlock
// cheat, the settings and the manual opened from the menu, a key ending the game, and the Iraq
// button leading to the hall of fame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "tests/shell/game_run.h"

namespace {

using MainMenuTest = GameRun;
using Pixels = std::array<std::uint8_t, gfx::kWidth * gfx::kHeight>;

// The title is over and the menu waits by then; every scenario acts from this time on.
constexpr std::uint64_t kMenuMs = 11000;
const std::string kToMenu = "wait 11000\n";

int At(const Pixels& p, int x, int y) { return p[y * gfx::kWidth + x]; }
Pixels Screen() { return platform::CurrentDisplay().pixels; }

// The buttons' left edges and right edges on row 239 (margin 4: each 22 pixels high).
struct ButtonPlace {
  const char* name;
  int left, right;
};
constexpr ButtonPlace kButtons[] = {{"informace", 15, 93},  {"nastaveni", 105, 183},
                                    {"za Irak", 321, 407},  {"za Ameriku", 421, 507},
                                    {"souboj vudcu", 521, 623}};

// How many of the five buttons the screen shows, checking that they are the first ones.
int ButtonsShown(const Pixels& p) {
  int shown = 0;
  for (const ButtonPlace& b : kButtons) {
    const bool there = At(p, b.left, 239) == 15 && At(p, b.right, 261) == 8 &&
                       At(p, b.left + 1, 259) == 7;
    if (!there) {
      // Nothing in its place: the grey strip.
      EXPECT_EQ(At(p, b.left, 239), 7) << b.name;
      EXPECT_EQ(At(p, b.right, 261), 7) << b.name;
      continue;
    }
    EXPECT_EQ(shown, &b - kButtons) << b.name << " shown after a missing button";
    ++shown;
  }
  return shown;
}

TEST_F(MainMenuTest, ProgressOpensTheMissionButtons) {
  const struct {
    const char* progress;
    int buttons;
  } cases[] = {{"0", 3}, {"1", 4}, {"2", 5}, {"4", 5}};
  for (const auto& c : cases) {
    WriteProgress(std::string("15\r\n1\r\n") + c.progress + "\r\n");
    Script(kToMenu + "key x\n");
    Pixels menu{};
    Look(kMenuMs, [&] { menu = Screen(); });
    Play();
    EXPECT_EQ(ButtonsShown(menu), c.buttons) << c.progress;
    // The hatched green strip, the grey panel and the closing hint's box.
    int green = 0;
    for (int x = 0; x < 640; ++x) green += At(menu, x, 230) == 2;
    EXPECT_GT(green, 100) << c.progress;
    EXPECT_EQ(At(menu, 10, 235), 7) << c.progress;
    EXPECT_EQ(At(menu, 629, 265), 7) << c.progress;
    EXPECT_EQ(At(menu, 187, 465), 7) << c.progress;
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
  }
}

// Where the USA button would stand, nothing reacts at progress 0.
TEST_F(MainMenuTest, NoButtonWhereAMissionIsNotOpen) {
  Script(kToMenu + "click left 460 250\nclick left 570 250\nwait 300\nkey x\n");
  std::string mission;
  Look(kMenuMs + 250, [&] { mission = State("mission"); });
  Play();
  EXPECT_EQ(mission, "0");
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.endUs / 1000, kMenuMs + 400);
}

// Any key in the menu ends the run at once: exit code 0, graphics left open, no hall of fame.
TEST_F(MainMenuTest, AnyKeyEndsTheRunAtOnceWithGraphicsOpen) {
  Script(kToMenu + "wait 500\nkey Esc\n");
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.endUs / 1000, kMenuMs + 500);
  EXPECT_TRUE(gfx::InGraphicsMode());
  EXPECT_FALSE(std::filesystem::exists(gameDir / "Hiscores.dat"));
  EXPECT_EQ(State("mission"), "0");
}

// The key that closes an explanation is not consumed by it: the menu ends the run.
TEST_F(MainMenuTest, KeyClosingAnExplanationEndsTheRun) {
  Script(kToMenu + "click right 50 250\nwait 400\nkey x\n");
  Pixels popup{};
  Look(kMenuMs + 300, [&] { popup = Screen(); });
  Play();
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.endUs / 1000, kMenuMs + 450);
  // "informace, bez kterých se neobejdete", 36 characters: 318 by 26 around the pointer.
  EXPECT_EQ(At(popup, 16, 237), 14);
  EXPECT_EQ(At(popup, 21, 241), 6);
}

TEST_F(MainMenuTest, UnlockCheatAnsweredNoOpensEverythingAndStoresThree) {
  const struct {
    const char* key;
    const char* answer;
    int buttons;
    const char* progress;  // the file's last line afterwards
  } cases[] = {{"Q", "n", 5, "3"}, {"Q", "a", 3, "0"}, {"q", "n", 3, "0"}};
  for (const auto& c : cases) {
    WriteProgress("15\r\n1\r\n0\r\n");
    Script(std::string("wait 8000\nkey ") + c.key + "\nwait 500\nkey " + c.answer +
           "\nwait 1500\nkey Enter\nwait 1000\nkey x\n");
    Pixels question{}, menu{};
    Look(8300, [&] { question = Screen(); });
    Look(kMenuMs, [&] { menu = Screen(); });
    Play();
    const bool asked = std::string(c.key) == "Q";
    // Five lines, the longest of 28 characters: the window from (203, 200).
    EXPECT_EQ(At(question, 203, 200) == 15 && At(question, 205, 202) == 1, asked) << c.key;
    EXPECT_EQ(ButtonsShown(menu), c.buttons) << c.key << c.answer;
    EXPECT_EQ(Progress(), std::string("15\r\n1\r\n") + c.progress + "\r\n") << c.key << c.answer;
    // The 60 Hz tone for the kept cheat, sounded whatever the sound setting.
    int tones = 0;
    for (const auto& tone : result.tones) tones += tone.hz == 60;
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
    const std::uint64_t moveMs = kMenuMs + (c.closes ? 700 : 1000);
    Script(kToMenu + "click left 140 250\nwait 300\nclick left 300 " + std::to_string(c.row) +
           "\nwait 300\n" + (c.closes ? "" : "key k\nwait 300\n") +
           "mouse 500 400\nwait 300\nkey x\n");
    Pixels window{}, back{};
    std::string mission;
    Look(kMenuMs + 200, [&] { window = Screen(); });
    Look(moveMs + 200, [&] {
      back = Screen();
      mission = State("mission");
    });
    Play();
    EXPECT_EQ(At(window, 100, 200), 15);
    EXPECT_EQ(At(window, 102, 202), 1);
    EXPECT_EQ(Progress(), std::to_string(c.colour) + "\r\n1\r\n0\r\n") << c.row;
    // The menu is back, still running, the crosshair in its colour at the pointer.
    EXPECT_EQ(mission, "0");
    EXPECT_EQ(ButtonsShown(back), 3);
    EXPECT_EQ(At(back, 515, 400), c.colour) << c.row;
    EXPECT_EQ(At(back, 500, 385), c.colour) << c.row;
    EXPECT_NE(At(back, 102, 202), 1) << c.row;
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.endUs / 1000, moveMs + 300) << c.row;
  }
}

std::vector<std::uint8_t> ManualText(const Pixels& p) {
  std::vector<std::uint8_t> area;
  for (int y = 173; y <= 293; ++y) {
    for (int x = 142; x <= 471; ++x) area.push_back(static_cast<std::uint8_t>(At(p, x, y)));
  }
  return area;
}

TEST_F(MainMenuTest, ManualPagesTurnBothWaysAndAKeyReturnsToTheMenu) {
  Script(kToMenu +
         "click left 50 250\nwait 300\nclick left 330 300\nwait 300\nclick left 330 300\n"
         "wait 300\nclick left 250 300\nwait 300\nkey k\nwait 300\nkey x\n");
  Pixels page1{}, page2{}, page3{}, back{}, menu{}, after{};
  Look(kMenuMs - 100, [&] { menu = Screen(); });
  Look(kMenuMs + 200, [&] { page1 = Screen(); });
  Look(kMenuMs + 600, [&] { page2 = Screen(); });
  Look(kMenuMs + 900, [&] { page3 = Screen(); });
  Look(kMenuMs + 1300, [&] { back = Screen(); });
  Look(kMenuMs + 1550, [&] { after = Screen(); });
  Play();
  EXPECT_EQ(At(page1, 140, 160), 15);
  EXPECT_EQ(At(page1, 142, 162), 1);
  EXPECT_NE(ManualText(page1), ManualText(page2));
  EXPECT_NE(ManualText(page2), ManualText(page3));
  EXPECT_EQ(ManualText(back), ManualText(page2));
  // Page 3 has yellow in its fifth line.
  int yellow = 0;
  for (int x = 142; x <= 471; ++x) yellow += At(page3, x, 220) == 14;
  EXPECT_GT(yellow, 0);
  // The key closed the manual only; the menu is back as it was, the crosshair aside.
  ASSERT_TRUE(result.ended);
  EXPECT_EQ(result.endUs / 1000, kMenuMs + 1700);
  int differences = 0;
  for (int y = 140; y <= 330; ++y) {
    for (int x = 130; x <= 480; ++x) {
      if (x >= 235 && x <= 265 && y >= 285 && y <= 315) continue;  // the crosshair at (250, 300)
      if (x >= 305 && x <= 335 && y >= 225 && y <= 255) continue;  // where it stood before
      differences += At(after, x, y) != At(menu, x, y);
    }
  }
  EXPECT_EQ(differences, 0);
}

std::string Record(std::uint16_t score, const std::string& name) {
  std::string record{static_cast<char>(score & 0xFF), static_cast<char>(score >> 8),
                     static_cast<char>(name.size())};
  return record + name + std::string(20 - name.size(), '\0');
}

// A new player starts the Iraq mission and leaves it at once; the run goes on to the hall of
// fame, where the typed name takes the first place.
TEST_F(MainMenuTest, IraqButtonLeadsToTheHallOfFameWhereTheNameIsStored) {
  for (const char* edition : {"kelvo", "kelvobhc"}) {
    UseEdition(edition);
    std::filesystem::remove(gameDir / "Hiscores.dat");
    std::filesystem::remove(ProgressFile());
    Script(kToMenu + "click left 360 250\n" + kIraqLeftAtOnce +
           "wait 1000\ntype Pepa Novak\nkey Enter\nwait 1000\nkey x\n");
    std::string mission;
    Pixels hall{};
    const std::uint64_t hallMs = kMenuMs + 50 + kIraqLeftAtOnceMs + 1000 + 150;
    Look(hallMs - 500, [&] { mission = State("mission"); });
    Look(hallMs + 500, [&] { hall = Screen(); });
    Play();
    ASSERT_TRUE(result.ended) << edition;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(gfx::InGraphicsMode());
    EXPECT_EQ(mission, "1");
    std::string expected = Record(0, "Pepa Novak");
    for (int i = 0; i < 9; ++i) expected += Record(0, "-");
    EXPECT_EQ(ReadFile(gameDir / "Hiscores.dat"), expected) << edition;
    // The hall of fame: dark grey, the new first row in light red.
    EXPECT_EQ(At(hall, 5, 470), 8);
    int red = 0;
    for (int x = 0; x < 640; ++x) red += At(hall, x, 150) == 12;
    EXPECT_GT(red, 10) << edition;
  }
}

}  // namespace
