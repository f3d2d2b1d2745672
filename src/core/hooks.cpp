// The one table of hooks through which the lower layers call the upper ones,
// empty until the top level fills it in at start-up (toplevel/init.cpp).
#include "core/hooks.h"

Hooks hooks;
