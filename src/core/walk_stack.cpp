// The walk stack's storage. Not a GC root: what its records name stays
// reachable from the walks' own protected roots.
#include "core/walk_stack.h"

alignas(8) unsigned char walk_stack[WALK_STACK_BYTES];
size_t walk_top;  // bytes in use
