// Sprites: small image blocks read once into heap blocks that the game keeps and puts again and
// again (vehicles, explosions, leaders, the grenade).
#pragma once

#include <string_view>

#include "sprites/sprite_buffer.h"

// Fills `buffer` from a sprite file (".omo", ".oso", ".ovo" or ".ods"): allocates the block
// when the buffer is empty, else reads into the block that is there. Too little free memory
// gives a 440 ms warning, a 440 Hz tone when sound is on (a sound effect like the others); a
// file that cannot be opened leaves its DOS error in LastError. On any failure the buffer stays
// as it was.
void LoadSprite(SpriteBuffer& buffer, std::string_view fileName);

// Puts the sprite with its top-left corner at (x, y) in copy mode; an empty buffer draws nothing.
void PutSprite(int x, int y, SpriteBuffer buffer);

// Frees the buffer's block and leaves the buffer empty, so the next LoadSprite allocates anew.
void ReleaseSprite(SpriteBuffer& buffer);
