#include "missions/usa_texts.h"

#include "support/edition.h"

namespace {

// Every page runs down in rows of 10 pixels.
constexpr std::int16_t kLineStep = 10;

}  // namespace

StoryPage BriefingFirstPage() {
  return Column(2, 375, kLineStep,
                {Text("Vojáci, děkuji vám, že jste se dobrovolně přihlásili do této mírové mise."),
                 Text("Naším cílem je osvobodit Irák od jeho diktátora. Ten je podezřelý z toho,"),
                 Text("že u sebe ukrývá zbraně hromadného ničení, a to tak dobře, že je nenašli"),
                 Text("ani inspektoři OSN, kteří jeho zemi prohledávali celé měsíce. Lepší důkaz"),
                 Text("nepotřebujeme: kdo by schovával něco, co nemá? Je jasné, že je má a že je"),
                 Text("připraven je kdykoli použít proti nám i proti celému svobodnému světu."),
                 // The plain edition gives him a chance instead of an opportunity.
                 Text("Nesmíme mu dát příležitost k jejich použití,a proto musíme zaútočit ihned.",
                      "Nesmíme mu dat sanci k jejich použití, a proto musíme zaútočit ihned.",
                      "We must not give him the chance to use them, so we have to strike now."),
                 Text("Nejde ovšem o válku. Oficiálně je to průzkumná mise a vy, piloti Apačů,"),
                 // ... and sends the pilots in the second wave.
                 Text("jste páteří první vlny průzkumu. Poletíte tam, kam ostatní nedoletí.",
                      "jste páteří druhe vlny průzkumu. Poletíte tam, kam ostatní nedoletí.",
                      "are the backbone of the first wave. You will fly where no one else can."),
                 Text("Bůh žehnej Americe. Přeji vám hodně štěstí.")});
}

StoryPage BriefingSecondPage() {
  return Column(
      10, 380, kLineStep,
      {Text("Každý nepřátelský vrtulník nebo tank, který by mohl ohrozit naše síly,"),
       Text("musíte zlikvidovat dřív, než stačí udeřit. Nečekejte, až vystřelí první."),
       Text("Vaše Apače jsou natankované, vyzbrojené a připravené ke startu."),
       Text("Poletíte přímo na Bagdád. Cestou držte předepsanou výšku, rychlost"),
       Text("i formaci a bez rozkazu se od skupiny nevzdalujte."),
       Text("Všechny irácké radary a protiletadlové rakety už byly odstraněny,"),
       Text("takže by se vám nemělo nic stát."), Text("Prezident i celý národ na vás spoléhají."),
       Text("Nastupovat a startovat!")});
}

std::string CallToAction() { return Text("Hurá do akce!"); }

StoryPage PalaceOrders() {
  return Column(10, 100, kLineStep,
                {Text("Sedmnáctka volá základnu: Byl to tvrdý průzkum, ale máme to za sebou."),
                 Text("Základna všem: Výborně, hoši. Všichni se vraťte na základnu, kromě"),
                 Text("sedmnáctky. Sedmnáctko, ty poletíš dál, až k diktátorovu paláci,"),
                 Text("a zničíš ho raketou vzduch-země, kterou máš pod křídlem."),
                 Text("Pozor: palác hlídá osm odstřelovačů v oknech. Každý z nich tě může"),
                 Text("sundat hned první ranou, takže je musíš dostat dřív, než stačí zamířit."),
                 Text("Opakuji: všech osm, a rychle. Na nic jiného nebudeš mít čas."),
                 Text("Tak si pospěš, sedmnáctko!"), Text("Konec vysílání.")});
}

DialogLines MachineGunVerdict() {
  return {5,
          {Text("Já jsem tě přece varoval!"),
           Text("Jestli si myslíš, že se s tímhle kulometem dostaneš ještě někam dál,"),
           Text("tak to se šeredně mýlíš."),
           Text("Jiní by za podvod takového rozsahu putovali rovnou do vězení,"),
           Text("ale protože jsi to ty...") + std::string(21, ' ') + "FBI"}};
}

