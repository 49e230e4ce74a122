// The hall of fame of the two combat missions, kept in "Hiscores.dat".
#pragma once

// Shows the table, takes the player's name when `score` qualifies and rewrites the file.
void ShowHallOfFame();
