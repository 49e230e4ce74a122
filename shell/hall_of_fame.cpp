#include "shell/hall_of_fame.h"

// Until the hall of fame is built, the end of a run shows no table.
void ShowHallOfFame() {}
