// The duel's turns: the lives display, a person aiming with the keys, or the computer.
#pragma once

// One turn: both lives shown (the side to move in yellow on light red), the side to move plays,
// by a person or by the computer, and the turn passes to the other side.
void PlayDuelTurn();

// Whether both leaders still have lives.
bool DuelGoesOn();

// A person's turn for the side to move: the aim line, the keys until Space, then the throw.
// Left and Right turn the aim (anticlockwise and clockwise, by 0.05 while inside the side's
// quarter), Up and Down the strength (by 1 within 0 .. 150); F1 the help, F5 the status, Alt+J
// the doping offer, Alt+F4 ends the program. Other keys do nothing.
void PlayPersonTurn();
