/*
 * Tests the key shared by all editions first, so the edition matters only for Y.
 */
#include "support/yes_key.h"

#include "support/edition.h"

bool YesKey(std::uint8_t key) {
  if (key == 'A' || key == 'a') return true;
  return CurrentEdition() == Edition::KelvoEn && (key == 'Y' || key == 'y');
}