std::string CheaterVerdict() { return Text("Končíš, podvodníku."); }

DialogLines HomecomingMessage() {
  return {4,
          {Text("Rozkaz ze základny zní poněkud stroze:"), Text("\"Sedmnáctko, vrať se.\""),
           Text("Ale co, hlavně že je po všem."),
           Text("Teď tě čeká studená sprcha a plechovka koly.")}};
}

StoryPage HappyEndStory() {
  return Column(
      10, 100, kLineStep,
      {Text("Obyvatelé rozstříleného hlavního města vyšli do ulic a provolávají slávu"),
       Text("Americe, která je konečně osvobodila."),
       Text("Válka, pardon, průzkumná mise, skončila stejně rychle, jako začala."),
       Text("Zbraně hromadného ničení se sice nakonec nenašly,"),
       Text("ale to už dnes stejně nikoho nezajímá."), Text("Irák je teď pod naší kontrolou,"),
       Text("a je tedy svobodný."), Text("Sedmnáctko, vítej doma."), Text("Zasloužil sis to.")});
}

std::string HappyEnd() { return "The HAPPY END"; }

// The plain edition speaks to the player in the familiar singular here.
DialogLines TooManyTanksMessage() {
  return {5,
          {Text("Měli jste za úkol odstranit hrozbu iráckých tanků.",
                "Mel jsi za úkol odstranit hrozbu iráckých tanků.",
                "Your orders were to remove the Iraqi tank threat."),
           Text("Jenže to se vám nepovedlo: 11 tanků je na naše",
                "Jenže to se ti nepovedlo: 11 tanků je na naše",
                "But you failed: 11 tanks are far too many for"),
           Text("  průzkumné jednotky příliš mnoho,", " průzkumné jednotky příliš mnoho,",
                "  our reconnaissance units,"),
           Text("a tak je celá válka předem prohraná."), std::string(16, ' ') + "THE END"}};
}

DialogLines LeverHelp() {
  return {2,
          {Text("Tímhle se ovládá vystřelování sedadla."),
           Text(" (použití doporučují 4 z 5 patologů)")}};
}

StoryPage TooLateStory() {
  return Column(110, 50, kLineStep,
                {Text("Nestihl jsi včas opustit těžce poškozený stroj."),
                 Text("Tvé ohořelé tělo teď v klidu sežere"), Text("místní pouštní fauna.")});
}

StoryPage LeverHint() {
  return {{100, 120, Text("Mimochodem, katapultuje se velkou červenou pákou")},
          {110, 130, Text("na levé straně kokpitu.")}};
}

StoryPage RescueStory() {
  return Column(40, 120, kLineStep,
                {Text("Katapultáž se povedla. Přistání na padáku jsi přežil, i když pilota"),
                 Text("jsi už nikde nenašel."),
                 Text("Celý den ses pak schovával v dunách před iráckými vojáky,"),
                 Text("kteří pročesávali okolí vraku."),
                 Text("Pak přišla noc a s ní pouštní mráz. Choulil ses v tenké kombinéze,"),
                 Text("drkotal zuby a čekal na úsvit."),
                 Text("Ráno tě konečně zaměřil záchranný vrtulník. Než ale stačil přistát,"),
                 Text("objevila tě irácká hlídka."),
                 Text("Svedl jsi s ní hrdinný boj, vyšel z něj jako vítěz"),
                 Text("a záchranáři tě vytáhli na palubu."),
                 Text("Na základně tě přivítali jako hrdinu. Pak si tě ale zavolal velitel"),
                 Text("a sdělil ti, že ztráta tak drahého vrtulníku se neodpouští."),
                 Text("Podle předpisů bys měl být zastřelen."),
                 Text("Za tvé zásluhy v boji ti ale trest zmírnili:"), Text("nebudeš zastřelen."),
                 Text("Pouze tě sežere krokodýl."), Text("Rozkaz je rozkaz."),
                 Text("Tak hodně štěstí, vojáku.")});
}

std::string TheEnd() { return "THE END"; }
