#include "missions/iraq_texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/edition.h"

namespace {

// A line as KELVO writes it and, where KELVOBHC differs beyond the dropped accents, as
// KELVOBHC writes it.
struct Line {
  std::string_view kelvo;
  std::string_view kelvoBhc = {};
};

std::string InEdition(const Line& line) {
  return line.kelvoBhc.empty() ? Text(line.kelvo) : Text(line.kelvo, line.kelvoBhc, DropAccents(line.kelvoBhc));
}

template <std::size_t N>
std::vector<std::string> InEdition(const Line (&lines)[N]) {
  std::vector<std::string> texts;
  for (const Line& line : lines) texts.push_back(InEdition(line));
  return texts;
}

constexpr std::size_t kMessageLines = 5;

DialogLines Message(const Line (&lines)[kMessageLines]) {
  DialogLines message{kMessageLines, {}};
  for (std::size_t i = 0; i < kMessageLines; ++i) message.Lines[i] = InEdition(lines[i]);
  return message;
}

// The briefing pages run down from (5, 380) in rows of 10 pixels.
constexpr std::int16_t kBriefingX = 5, kBriefingY = 380, kBriefingStep = 10;

constexpr Line kFirstPage[] = {
    {"Vojáku, děkuji ti, že ses přihlásil jako dobrovolník. Přišel jsi právě včas."},
    {"Američané na nás zaútočili pod záminkou, že u nás hledají zbraně hromadného"},
    {"ničení. Žádné takové zbraně nemáme, ale to je nezastaví: jejich tanky už jsou"},
    {"na předměstí a jejich vrtulníky krouží nad Bagdádem."},
    {"Potřebujeme teď každou ruku, která udrží zbraň."},
    {"Kulomet ti bohužel dát nemůžeme, všechny jsou už dávno na frontě. Dostaneš"},
    {"ale brokovnici se speciální municí, naši nejnovější zbraň. Jediným výstřelem"},
    {"z ní vyřadíš z boje i tank."},
    {"Hodně štěstí, vojáku. Irák se na tebe spoléhá."},
};

// KELVOBHC ends the fifth line with one blank more.
constexpr Line kSecondPage[] = {
    {"Tvým úkolem bude střežit palác našeho vůdce v Bagdádu. Je to poslední místo,"},
    {"které ještě držíme, a nepřítel to ví."},
    {"Ani jeden americký vrtulník nesmí proletět. Každý musíš sestřelit dřív, než"},
    {"stihne vystřelit on na tebe: proti jeho kanónu nic nezmůžeš."},
    {"Druhým nebezpečím jsou tanky. Naše hlídky v ulicích jich zastaví nanejvýš",
     "Druhým nebezpečím jsou tanky. Naše hlídky v ulicích jich zastaví nanejvýš "},
    {"deset, víc už ne. Proto jich nesmí projít víc než 10."},
    {"Každý tank, který projede, tě bude stát bod."},
    {"Za každý zničený tank nebo vrtulník ti naopak bod přičteme."},
    {"Další rozkazy dostaneš přímo od našeho vůdce."},
    {"Na stanoviště, vojáku!"},
};

// KELVOBHC has no comma after "sundat".
constexpr Line kBomberWarning[] = {
    {"Výborně, vojáku! Největší útok nepřítele jsme odrazili."},
    {"Přímo sem ale letí bombardér B-52 a veze tolik bomb, že zničí celý Bagdád."},
    {"Je silně obrněný, jeho trup tvoje brokovnice neprorazí,"},
    {"a jediný způsob, jak ho sundat, je vyřadit mu všech osm motorů.",
     "a jediný způsob, jak ho sundat je vyřadit mu všech osm motorů."},
    {"Pospěš si, než na tebe zamíří svým kanónem!"},
};

constexpr Line kBomberAimedFirst[] = {
    {"Průměrnému americkému střelci trvá asi 7 sekund, než zamíří kanónem"},
    {"na pozemní cíl. Ty jsi za celou tu dobu nedokázal zasáhnout osm motorů."},
    {"Byl jsi naše poslední naděje."},
    {"                             KONEC"},
    {"A bomby opravdu stačily na to, aby zničily celý Bagdád."},
};

constexpr Line kShotDown[] = {
    {"Říkal jsem ti, ať ho sestřelíš dřív, než se dostane na dostřel kanónu."},
    {"Kdybys místo rozhlížení kolem sebe radši mířil, nemuselo se to stát."},
    {"Ať je ti písek lehký."},
    {"Bagdád padl i bez tebe."},
    {"                           KONEC"},
};

constexpr Line kMachineGunVictory[] = {
    {"My tady bojujeme proti imperialistům, a ty si od nich kupuješ zbraně?"},
    {"To je zrada a ta se obvykle trestá smrtí bez soudu."},
    {"Protože jsi to ale ty, jen nepostoupíš do další mise."},
    {"Dobře si rozmysli, než si od nich zase něco koupíš."},
    {"Příště už tolik štěstí mít nebudeš.                  KGB"},
};

// At most 41 characters: the letter stays inside the sky cleared for it.
constexpr Line kLeaderLetter[] = {
    {"Vojáku,"},
    {"díky tobě jsme odrazili první úder"},
    {"Američanů. Naše armáda ale utrpěla těžké"},
    {"ztráty a potřebuje několik dní, aby se"},
    {"z nich vzpamatovala."},
    {"Abych palác do té doby ochránil, najal"},
    {"jsem dalších sedm střelců, stejně"},
    {"dobrých, jako jsi ty. Spolu s našimi"},
    {"tanky a vrtulníky budou palác bránit,"},
    {"dokud se armáda nevrátí."},
    {"Jménem celého Iráku ti děkuji."},
    {"Sláva Iráku!"},
};

constexpr Line kTooManyTanks[] = {
    {"Rozkaz zněl jasně: nechat projít co nejméně tanků. Jedenáct je ale moc"},
    {"a ani naše hrdinná armáda jim nedokázala vzdorovat."},
};

}  // namespace

StoryPage IraqBriefingFirstPage() {
  return Column(kBriefingX, kBriefingY, kBriefingStep, InEdition(kFirstPage));
}

StoryPage IraqBriefingSecondPage() {
  return Column(kBriefingX, kBriefingY, kBriefingStep, InEdition(kSecondPage));
}

DialogLines BomberWarning() { return Message(kBomberWarning); }
DialogLines BomberAimedFirst() { return Message(kBomberAimedFirst); }
DialogLines ShotDownByHelicopter() { return Message(kShotDown); }
DialogLines MachineGunVictory() { return Message(kMachineGunVictory); }

StoryPage LeaderLetter() {
  StoryPage page = Column(125, 160, 12, InEdition(kLeaderLetter));
  page.push_back({130, 304, Text("                 Velkor Bralov")});
  return page;
}

StoryPage TooManyTanks() {
  return {{30, 400, InEdition(kTooManyTanks[0])}, {25, 412, InEdition(kTooManyTanks[1])}};
}
