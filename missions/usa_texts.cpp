/*
 * Supplies the wording for the mission's screens, from the briefing to its several endings. Longer
 * narration comes back as pages whose lines already carry their coordinates, ready for DrawPage;
 * messages come back with a line count for MessageDialog; and short cries and closing words are
 * plain strings that the caller places and sizes. Text picks the wording at each call: with three
 * texts the second is the plain edition's and the last the English one. The functions keep no
 * state, so they may be called in any order, but positions and numbers in the texts must agree
 * with the screens that show them.
 */
#include "missions/usa_texts.h"

#include "support/edition.h"

namespace {

// Every page runs down in rows of 10 pixels.
constexpr std::int16_t kLineStep = 10;

}  // namespace

// Ten rows from y 375 put the last at 375 + 9 * 10 = 465, and its 8-pixel letters end at 472. An
// eleventh row at 475 would run past the screen's bottom row, 479. The page must not start above
// 374 either, because Briefing blackens only the rows from 374 down before it draws the second
// page.
StoryPage BriefingFirstPage() {
  // A row is not wrapped, so each text has to fit by itself. From x 2 at 8 pixels a character
  // there is room for 79 characters; the English line about the first wave has 78 and ends at
  // pixel 625.
  return Column(
      2, 375, kLineStep,
      {Text("Vojáci, děkuji vám, že jste se dobrovolně přihlásili do této mírové mise.",
            "Soldiers, thank you for volunteering for this peace mission."),
       Text("Naším cílem je osvobodit Irák od jeho diktátora. Ten je podezřelý z toho,",
            "Our aim is to free Iraq from its dictator. He is suspected of hiding"),
       Text("že u sebe ukrývá zbraně hromadného ničení, a to tak dobře, že je nenašli",
            "weapons of mass destruction, and hiding them so well that not even the UN"),
       Text("ani inspektoři OSN, kteří jeho zemi prohledávali celé měsíce. Lepší důkaz",
            "inspectors, who searched his country for months, could find them. We need no"),
       Text("nepotřebujeme: kdo by schovával něco, co nemá? Je jasné, že je má a že je",
            "better proof: who would hide something he does not have? Clearly he has them"),
       Text("připraven je kdykoli použít proti nám i proti celému svobodnému světu.",
            "and is ready to use them at any moment against us and the whole free world."),
       // The plain edition gives him a chance instead of an opportunity.
       Text("Nesmíme mu dát příležitost k jejich použití,a proto musíme zaútočit ihned.",
            "Nesmíme mu dat sanci k jejich použití, a proto musíme zaútočit ihned.",
            "We must not give him the opportunity to use them, so we must strike at once."),
       Text("Nejde ovšem o válku. Oficiálně je to průzkumná mise a vy, piloti Apačů,",
            "This is not a war, of course. Officially it is a reconnaissance mission,"),
       // ... and sends the pilots in the second wave.
       Text("jste páteří první vlny průzkumu. Poletíte tam, kam ostatní nedoletí.",
            "jste páteří druhe vlny průzkumu. Poletíte tam, kam ostatní nedoletí.",
            "and you Apache pilots lead its first wave. You will fly where no one else can."),
       Text("Bůh žehnej Americe. Přeji vám hodně štěstí.",
            "God bless America. I wish you the best of luck.")});
}

