#include "missions/usa_mission.h"

// Until this mission is built, choosing it ends at once and leaves the score as it was.
void PlayUsaMission() {}
