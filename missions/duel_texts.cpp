#include "missions/duel_texts.h"

#include <string>
#include <string_view>
#include <vector>

#include "support/edition.h"

namespace {

// The last line is kept apart: KELVOBHC writes one blank between "by" and "mohli".
constexpr std::string_view kStory[] = {
    "Válka skončila. Palác v Bagdádu leží v troskách a svět věří, že Velkor",
    "Bralov zahynul pod jeho sutinami. Jenže když vojáci prohledávali zbytky",
    "jeho pracovny, našli v rozbitém trezoru lísteček psaný vůdcovou rukou.",
    "Stálo na něm, že pod sutinami nezemřel Velkor Bralov, ale jen jeho",
    "dvojník, kterého léta posílal místo sebe na přehlídky a do televize.",
    "Skutečný vůdce prý žije a vzkazuje americkému prezidentovi:",
    "\"Gorwane Tarnoku, tvoje tanky a vrtulníky nic nerozhodly. Vyřiďme si",
    "to jako muži, čestně a jen my dva. Budu tě čekat v poušti za městem",
    "u velké duny. Každý z nás si přinese jen bednu granátů a nic víc.\"",
    "Prezident dopis dlouho četl. Potom odmítl ochranku, poradce i armádu,",
    "nasedl do vrtulníku a za úsvitu odletěl do pouště sám. Teď stojí oba",
    "vůdci proti sobě, každý na jedné straně písečného kopce, a vítr jim",
    "žene písek do očí. Oba vědí, že se ze souboje vrátí jen jeden.",
    "Kdyby se takhle utkali hned na začátku, nemusela být žádná válka a",
};
constexpr std::string_view kStoryLastKelvo =
    "všichni ti vojáci, kteří v ní padli, by  mohli ještě žít.";
constexpr std::string_view kStoryLastKelvoBhc =
    "všichni ti vojáci, kteří v ní padli, by mohli ještě žít.";

}  // namespace

StoryPage DuelStory() {
  std::vector<std::string> lines;
  for (std::string_view line : kStory) lines.push_back(Text(line));
  lines.push_back(Text(kStoryLastKelvo, kStoryLastKelvoBhc, DropAccents(kStoryLastKelvoBhc)));
  StoryPage page = Column(10, 10, 10, lines);
  page.push_back({130, 165, Text("Jak souboj dopadne? to už záleží jen na vás.")});
  return page;
}
