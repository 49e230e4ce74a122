/*
 * Gives the support module's shared state its starting values, ahead of the code that uses it.
 */
#include "support/support_start.h"

#include "platform/random.h"
#include "support/io_check.h"

void StartSupport() {
  LastError = 0;
  rnd::Randomize();
}