// The page brings no background of its own: it relies on the black bar that Briefing lays over the
// first page. Its nine rows run from 380 to 460, inside that bar.
StoryPage BriefingSecondPage() {
  return Column(
      10, 380, kLineStep,
      {Text("Každý nepřátelský vrtulník nebo tank, který by mohl ohrozit naše síly,",
            "Every enemy helicopter or tank that could threaten our forces"),
       Text("musíte zlikvidovat dřív, než stačí udeřit. Nečekejte, až vystřelí první.",
            "must be eliminated before it can strike. Do not wait for it to fire first."),
       Text("Vaše Apače jsou natankované, vyzbrojené a připravené ke startu.",
            "Your Apaches are fuelled, armed and ready for take-off."),
       Text("Poletíte přímo na Bagdád. Cestou držte předepsanou výšku, rychlost",
            "Fly straight to Baghdad. On the way, keep to the prescribed altitude, speed"),
       Text("i formaci a bez rozkazu se od skupiny nevzdalujte.",
            "and formation, and do not leave the group without orders."),
       Text("Všechny irácké radary a protiletadlové rakety už byly odstraněny,",
            "All Iraqi radars and anti-aircraft missiles have already been removed,"),
       Text("takže by se vám nemělo nic stát.", "so nothing should happen to you."),
       Text("Prezident i celý národ na vás spoléhají.",
            "The President and the whole nation are counting on you."),
       Text("Nastupovat a startovat!", "Mount up and take off!")});
}

// The mission draws this at size 2 from x 30, so a character is 16 pixels wide and 38 of them fit.
// The English text has 20 and ends at pixel 349.
std::string CallToAction() { return Text("Hurá do akce!", "Hurrah, into action!"); }

// The rows start at 100 and the last, at 180, ends at 187. FlyToPalace wipes them with a patch of
// sky from (10, 100) to (639, 190), so a tenth row at 190, or a page placed further left or
// higher, would leave letters standing over the palace scene.
StoryPage PalaceOrders() {
  // The number eight is written out in two of the rows. It has to agree with the eight positions
  // in kSnipers, as nothing here reads kWeakPoints.
  return Column(10, 100, kLineStep,
                {Text("Sedmnáctka volá základnu: Byl to tvrdý průzkum, ale máme to za sebou.",
                      "Seventeen calling base: That was tough reconnaissance, but it is over."),
                 Text("Základna všem: Výborně, hoši. Všichni se vraťte na základnu, kromě",
                      "Base to all: Well done, boys. Everyone return to base, except"),
                 Text("sedmnáctky. Sedmnáctko, ty poletíš dál, až k diktátorovu paláci,",
                      "Seventeen. Seventeen, you fly on, all the way to the dictator's palace,"),
                 Text("a zničíš ho raketou vzduch-země, kterou máš pod křídlem.",
                      "and destroy it with the air-to-ground missile under your wing."),
                 Text("Pozor: palác hlídá osm odstřelovačů v oknech. Každý z nich tě může",
                      "Careful: eight snipers guard the palace from its windows. Any of them can"),
                 Text("sundat hned první ranou, takže je musíš dostat dřív, než stačí zamířit.",
                      "take you down with his first shot, so get them before they can take aim."),
                 Text("Opakuji: všech osm, a rychle. Na nic jiného nebudeš mít čas.",
                      "I repeat: all eight, and fast. You will have no time for anything else."),
                 Text("Tak si pospěš, sedmnáctko!", "So hurry, Seventeen!"),
                 Text("Konec vysílání.", "Over and out.")});
}

// PalaceVictoryCounts tests the machine gun first, so a player who also used the menu's cheat sees
// this verdict and not CheaterVerdict.
DialogLines MachineGunVerdict() {
  // All five lines are in use, so the signature shares the last one. The 21 blanks are added after
  // the edition's wording is chosen, which makes the gap fixed but not the column: 24 + 21 = 45
  // characters precede the signature in Czech, 22 + 21 = 43 in English.
  return {
      5,
      {Text("Já jsem tě přece varoval!", "I did warn you!"),
       Text("Jestli si myslíš, že se s tímhle kulometem dostaneš ještě někam dál,",
            "If you think this machine gun will take you any further,"),
       Text("tak to se šeredně mýlíš.", "you are sorely mistaken."),
       Text("Jiní by za podvod takového rozsahu putovali rovnou do vězení,",
            "Others would go straight to prison for a fraud on this scale,"),
       Text("ale protože jsi to ty...", "but since it is you...") + std::string(21, ' ') + "FBI"}};
}

