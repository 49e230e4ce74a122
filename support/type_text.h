// Typewriter text on the text screen.
#pragma once

#include <cstdint>
#include <string_view>

// Writes `text` (code page 852) at the cursor one character at a time. After each character a
// 10 ms click (4000 Hz when sound is on, silence otherwise) and a pause of `pause` ms, or, with
// `randomPauses`, a random 0..pause-1 ms; random mode reseeds the generator from the clock
// first. While a key waits, the rest is written at once, silently, and the key stays waiting.
void TypeText(std::string_view text, bool randomPauses, std::uint16_t pause);
