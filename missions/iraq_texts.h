// What the Iraq mission says: the two briefing pages, the messages of its outcomes, the
// leader's letter and the too-many-tanks screen, each line in the current edition's form
// (support/edition.h). Every line fits the screen at the place the mission draws it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

template <std::size_t N>
using IraqLines = std::array<std::string, N>;

// The officer's welcome and the shotgun, nine lines at x = 5.
IraqLines<9> IraqBriefingFirstPage();
// The palace, the helicopters and the ten tanks, ten lines at x = 5; the sixth ends with
// "Proto jich nesmí projít víc než 10.".
IraqLines<10> IraqBriefingSecondPage();

// The message dialogs: the bomber on its way; the bomber that aimed first ("KONEC" on the
// fourth line); the player shot by a helicopter ("KONEC" on the fifth); the victory won with
// the machine gun, signed "KGB".
IraqLines<5> BomberWarning();
IraqLines<5> BomberAimedFirst();
IraqLines<5> ShotDownByHelicopter();
IraqLines<5> MachineGunVictory();

// The leader's thanks after the victory, twelve lines at x = 125 inside the cleared sky, and
// his signature at x = 130.
IraqLines<12> LeaderLetter();
std::string LeaderSignature();

// The too-many-tanks screen: the reproach at (30, 400) and (25, 412).
IraqLines<2> TooManyTanks();
