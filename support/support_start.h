// The support module's part of a program start.
#pragma once

// Before the main line: clears LastError and seeds the random generator from the time of day.
void StartSupport();
