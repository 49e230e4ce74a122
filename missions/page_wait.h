// The wait of the missions' story pages.
#pragma once

// A story page stays until a key or a mouse button; the key is left waiting.
void PageWait();