// A single string, because it goes to InfoPopup and not to a message dialog. The program halts
// right after it.
std::string CheaterVerdict() { return Text("Končíš, podvodníku.", "You are finished, cheater."); }

DialogLines HomecomingMessage() {
  // The count is kept by hand and must change together with the lines. One more line would still
  // fit, since a message is passed on as five lines at most.
  return {
      4,
      {Text("Rozkaz ze základny zní poněkud stroze:", "The order from base sounds rather curt:"),
       Text("\"Sedmnáctko, vrať se.\"", "\"Seventeen, come back.\""),
       Text("Ale co, hlavně že je po všem.", "But never mind, the main thing is it's over."),
       Text("Teď tě čeká studená sprcha a plechovka koly.",
            "Now a cold shower and a can of cola await you.")}};
}

// Celebrate puts HappyEnd on the same screen at y 245. The nine rows end at 187, and up to
// fourteen would fit; a fifteenth at y 240 would reach into the big letters.
StoryPage HappyEndStory() {
  return Column(
      10, 100, kLineStep,
      {Text("Obyvatelé rozstříleného hlavního města vyšli do ulic a provolávají slávu",
            "The people of the shot-up capital have come out into the streets to cheer"),
       Text("Americe, která je konečně osvobodila.", "America, which has freed them at last."),
       Text("Válka, pardon, průzkumná mise, skončila stejně rychle, jako začala.",
            "The war, pardon, reconnaissance mission, ended as quickly as it began."),
       Text("Zbraně hromadného ničení se sice nakonec nenašly,",
            "True, the weapons of mass destruction were never found,"),
       Text("ale to už dnes stejně nikoho nezajímá.", "but nobody cares about that any more."),
       Text("Irák je teď pod naší kontrolou,", "Iraq is now under our control,"),
       Text("a je tedy svobodný.", "and so it is free."),
       Text("Sedmnáctko, vítej doma.", "Seventeen, welcome home."),
       Text("Zasloužil sis to.", "You have earned it.")});
}

// The same in all editions, so it does not go through Text. At size 3 its 13 characters take 13 *
// 24 = 312 pixels, which from the caller's x 165 leaves 163 free on the right: nearly centred.
// Other words would need another x.
std::string HappyEnd() { return "The HAPPY END"; }

// The plain edition speaks to the player in the familiar singular here.
DialogLines TooManyTanksMessage() {
  // The 11 is part of the wording and is not taken from game.tanksPassed. The mission shows this
  // message once that count exceeds kTanksAllowed, so a new limit means editing the number in all
  // three texts. The third line differs between the two Czech wordings only in its leading blanks,
  // which shift it within the dialog.
  return {5,
          {Text("Měli jste za úkol odstranit hrozbu iráckých tanků.",
                "Mel jsi za úkol odstranit hrozbu iráckých tanků.",
                "Your orders were to remove the Iraqi tank threat."),
           Text("Jenže to se vám nepovedlo: 11 tanků je na naše",
                "Jenže to se ti nepovedlo: 11 tanků je na naše",
                "But you failed: 11 tanks are far too many for"),
           Text("  průzkumné jednotky příliš mnoho,", " průzkumné jednotky příliš mnoho,",
                "  our reconnaissance units,"),
           Text("a tak je celá válka předem prohraná.",
                "and so the whole war was lost from the start."),
           std::string(16, ' ') + "THE END"}};
}

DialogLines LeverHelp() {
  // The count of 2 belongs to the two texts below; a line added without raising it would leave the
  // two out of step.
  return {
      2,
      {Text("Tímhle se ovládá vystřelování sedadla.", "This controls the ejection seat."),
       Text(" (použití doporučují 4 z 5 patologů)", " (recommended by 4 out of 5 pathologists)")}};
}

