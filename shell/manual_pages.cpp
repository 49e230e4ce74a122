// The manual's text. Lines of at most 41 characters, written in the KELVO form; KELVOBHC shows
// them without the accents.
#include "shell/manual.h"

#include <iterator>

namespace {

constexpr ManualLine kPage1[] = {
    {"", "Nazdar, ty odvážný hrdino od klávesnice!"},
    {"", "Vítám tě v manuálu, který stejně skoro"},
    {"", "nikdo nečte, takže ti děkuji za zájem."},
    {"", "Kelvo je jednoduchá střílečka, která na"},
    {"", "některých místech vypadá skoro jako 3D."},
    {"", "Hra má tři mise: za Irák, za Ameriku a"},
    {"", "jednu bonusovou. Každá se ti otevře až"},
    {"", "tehdy, když vyhraješ tu předchozí. Aby"},
    {"", "to nebylo tak snadné, nebo naopak aby"},
    {"", "bylo, jsou ve hře i cheaty. První dá do"},
    {"", "ruky kulomet, druhý otevře všechny mise"},
};

constexpr ManualLine kPage2[] = {
    {"", "a třetí ti v bonusové misi přidá pět"},
    {"", "životů místo obvyklých tří. Kódy ti ale"},
    {"", "neprozradím, na ty si musíš přijít sám."},
    {"", "A teď jak se to vlastně hraje: zaměřovač"},
    {"", "se pohybuje spolu s myší a střílí se"},
    {"", "kterýmkoli tlačítkem myši. Tlačítka na"},
    {"", "obrazovce se mačkají levým tlačítkem"},
    {"", "myši. Když u většiny ovládacích prvků"},
    {"", "klikneš pravým tlačítkem, otevře se ti"},
    {"", "malé okénko s informací o tom, k čemu"},
    {"", "daný prvek slouží. A ještě jedna věc:"},
};

constexpr ManualLine kPage3[] = {
    {"", "tam, kde okno nebo obrazovka nemá žádné"},
    {"", "tlačítko, kterým by se zavřela nebo"},
    {"", "ukončila, to za tebe udělá libovolná"},
    {"", "klávesa. A abys nemusel dlouho hledat:"},
    {"Platí to i pro tento manuál!", " Myš se v"},
    {"", "bonusové misi skoro vůbec nepoužívá a"},
    {"", "klávesou F1 tam vyvoláš místní nápovědu."},
    {"", "Úvodní animaci můžeš kdykoli klidně"},
    {"", "přeskočit libovolnou klávesou, jestli tě"},
    {"", "nebaví. Tolik k ovládání, a teď se ještě"},
    {"", "podívej, co na to řekne tvůj počítač:"},
};

constexpr ManualLine kPage4[] = {
    {"", "Nároky na systém: hra běží skoro na"},
    {"", "každém PC. Zkoušel jsem ji na staré 486"},
    {"", "na 66 MHz i na současném rychlém stroji"},
    {"", "a obě to zvládly. Je to program pro DOS,"},
    {"", "ale spustíš ho i v těch verzích Windows,"},
    {"", "které ještě umějí pouštět programy pro"},
    {"", "DOS. Potřebuje asi 800 KB volné paměti,"},
    {"", "takže pokud ti hra nepůjde spustit, zkus"},
    {"", "uvolnit nějakou paměť. Místa na disku"},
    {"", "zabere jen velmi málo, o to se vůbec"},
    {"", "nemusíš starat. Vlastně se celá hra"},
};

constexpr ManualLine kPage5[] = {
    {"", "vejde na jednu obyčejnou disketu. Skládá"},
    {"", "se ale z mnoha malých souborů a stačí,"},
    {"", "když se poškodí kterýkoli z nich, a hra"},
    {"", "přestane fungovat. Seznam všech souborů,"},
    {"", "které ke hře patří, najdeš v souboru"},
    {"", "\"README.TXT\", takže si můžeš snadno"},
    {"", "zkontrolovat, jestli ti nějaký nechybí."},
    {"", "Ještě jedna poznámka k češtině: jestli"},
    {"", "uvidíš česká písmena s diakritikou"},
    {"", "správně, záleží na tom, jakou kódovou"},
    {"", "stránku má tvůj DOS nainstalovanou,"},
};

constexpr ManualLine kPage6[] = {
    {"", "a proto můžeš hru spustit i bez háčků a"},
    {"", "čárek souborem \"KELVOBHC.EXE\". Jinak"},
    {"", "se hra spouští souborem \"KELVO.EXE\"."},
    {"", "To je všechno, co potřebuješ vědět."},
    {"", "Přeji ti hodně zábavy a pevnou ruku!"},
    {"", "                       Tvůj autor hry"},
    {"", "P.S.: Cheaty se ti můžou i vymstít!"},
    {"", "                  :-)"},
};
constexpr std::array<ManualPage, kManualPages> kPages = {{
    {kPage1, std::size(kPage1)},
    {kPage2, std::size(kPage2)},
    {kPage3, std::size(kPage3)},
    {kPage4, std::size(kPage4)},
    {kPage5, std::size(kPage5)},
    {kPage6, std::size(kPage6)},
}};

}  // namespace

const std::array<ManualPage, kManualPages>& ManualPages() { return kPages; }
