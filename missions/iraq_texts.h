// What the Iraq mission says: the two briefing pages, the messages of its outcomes, the
// leader's letter and the too-many-tanks screen, each line in the current edition's form
// (support/edition.h). Every line fits the screen at the place the mission draws it.
#pragma once

#include "missions/story_page.h"
#include "toolkit/dialogs.h"

// The officer's welcome and the shotgun, nine lines at x 5 from y 380, ten pixels apart.
StoryPage IraqBriefingFirstPage();
// The palace, the helicopters and the ten tanks, ten lines at x 5 from y 380, ten pixels
// apart; the sixth ends with "Proto jich nesmí projít víc než 10." (in English "no more than
// 10 may get through.").
StoryPage IraqBriefingSecondPage();

// The message dialogs, five lines each: the bomber on its way; the bomber that aimed first
// ("KONEC", in English "THE END", on the fourth line); the player shot by a helicopter (on the
// fifth); the victory won with the machine gun, signed "KGB".
DialogLines BomberWarning();
DialogLines BomberAimedFirst();
DialogLines ShotDownByHelicopter();
DialogLines MachineGunVictory();

// The leader's thanks after the victory inside the cleared sky: twelve lines at x 125 from
// y 160, twelve pixels apart, and his signature below them at (130, 304).
StoryPage LeaderLetter();

// The too-many-tanks reproach at (30, 400) and (25, 412).
StoryPage TooManyTanks();
