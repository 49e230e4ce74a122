/*
 * Builds the words the duel shows, as pages of placed lines, dialogs with a line count, or single
 * strings. Apart from the American victory message, the wording is picked through Text at the
 * moment of the call, from a Czech and an English form, with a separate KELVOBHC form between them
 * where a difference has to be spelled out. The story runs from its table through Column, which
 * gives the rows their places, and DuelStory then adds the question by hand. Line breaks and
 * positions are fixed by hand, so a longer text has to be wrapped anew.
 */
#include "missions/duel_texts.h"

#include <string>
#include <string_view>
#include <vector>

#include "support/edition.h"

namespace {

// The font's arrow glyphs.
constexpr char kArrowUp = 24, kArrowDown = 25, kArrowRight = 26, kArrowLeft = 27;

// A line of the story in Czech and in English.
struct StoryLine {
  // The two members share a row, not a meaning: each language is wrapped on its own. The second
  // row pairs "Bralov zahynul" with "that Velkor Bralov died", whose name begins one row earlier
  // in Czech. Rewording that spills over has to be carried on through the later rows of the same
  // language.
  std::string_view czech;
  std::string_view english;
};

// The last line is kept apart: KELVOBHC writes one blank between "by" and "mohli".
constexpr StoryLine kStory[] = {
    {"Válka skončila. Palác v Bagdádu leží v troskách a svět věří, že Velkor",
     "The war is over. The palace in Baghdad lies in ruins and the world believes"},
    {"Bralov zahynul pod jeho sutinami. Jenže když vojáci prohledávali zbytky",
     "that Velkor Bralov died under its rubble. But when soldiers searched what was"},
    {"jeho pracovny, našli v rozbitém trezoru lísteček psaný vůdcovou rukou.",
     "left of his study, they found in a broken safe a note in the leader's hand."},
    {"Stálo na něm, že pod sutinami nezemřel Velkor Bralov, ale jen jeho",
     "It said that the man under the rubble was not Velkor Bralov but only his"},
    {"dvojník, kterého léta posílal místo sebe na přehlídky a do televize.",
     "double, whom he had sent for years to parades and on TV in his place."},
    {"Skutečný vůdce prý žije a vzkazuje americkému prezidentovi:",
     "The real leader, it said, lives and sends word to the American president:"},
    {"\"Gorwane Tarnoku, tvoje tanky a vrtulníky nic nerozhodly. Vyřiďme si",
     "\"Gorwan Tarnok, your tanks and helicopters have decided nothing. Let us"},
    {"to jako muži, čestně a jen my dva. Budu tě čekat v poušti za městem",
     "settle it like men, fairly, just the two of us. I will wait for you outside"},
    {"u velké duny. Každý z nás si přinese jen bednu granátů a nic víc.\"",
     "the city by the great dune. Each brings one crate of grenades and no more.\""},
    {"Prezident dopis dlouho četl. Potom odmítl ochranku, poradce i armádu,",
     "The president read the letter for a long time. Then he refused guards, aides"},
    {"nasedl do vrtulníku a za úsvitu odletěl do pouště sám. Teď stojí oba",
     "and army, took a helicopter and flew into the desert alone at dawn. Now the"},
    {"vůdci proti sobě, každý na jedné straně písečného kopce, a vítr jim",
     "two leaders face each other, one on each side of a sandy hill, and the wind"},
    {"žene písek do očí. Oba vědí, že se ze souboje vrátí jen jeden.",
     "blows sand in their eyes. Both know only one will come back from this duel."},
    {"Kdyby se takhle utkali hned na začátku, nemusela být žádná válka a",
     "Had they met like this at the very start, there need have been no war, and"},
};
// The two blanks between "by" and "mohli" are part of this form; with one blank it would equal the
// KELVOBHC form below.
constexpr std::string_view kStoryLastKelvo =
    "všichni ti vojáci, kteří v ní padli, by  mohli ještě žít.";
constexpr std::string_view kStoryLastKelvoBhc =
    "všichni ti vojáci, kteří v ní padli, by mohli ještě žít.";
constexpr std::string_view kStoryLastEnglish =
    "all the soldiers who fell in it could still be alive.";

}  // namespace

