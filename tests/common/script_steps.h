// Steps of the replay runner's scripts that many runs take: to the menu, the menu's buttons, the
// cheats on the way, and into each mission. Each says the screen it ends at. The menu's buttons
// stand on its strip from y 239 to 261: "informace" from x 15 to 93, "nastavení" 105 to 183,
// " za Irák " 321 to 407, " za Ameriku " 421 to 507, "souboj vůdců" 521 to 623. A click takes
// 50 ms of the script's clock; the pointer stays where it clicked, and so does the crosshair.
#pragma once

#include <cstdint>
#include <string>

// Through the start-up to the menu, once it has placed its crosshair at the pointer's first
// place (320, 240): the menu waits for the player.
inline const std::string kToMenu = "until crosshairX=320\n";

// Ctrl+K during the logo screen: its question, offering to take the machine gun back, is up at
// the end, 7600 ms into the run.
inline const std::string kMachineGunAsked = "wait 3000\nkey Ctrl+K\nwait 4600\n";
// The same, and "n" keeps it: automatic fire for the run. The start-up goes on to the menu.
inline const std::string kMachineGunKept = kMachineGunAsked + "key n\n";
// Q during the title's upper row of explosions, and "n" keeps it: every mission open, progress
// 3 stored. The title goes on to the menu.
inline const std::string kMenuCheatKept = "until counter=5\nkey Q\nwait 500\nkey n\n";

// In the menu: the manual's first page, and the settings window.
inline const std::string kOpenManual = "click left 50 250\n";
inline const std::string kOpenSettings = "click left 140 250\n";

// In the menu: the Iraq mission chosen; its first briefing page is up (after the message of a
// missing picture, if any).
inline const std::string kChooseIraq = "click left 350 250\n";
// The same button clicked 10 pixels further right.
inline const std::string kChooseIraqFurtherRight = "click left 360 250\n";
// On the Iraq mission's first briefing page: both pages clicked through where the pointer
// stands; the battle starts.
inline const std::string kThroughIraqBriefing = "wait 500\nclick left\nwait 500\nclick left\n";
// From the menu into the Iraq battle, 1150 ms of the script's clock.
inline const std::string kIntoIraqBattle = kChooseIraq + kThroughIraqBriefing;

// After kChooseIraqFurtherRight, in a game folder that holds none of the mission's pictures:
// each missing picture's message and the two briefing pages wait for a click, and the key that
// ends the battlefield's message breaks off the battle at its first tick, so the mission
// returns with no result screen. Takes kIraqLeftAtOnceMs of the script's clock.
inline const std::string kIraqLeftAtOnce =
    "wait 300\nclick left\nwait 300\nclick left\nwait 300\nclick left\nwait 300\nkey x\n";
inline constexpr std::uint64_t kIraqLeftAtOnceMs = 1250;

// In the menu (its button open from progress 1): the USA mission chosen; its first briefing
// page is up.
inline const std::string kChooseUsa = "click left 460 250\n";
// On the USA mission's first briefing page: both pages clicked through; the battle starts
// (after the message of a missing picture, if any).
inline const std::string kThroughUsaBriefing =
    "wait 300\nclick left 300 300\nwait 300\nclick left 300 300\n";
inline const std::string kIntoUsaBattle = kChooseUsa + kThroughUsaBriefing;

// In the menu (its button open from progress 2): the leaders' duel chosen.
inline const std::string kChooseDuel = "click left 570 250\n";
// The same, and its set-up screen is up (or the message of its missing picture) 500 ms later.
inline const std::string kIntoDuelSetUp = kChooseDuel + "wait 500\n";
// On the set-up screen: both check boxes cleared, so the computer plays both leaders.
inline const std::string kComputerPlaysBoth =
    "click left 145 385\nwait 300\nclick left 445 385\nwait 300\n";
// On the set-up screen: START; the duel's field is up 200 ms later.
inline const std::string kStartDuel = "click left 300 390\nwait 200\n";
// In the duel: until one of the leaders has no lives left; the winner's message follows.
inline const std::string kUntilTheDuelIsWon = "until usLives=0 iraqLives=0\n";
