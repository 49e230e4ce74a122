/*
 * Keeps the Iraq mission's words in tables of lines and turns them into pages and dialogs on
 * request. InEdition picks the form of a line, or of a whole table, for the current edition;
 * Column then spreads a table down the screen, while Message puts one of five lines into a dialog.
 * The leader's letter gets a signature below its column, and the tank screen places its two lines
 * singly. No state is kept between calls, so the functions can be called in any order.
 */
#include "missions/iraq_texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/edition.h"

namespace {

// A line as KELVO writes it, in English, and, where KELVOBHC differs beyond the dropped accents,
// as KELVOBHC writes it.
struct Line {
  std::string_view kelvo;
  // Wrapped separately from the Czech: the entries of a table match row by row on the screen, but
  // need not translate each other.
  std::string_view english;
  // Empty, the default, means that KELVOBHC needs no wording of its own. When given, it has to be
  // the whole line and not just the difference: the bomber warning repeats its fourth line in full
  // for the sake of one missing comma.
  std::string_view kelvoBhc = {};
};

std::string InEdition(const Line& line) {
  // The order of the arguments is not that of the members: Text takes the KELVOBHC form second and
  // the English last, while Line has English second. All are string views, so a mix-up would still
  // compile.
  return line.kelvoBhc.empty() ? Text(line.kelvo, line.english)
                               : Text(line.kelvo, line.kelvoBhc, line.english);
}

// N comes from the table itself, so a page grows with its table and no count has to be kept in
// step. The call in the loop passes a single Line and so reaches the overload above, not this one.
template <std::size_t N>
std::vector<std::string> InEdition(const Line (&lines)[N]) {
  std::vector<std::string> texts;
  for (const Line& line : lines) texts.push_back(InEdition(line));
  return texts;
}

constexpr std::size_t kMessageLines = 5;

// The parameter is a reference to an array of exactly five lines, so a longer or shorter table is
// refused by the compiler instead of being cut off or read past its end. The count is set first,
// then each row is filled in the current edition's form.
DialogLines Message(const Line (&lines)[kMessageLines]) {
  DialogLines message{kMessageLines, {}};
  for (std::size_t i = 0; i < kMessageLines; ++i) message.Lines[i] = InEdition(lines[i]);
  return message;
}

// The briefing pages run down from (5, 380) in rows of 10 pixels.
constexpr std::int16_t kBriefingX = 5, kBriefingY = 380, kBriefingStep = 10;

// Nine rows, at y 380 to 460. With letters 8 pixels wide, a row starting at x 5 has room for 79
// characters on a screen 640 pixels wide: 5 + 79 * 8 = 637.
constexpr Line kFirstPage[] = {
    {"Vojáku, děkuji ti, že ses přihlásil jako dobrovolník. Přišel jsi právě včas.",
     "Soldier, thank you for volunteering. You have come just in time."},
    {"Američané na nás zaútočili pod záminkou, že u nás hledají zbraně hromadného",
     "The Americans have attacked us on the pretext of looking for weapons of mass"},
    {"ničení. Žádné takové zbraně nemáme, ale to je nezastaví: jejich tanky už jsou",
     "destruction here. We have no such weapons, but that will not stop them: their"},
    {"na předměstí a jejich vrtulníky krouží nad Bagdádem.",
     "tanks are in the suburbs already and their helicopters circle over Baghdad."},
    {"Potřebujeme teď každou ruku, která udrží zbraň.",
     "We need every hand that can hold a weapon now."},
    {"Kulomet ti bohužel dát nemůžeme, všechny jsou už dávno na frontě. Dostaneš",
     "Sadly we cannot give you a machine gun: they all went to the front long ago."},
    {"ale brokovnici se speciální municí, naši nejnovější zbraň. Jediným výstřelem",
     "But you get a shotgun with special ammunition, our newest weapon. One shot"},
    {"z ní vyřadíš z boje i tank.", "from it puts even a tank out of action."},
    {"Hodně štěstí, vojáku. Irák se na tebe spoléhá.",
     "Good luck, soldier. Iraq is counting on you."},
};

// KELVOBHC ends the fifth line with one blank more.
constexpr Line kSecondPage[] = {
    {"Tvým úkolem bude střežit palác našeho vůdce v Bagdádu. Je to poslední místo,",
     "Your task is to guard our leader's palace in Baghdad. It is the last place"},
    {"které ještě držíme, a nepřítel to ví.", "we still hold, and the enemy knows it."},
    {"Ani jeden americký vrtulník nesmí proletět. Každý musíš sestřelit dřív, než",
     "Not one American helicopter may get through. Shoot each one down before"},
    {"stihne vystřelit on na tebe: proti jeho kanónu nic nezmůžeš.",
     "it can fire at you: against its cannon you stand no chance."},
    {"Druhým nebezpečím jsou tanky. Naše hlídky v ulicích jich zastaví nanejvýš",
     "The second danger is the tanks. Our patrols in the streets can stop ten",
     "Druhým nebezpečím jsou tanky. Naše hlídky v ulicích jich zastaví nanejvýš "},
    {"deset, víc už ne. Proto jich nesmí projít víc než 10.",
     "of them at most, no more. So no more than 10 may get through."},
    {"Každý tank, který projede, tě bude stát bod.",
     "Every tank that gets through will cost you a point."},
    {"Za každý zničený tank nebo vrtulník ti naopak bod přičteme.",
     "For every tank or helicopter destroyed, on the other hand, you gain a point."},
    {"Další rozkazy dostaneš přímo od našeho vůdce.",
     "Your further orders will come from our leader himself."},
    {"Na stanoviště, vojáku!", "To your post, soldier!"},
};

// KELVOBHC has no comma after "sundat".
constexpr Line kBomberWarning[] = {
    {"Výborně, vojáku! Největší útok nepřítele jsme odrazili.",
     "Well done, soldier! We have beaten off the enemy's greatest attack."},
    {"Přímo sem ale letí bombardér B-52 a veze tolik bomb, že zničí celý Bagdád.",
     "But a B-52 bomber is heading here with enough bombs to wipe out all Baghdad."},
    {"Je silně obrněný, jeho trup tvoje brokovnice neprorazí,",
     "It is heavily armoured, your shotgun will not pierce its hull,"},
    {"a jediný způsob, jak ho sundat, je vyřadit mu všech osm motorů.",
     "and the only way to bring it down is to knock out all eight of its engines.",
     "a jediný způsob, jak ho sundat je vyřadit mu všech osm motorů."},
    {"Pospěš si, než na tebe zamíří svým kanónem!", "Hurry, before it aims its cannon at you!"},
};

// Shown when the fight against the bomber ends with engines left. The seven seconds and the eight
// engines are plain words here, so they do not follow a change in the battle's rules. The blanks
// before "KONEC" move it towards the middle, as a dialog line is given here without a position of
// its own.
constexpr Line kBomberAimedFirst[] = {
    {"Průměrnému americkému střelci trvá asi 7 sekund, než zamíří kanónem",
     "It takes the average American gunner some 7 seconds to aim his cannon"},
    {"na pozemní cíl. Ty jsi za celou tu dobu nedokázal zasáhnout osm motorů.",
     "at a ground target. In all that time you could not hit eight engines."},
    {"Byl jsi naše poslední naděje.", "You were our last hope."},
    {"                             KONEC", "                             THE END"},
    {"A bomby opravdu stačily na to, aby zničily celý Bagdád.",
     "And the bombs really were enough to destroy all of Baghdad."},
};

// For a player who goes down before the bomber phase is reached; once it is, the mission chooses
// between victory and kBomberAimedFirst. The end mark is on the last row here, while that message
// has one more sentence after it.
constexpr Line kShotDown[] = {
    {"Říkal jsem ti, ať ho sestřelíš dřív, než se dostane na dostřel kanónu.",
     "I told you to shoot it down before it came within range of its cannon."},
    {"Kdybys místo rozhlížení kolem sebe radši mířil, nemuselo se to stát.",
     "Had you aimed instead of gazing about you, this need not have happened."},
    {"Ať je ti písek lehký.", "May the sand rest lightly on you."},
    {"Bagdád padl i bez tebe.", "Baghdad fell without you anyway."},
    {"                           KONEC", "                            THE END"},
};

// Takes the place of the leader's letter when game.machineGun is set. The third row tells the
// player what Celebrate does in that case: it leaves progress and score as they were. All five
// rows are in use, so the signature shares the last one, set apart by blanks.
constexpr Line kMachineGunVictory[] = {
    {"My tady bojujeme proti imperialistům, a ty si od nich kupuješ zbraně?",
     "Here we fight against the imperialists, and you buy your weapons from them?"},
    {"To je zrada a ta se obvykle trestá smrtí bez soudu.",
     "That is treason, and treason is usually punished by death without trial."},
    {"Protože jsi to ale ty, jen nepostoupíš do další mise.",
     "But since it is you, you will merely not go on to the next mission."},
    {"Dobře si rozmysli, než si od nich zase něco koupíš.",
     "Think hard before you buy anything from them again."},
    {"Příště už tolik štěstí mít nebudeš.                  KGB",
     "Next time you will not be so lucky.                  KGB"},
};

// At most 41 characters: the letter stays inside the sky cleared for it.
constexpr Line kLeaderLetter[] = {
    {"Vojáku,", "Soldier,"},
    {"díky tobě jsme odrazili první úder", "thanks to you we have beaten off the"},
    {"Američanů. Naše armáda ale utrpěla těžké", "Americans' first blow. But our army has"},
    {"ztráty a potřebuje několik dní, aby se", "suffered heavy losses and needs several"},
    {"z nich vzpamatovala.", "days to recover from them."},
    {"Abych palác do té doby ochránil, najal", "To protect the palace until then, I have"},
    {"jsem dalších sedm střelců, stejně", "hired seven more marksmen, every one as"},
    {"dobrých, jako jsi ty. Spolu s našimi", "good as you. Together with our tanks"},
    {"tanky a vrtulníky budou palác bránit,", "and helicopters they will defend the"},
    {"dokud se armáda nevrátí.", "palace until the army returns."},
    {"Jménem celého Iráku ti děkuji.", "In the name of all Iraq, I thank you."},
    {"Sláva Iráku!", "Glory to Iraq!"},
};

// Eleven is the first number beyond the ten tanks allowed by the second briefing page, so a change
// of the limit means rewording both tables.
constexpr Line kTooManyTanks[] = {
    {"Rozkaz zněl jasně: nechat projít co nejméně tanků. Jedenáct je ale moc",
     "The order was clear: let as few tanks through as you can. But eleven is too"},
    {"a ani naše hrdinná armáda jim nedokázala vzdorovat.",
     "many, and even our heroic army could not hold them back."},
};

}  // namespace