// BurnInTheWreck draws this page and LeverHint on one screen without clearing in between. The rows
// here are at 50, 60 and 70, and the hint begins at 120, so the page can grow to seven rows, the
// last at 110, before the two collide.
StoryPage TooLateStory() {
  return Column(110, 50, kLineStep,
                {Text("Nestihl jsi včas opustit těžce poškozený stroj.",
                      "You did not get out of the badly damaged machine in time."),
                 Text("Tvé ohořelé tělo teď v klidu sežere", "Your charred body will now be eaten"),
                 Text("místní pouštní fauna.", "in peace by the local desert fauna.")});
}

StoryPage LeverHint() {
  // Column gives its rows one common x, but here the second row is set 10 pixels further right, so
  // both are placed by hand. The left side named in the text matches the lever's hot area, which
  // PullLeverInTime sets up at x 42 to 66; moving the lever across the cockpit would make the hint
  // wrong.
  return {{100, 120,
           Text("Mimochodem, katapultuje se velkou červenou pákou",
                "By the way, you eject with the big red lever")},
          {110, 130, Text("na levé straně kokpitu.", "on the left side of the cockpit.")}};
}

// Eighteen rows from y 120 put the last at 120 + 17 * 10 = 290. Eject writes TheEnd below them at
// y 320, so two more rows fit, at 300 and 310.
StoryPage RescueStory() {
  // From x 40 exactly 75 characters fit on the screen. The English line about the rescue
  // helicopter has all 75 and ends at pixel 639, so it cannot grow by even one letter.
  return Column(
      40, 120, kLineStep,
      {Text("Katapultáž se povedla. Přistání na padáku jsi přežil, i když pilota",
            "The ejection worked. You survived the parachute landing, though the pilot"),
       Text("jsi už nikde nenašel.", "was nowhere to be found."),
       Text("Celý den ses pak schovával v dunách před iráckými vojáky,",
            "All day long you then hid in the dunes from the Iraqi soldiers"),
       Text("kteří pročesávali okolí vraku.", "combing the ground around the wreck."),
       Text("Pak přišla noc a s ní pouštní mráz. Choulil ses v tenké kombinéze,",
            "Then came the night, and the desert frost. You huddled in your thin suit,"),
       Text("drkotal zuby a čekal na úsvit.", "teeth chattering, and waited for dawn."),
       Text("Ráno tě konečně zaměřil záchranný vrtulník. Než ale stačil přistát,",
            "In the morning a rescue helicopter found you at last. But before it landed,"),
       Text("objevila tě irácká hlídka.", "an Iraqi patrol found you."),
       Text("Svedl jsi s ní hrdinný boj, vyšel z něj jako vítěz",
            "You fought a heroic battle with it, came out the winner"),
       Text("a záchranáři tě vytáhli na palubu.", "and the rescuers pulled you on board."),
       Text("Na základně tě přivítali jako hrdinu. Pak si tě ale zavolal velitel",
            "At the base you were welcomed as a hero. But then the commander called you"),
       Text("a sdělil ti, že ztráta tak drahého vrtulníku se neodpouští.",
            "in and told you that losing so costly a helicopter is not forgiven."),
       Text("Podle předpisů bys měl být zastřelen.", "By the regulations you should be shot."),
       Text("Za tvé zásluhy v boji ti ale trest zmírnili:",
            "For your merits in battle, though, the sentence was eased:"),
       Text("nebudeš zastřelen.", "you will not be shot."),
       Text("Pouze tě sežere krokodýl.", "You will only be eaten by a crocodile."),
       Text("Rozkaz je rozkaz.", "Orders are orders."),
       Text("Tak hodně štěstí, vojáku.", "So good luck, soldier.")});
}

// Both endings of the crash use this: Eject at size 2 from x 260, where it is 112 pixels wide, and
// BurnInTheWreck at size 4 from x 200, where it is 224. Both x values suit these seven characters.
// TooManyTanksMessage has the same words as its own literal, so a change here does not reach it.
std::string TheEnd() { return "THE END"; }
