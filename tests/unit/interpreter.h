// The interpreter that the kernel's unit tests share: brought up once for
// the whole test program, whichever test suite asks first.
#pragma once

#include "console/console.h"
#include "console/device.h"
#include "dos/device.h"
#include "toplevel/init.h"

inline void start_interpreter_once() {
    static bool started = false;
    if (!started) {
        use_device(&dos_device);
        init_interpreter();
    }
    started = true;
}
