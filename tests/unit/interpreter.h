// The interpreter that the kernel's unit tests share: brought up once for
// the whole test program, whichever test suite asks first.
#pragma once

#include "toplevel/init.h"

inline void start_interpreter_once() {
    static bool started = false;
    if (!started) init_interpreter();
    started = true;
}