// Column puts the fourteen table rows and the last line at y 10, 20 and so on to 150, and the
// question stands at 165, a little apart from them. One more row in the table would move the last
// line to 160, where its letters, 8 pixels high, would run into the question.
StoryPage DuelStory() {
  std::vector<std::string> lines;
  for (const StoryLine& line : kStory) lines.push_back(Text(line.czech, line.english));
  // Added after the loop because Column places the lines in the order of the vector. The KELVOBHC
  // form goes in the middle; as all three arguments have the same type, the compiler would not
  // notice a swap.
  lines.push_back(Text(kStoryLastKelvo, kStoryLastKelvoBhc, kStoryLastEnglish));
  StoryPage page = Column(10, 10, 10, lines);
  page.push_back({130, 165,
                  Text("Jak souboj dopadne? to už záleží jen na vás.",
                       "How will the duel end? That is up to you alone.")});
  return page;
}

std::string HumanLabel() { return Text("člověk", "human"); }

// Placed singly and not through Column, which has one x for all its rows: the help hint stands 230
// pixels further right than the line above it.
StoryPage SetupPanelLines() {
  return {{30, 420,
           Text("Vyberte si, za koho chcete hrát. Start mezerníkem nebo tlačítkem START.",
                "Choose whom to play for. Start with the space bar or the START button.")},
          {260, 440, Text("(F1 = nápověda)", "(F1 = help)")}};
}

std::string StartButtonHelp() {
  return Text("Tímto tlačítkem se zahájí hra", "This button starts the game");
}

// The box stands for game.usHuman, which PlayDuelTurn reads to choose between a person and the
// computer.
std::string UsSideHelp() {
  return Text("Pokud toto není zatržené, hraje za Gorwan počítač.",
              "If this is not ticked, the computer plays Gorwan.");
}

std::string IraqSideHelp() {
  return Text("Pokud toto není zatržené, hraje za Velkora počítač.",
              "If this is not ticked, the computer plays Velkor.");
}

std::string WindLabel() { return Text("vítr", "wind"); }

// The leading number is the count of lines and has to agree with the entries. The braces make a
// string of three characters, two glyph codes with a comma between them; joined on outside Text,
// they are the same in every edition. Space, F1 and Alt+J also work during a turn but are not
// listed.
DialogLines DuelHelp() {
  return {5,
          {Text("Stručný přehled ovládacích prvků:", "A short guide to the controls:"),
           std::string{kArrowLeft, ',', kArrowRight} +
               Text(" = změna náměru (úhlu)", " = change the aim (angle)"),
           std::string{kArrowUp, ',', kArrowDown} +
               Text(" = změna síly hodu", " = change the strength of the throw"),
           Text(" F5 = překreslení nápisů a postav", " F5 = redraw the labels and the figures"),
           Text("Alt+F4 = konec programu", "Alt+F4 = quit the program")}};
}

// The sentences run on across the four rows, and each language breaks them at its own places, so a
// row cannot be reworded without looking at the next one.
DialogLines DopingQuestion() {
  return {4,
          {Text("Každý podvod bude jednou", "Every cheat will be found"),
           Text("odhalen a některé se ani", "out one day, and some do"),
           Text("nevyplácí. Opravdu chceš", "not even pay. Do you really"),
           Text("použít zakázaný doping?", "want to use banned doping?")}};
}

std::string DopingRefused() { return Text("No proto.", "I should think not."); }

// The leading blank centres the Czech greeting: 12 characters above 14 leave one on each side.
DialogLines IraqWins() {
  return {2,
          {Text(" Alláh akbar!", " Allahu akbar!"), Text("Irák zvítězil!", "Iraq is the winner!")}};
}

// Not passed through Text, so it is in English whatever the edition. The six blanks centre 10
// characters above 22: (22 - 10) / 2 = 6.
DialogLines AmericaWins() { return {2, {"      I got him!", "America is the winner!"}}; }

DialogLines PlayAgainQuestion() {
  return {1, {Text("Chcete hrát dál?", "Do you want to play on?")}};
}
