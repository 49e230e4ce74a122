// The duel's dialogs: the help with its keys, the doping offer, the winner and the question
// whether to play again.
#pragma once

// The message that lists the duel's keys, with the driver's pointer shown while it is open and
// hidden afterwards.
void ShowDuelHelp();

// Asks whether to cheat: yes gives both leaders 5 lives with a low 30 Hz tone (whatever the
// sound setting); no gets a short verdict. The pointer is hidden afterwards.
void OfferDoping();

// The message of the side whose leader still has lives.
void AnnounceWinner();

// "Chcete hrát dál?": true for another duel.
bool AskPlayAgain();
