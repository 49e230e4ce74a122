/*
 * Holds a story page on the screen until new input arrives.
 */
#include "missions/page_wait.h"

#include "toolkit/mouse.h"

void PageWait() {
  // Without this wait, the press that turned one page could turn the next as well.
  WaitForRelease();
  WaitForInput();
}
