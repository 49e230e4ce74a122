/*
 * Defines the shared dialog marker, which starts as None.
 */
#include "toolkit/dialog_shown.h"

DialogShown dialogShown = DialogShown::None;
