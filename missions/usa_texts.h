// The texts of the mission for the USA: the briefing, the radio orders before the palace, the
// story pages and the messages of its endings. Each function gives its text in the current
// edition (support/edition.h).
#pragma once

#include <string>

#include "missions/story_page.h"
#include "toolkit/dialogs.h"

// Ten lines at x 2 from y 375, ten pixels apart: the peace mission and its aim.
StoryPage BriefingFirstPage();
// Nine lines at x 10 from y 380: the orders for the flight to Baghdad.
StoryPage BriefingSecondPage();
// "Hurá do akce!"
std::string CallToAction();
// Nine lines at x 10 from y 100: number 17 is sent on alone to the palace and its snipers.
StoryPage PalaceOrders();
// Five lines signed "FBI": the palace won with the machine gun.
DialogLines MachineGunVerdict();
// "Končíš, podvodníku.": the palace won after the menu's cheat.
std::string CheaterVerdict();
// Four lines: the order to return, and the shower and the cola.
DialogLines HomecomingMessage();
// Nine lines at x 10 from y 100 over the cheering city.
StoryPage HappyEndStory();
// "The HAPPY END"
std::string HappyEnd();
// Five lines, the last "THE END": eleven tanks got through.
DialogLines TooManyTanksMessage();
// The two lines of a right click on the eject lever.
DialogLines LeverHelp();
// Three lines at x 110 from y 50: too late to eject.
StoryPage TooLateStory();
// Two lines at (100, 120) and (110, 130): where the lever was.
StoryPage LeverHint();
// Eighteen lines at x 40 from y 120: the ejected pilot's rescue and his reward.
StoryPage RescueStory();
// "THE END"
std::string TheEnd();
