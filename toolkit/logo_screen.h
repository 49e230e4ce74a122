// The logo screen of the start-up: the word Kelvo rising with its tones on the text screen.
#pragma once

// The logo rises line by line with the tones, the closing line is typed out, and black lines
// scroll it all away; a waiting key runs the rest through at once and stays waiting.
void ShowLogoScreen();
