/*
 * Puts the duel's texts into the toolkit's dialogs and writes an accepted doping offer straight
 * into both leaders' lives.
 */
#include "missions/duel_dialogs.h"

#include "missions/duel_texts.h"
#include "sprites/game_state.h"
#include "support/beep.h"
#include "toolkit/dialogs.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

constexpr std::uint8_t kDopedLives = 5;

}  // namespace

void ShowDuelHelp() {
  MouseShow();
  MessageDialog(DuelHelp());
  MouseHide();
}

void OfferDoping() {
  if (AskDialog(DopingQuestion())) {
    game.usLives = kDopedLives;
    game.iraqLives = kDopedLives;
    Beep(30, 500);
  } else {
    InfoPopup(320, 240, DopingRefused());
  }
  MouseHide();
}

// Looks at the Iraqi leader's lives alone, so America is announced whenever he has none left.
void AnnounceWinner() { MessageDialog(game.iraqLives > 0 ? IraqWins() : AmericaWins()); }

bool AskPlayAgain() { return AskDialog(PlayAgainQuestion()); }
