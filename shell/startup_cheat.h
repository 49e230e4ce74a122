// Step 6 of the start-up: the hidden machine-gun cheat, offered when its key waits.
#pragma once

// With a key waiting: reads it into lastKey (an extended key in full) and answers Ctrl+K;
// then hides the pointer. With no key waiting, nothing happens.
void OfferStartupCheat();
