// The dictator's palace: the radio orders, the eight snipers in its windows, and the missile
// that destroys it.
#pragma once

// From the end of a battle that lasted into wave 4 to the palace's vanishing. True when the
// palace is destroyed; false when the snipers outlasted the player and shot the helicopter
// down (the crash follows). A key that ends the sniper phase ends the program at once.
bool AttackPalace();