StoryPage IraqBriefingFirstPage() {
  return Column(kBriefingX, kBriefingY, kBriefingStep, InEdition(kFirstPage));
}

// Ten rows fill the space: the last is at 380 + 9 * 10 = 470 and its letters reach down to 477,
// while the screen ends at 479. An eleventh would start at 480, out of sight. The page has the
// same origin as the first one, so the mission blanks that strip with a black bar before drawing
// it.
StoryPage IraqBriefingSecondPage() {
  return Column(kBriefingX, kBriefingY, kBriefingStep, InEdition(kSecondPage));
}

DialogLines BomberWarning() { return Message(kBomberWarning); }
DialogLines BomberAimedFirst() { return Message(kBomberAimedFirst); }
DialogLines ShotDownByHelicopter() { return Message(kShotDown); }
DialogLines MachineGunVictory() { return Message(kMachineGunVictory); }

// The twelve rows run from y 160 to 160 + 11 * 12 = 292, and the signature at 304 takes the place
// of a thirteenth. A row added to the table would therefore land on the signature unless that is
// moved down by 12 as well.
StoryPage LeaderLetter() {
  StoryPage page = Column(125, 160, 12, InEdition(kLeaderLetter));
  page.push_back(
      {130, 304, Text("                 Velkor Bralov", "                 Velkor Bralov")});
  return page;
}

// Column gives all its rows one x, so these two, at x 30 and x 25, are placed one by one. They are
// picked by index: a third entry in the table would not appear on the screen.
StoryPage TooManyTanks() {
  return {{30, 400, InEdition(kTooManyTanks[0])}, {25, 412, InEdition(kTooManyTanks[1])}};
}
