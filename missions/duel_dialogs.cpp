#include "missions/duel_dialogs.h"

#include <string>

#include "sprites/game_state.h"
#include "support/beep.h"
#include "support/edition.h"
#include "toolkit/dialogs.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

constexpr std::uint8_t kDopedLives = 5;

// The font's arrow glyphs.
constexpr char kArrowUp = 24, kArrowDown = 25, kArrowRight = 26, kArrowLeft = 27;

}  // namespace

void ShowDuelHelp() {
  MouseShow();
  MessageDialog({5,
                 {Text("Stručný přehled ovládacích prvků:"),
                  std::string{kArrowLeft, ',', kArrowRight} + Text(" = změna náměru (úhlu)"),
                  std::string{kArrowUp, ',', kArrowDown} + Text(" = změna síly hodu"),
                  Text(" F5 = překreslení nápisů a postav"), "Alt+F4 = konec programu"}});
  MouseHide();
}

void OfferDoping() {
  const bool doped =
      AskDialog({4,
                 {Text("Každý podvod bude jednou"), Text("odhalen a některé se ani"),
                  Text("nevyplácí. Opravdu chceš"), Text("použít zakázaný doping?")}});
  if (doped) {
    game.usLives = kDopedLives;
    game.iraqLives = kDopedLives;
    Beep(30, 500);
  } else {
    InfoPopup(320, 240, "No proto.");
  }
  MouseHide();
}

void AnnounceWinner() {
  if (game.iraqLives > 0) {
    MessageDialog({2, {Text(" Alláh akbar!"), Text("Irák zvítězil!")}});
  } else {
    MessageDialog({2, {"      I got him!", "America is the winner!"}});
  }
}

bool AskPlayAgain() { return AskDialog({1, {Text("Chcete hrát dál?")}}); }
