/*
 * Holds the last result fetched until the next CheckError replaces it.
 */
#include "support/io_check.h"

#include "platform/files.h"

std::uint16_t LastError = 0;

void CheckError() { LastError = static_cast<std::uint16_t>(dos::IOResult()); }
