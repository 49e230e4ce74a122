// The manual's text. Lines of at most 41 characters, each written in the KELVO form with its
// English beside it; KELVOBHC shows the Czech without the accents.
#include <iterator>

#include "shell/manual.h"

namespace {

// Strings one and two of a row are Czech, three and four English; in each pair the second
// continues the first, which is empty in every row but one, on page 3. The languages are wrapped
// separately, so the halves of a row need not translate each other: read each down its own column.
// The limit counts characters, not bytes: the first Czech line has 40 characters but takes 44
// bytes in UTF-8.
constexpr ManualLine kPage1[] = {
    {"", "Nazdar, ty odvážný hrdino od klávesnice!", "", "Hi there, you brave keyboard hero!"},
    {"", "Vítám tě v manuálu, který stejně skoro", "", "Welcome to the manual that hardly anyone"},
    {"", "nikdo nečte, takže ti děkuji za zájem.", "", "ever reads, so thanks for your interest."},
    {"", "Kelvo je jednoduchá střílečka, která na", "", "Kelvo is a simple shooter that in places"},
    {"", "některých místech vypadá skoro jako 3D.", "", "looks almost like 3D. The game has three"},
    {"", "Hra má tři mise: za Irák, za Ameriku a", "", "missions: for Iraq, for America and a"},
    {"", "jednu bonusovou. Každá se ti otevře až", "", "bonus one. Each opens for you only once"},
    {"", "tehdy, když vyhraješ tu předchozí. Aby", "", "you have won the one before it. So that"},
    {"", "to nebylo tak snadné, nebo naopak aby", "", "it isn't too easy, or so that it is,"},
    {"", "bylo, jsou ve hře i cheaty. První dá do", "", "there are cheats in the game. One puts a"},
    {"", "ruky kulomet, druhý otevře všechny mise", "", "machine gun in your hands, one opens all"},
};

// Picks up the sentence page 1 breaks off, in both languages, so a page cannot be moved or dropped
// alone. The fourth English line is exactly 41 characters long; one more letter there pushes a
// word into the next row and may rewrap the rest. The right-click help promised here is what
// RunSettings does with InfoPopup, so text and behaviour change together.
constexpr ManualLine kPage2[] = {
    {"", "a třetí ti v bonusové misi přidá pět", "", "missions, and the third gives you five"},
    {"", "životů místo obvyklých tří. Kódy ti ale", "", "lives instead of the usual three in the"},
    {"", "neprozradím, na ty si musíš přijít sám.", "", "bonus mission. But I won't tell you the"},
    {"", "A teď jak se to vlastně hraje: zaměřovač", "",
     "codes; you'll have to find them yourself."},
    {"", "se pohybuje spolu s myší a střílí se", "", "And now how it's actually played: the"},
    {"", "kterýmkoli tlačítkem myši. Tlačítka na", "", "crosshair moves with the mouse and you"},
    {"", "obrazovce se mačkají levým tlačítkem", "", "shoot with any mouse button. Buttons on"},
    {"", "myši. Když u většiny ovládacích prvků", "", "the screen are pressed with the left"},
    {"", "klikneš pravým tlačítkem, otevře se ti", "", "mouse button. Right-click most controls"},
    {"", "malé okénko s informací o tom, k čemu", "", "and a small window opens telling you"},
    {"", "daný prvek slouží. A ještě jedna věc:", "", "what that control is for. One more thing:"},
};

// The fifth row is the one with a filled first string. The space between its two parts belongs to
// the second, and the width limit applies to their sum: 28 + 9 = 37 characters in Czech, 30 + 4 =
// 34 in English.
constexpr ManualLine kPage3[] = {
    {"", "tam, kde okno nebo obrazovka nemá žádné", "", "where a window or a screen has no button"},
    {"", "tlačítko, kterým by se zavřela nebo", "", "that would close it or end it, any key"},
    {"", "ukončila, to za tebe udělá libovolná", "", "will do that for you. And so that you"},
    {"", "klávesa. A abys nemusel dlouho hledat:", "", "don't have to look for it for long:"},
    {"Platí to i pro tento manuál!", " Myš se v", "That goes for this manual too!", " The"},
    {"", "bonusové misi skoro vůbec nepoužívá a", "", "mouse is barely used in the bonus"},
    {"", "klávesou F1 tam vyvoláš místní nápovědu.", "",
     "mission, and F1 there calls up its help."},
    {"", "Úvodní animaci můžeš kdykoli klidně", "", "You can skip the opening animation at"},
    {"", "přeskočit libovolnou klávesou, jestli tě", "", "any time with any key if it bores you."},
    {"", "nebaví. Tolik k ovládání, a teď se ještě", "", "So much for the controls; now let's see"},
    {"", "podívej, co na to řekne tvůj počítač:", "", "what your computer has to say about it:"},
};

// The processor, clock and memory figures stand once in each language, so a change to one needs
// the same change beside it. The last sentence runs on into page 5.
constexpr ManualLine kPage4[] = {
    {"", "Nároky na systém: hra běží skoro na", "", "System requirements: the game runs on"},
    {"", "každém PC. Zkoušel jsem ji na staré 486", "", "almost any PC. I tried it on an old 486"},
    {"", "na 66 MHz i na současném rychlém stroji", "", "at 66 MHz and on a fast modern machine,"},
    {"", "a obě to zvládly. Je to program pro DOS,", "", "and both coped. It is a DOS program,"},
    {"", "ale spustíš ho i v těch verzích Windows,", "", "but it also runs in those versions of"},
    {"", "které ještě umějí pouštět programy pro", "", "Windows that can still start programs"},
    {"", "DOS. Potřebuje asi 800 KB volné paměti,", "", "for DOS. It needs about 800 KB of free"},
    {"", "takže pokud ti hra nepůjde spustit, zkus", "", "memory, so if the game won't start, try"},
    {"", "uvolnit nějakou paměť. Místa na disku", "", "freeing some memory. It takes up very"},
    {"", "zabere jen velmi málo, o to se vůbec", "", "little disk space, so don't worry about"},
    {"", "nemusíš starat. Vlastně se celá hra", "", "that at all. In fact the whole game"},
};

// The backslashes before the quotes are not part of the text and do not count towards the width:
// the English README.TXT row is 36 characters. The note on languages is adapted rather than
// translated, since the English reader is told about the Czech editions.
constexpr ManualLine kPage5[] = {
    {"", "vejde na jednu obyčejnou disketu. Skládá", "",
     "fits on one ordinary floppy disk. But it"},
    {"", "se ale z mnoha malých souborů a stačí,", "", "is made of many small files, and if any"},
    {"", "když se poškodí kterýkoli z nich, a hra", "", "one of them is damaged, the game stops"},
    {"", "přestane fungovat. Seznam všech souborů,", "", "working. A list of all the files that"},
    {"", "které ke hře patří, najdeš v souboru", "", "belong to the game is in the file"},
    {"", "\"README.TXT\", takže si můžeš snadno", "", "\"README.TXT\", so you can easily check"},
    {"", "zkontrolovat, jestli ti nějaký nechybí.", "", "that none of them is missing."},
    {"", "Ještě jedna poznámka k češtině: jestli", "", "One more note on languages: whether"},
    {"", "uvidíš česká písmena s diakritikou", "", "the Czech editions show their accented"},
    {"", "správně, záleží na tom, jakou kódovou", "", "letters right depends on the code page"},
    {"", "stránku má tvůj DOS nainstalovanou,", "", "your DOS has installed, and so the"},
};

// Eight rows instead of eleven, with no padding rows. The English third row also names its own
// program file, which the Czech does not. Leading spaces place the signature and the smiley, so
// they need adjusting when the wording changes.
constexpr ManualLine kPage6[] = {
    {"", "a proto můžeš hru spustit i bez háčků a", "", "game also runs without the accents as"},
    {"", "čárek souborem \"KELVOBHC.EXE\". Jinak", "", "\"KELVOBHC.EXE\" and with them as"},
    {"", "se hra spouští souborem \"KELVO.EXE\".", "",
     "\"KELVO.EXE\". This one is \"KELVOEN.EXE\"."},
    {"", "To je všechno, co potřebuješ vědět.", "", "That's all you need to know."},
    {"", "Přeji ti hodně zábavy a pevnou ruku!", "", "Have lots of fun and a steady hand!"},
    {"", "                       Tvůj autor hry", "", "                   Yours, the author"},
    {"", "P.S.: Cheaty se ti můžou i vymstít!", "", "P.S.: The cheats can backfire on you!"},
    {"", "                  :-)", "", "                  :-)"},
};
// In reading order, because sentences run across page ends. The lengths follow the arrays, 11 for
// the first five and 8 for the last, so an added row needs no change here. Another page needs
// kManualPages raised too: surplus entries do not compile.
constexpr std::array<ManualPage, kManualPages> kPages = {{
    {kPage1, std::size(kPage1)},
    {kPage2, std::size(kPage2)},
    {kPage3, std::size(kPage3)},
    {kPage4, std::size(kPage4)},
    {kPage5, std::size(kPage5)},
    {kPage6, std::size(kPage6)},
}};

}  // namespace

// Hands out the constant table itself, not a copy; it lasts for the whole run and needs no setup
// call.
const std::array<ManualPage, kManualPages>& ManualPages() { return kPages; }
