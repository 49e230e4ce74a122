// The result of file operations made without automatic error stops.
#pragma once

#include <cstdint>

// The result code of the last CheckError: 0 success, else the DOS error number (2 = file not
// found). Changed by nothing but CheckError; read it right after the check.
extern std::uint16_t LastError;

// Takes (and so clears) the result of the most recent file operation into LastError.
void CheckError();
