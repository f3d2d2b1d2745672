// The object system: classes and instances as OBJECT nodes, message lookup
// and sending, the instance and class variables seen through object frames
// of the Environment, and the built-in methods of CLASS and OBJECT.
#pragma once

#include "core/node.h"

// Class slots: the element index of each in a class object.
enum ClassSlot : int {
    SLOT_MESSAGES = 1,
    SLOT_IVARS = 2,
    SLOT_CVARS = 3,
    SLOT_CVALS = 4,
    SLOT_SUPERCLASS = 5,
    SLOT_IVARCNT = 6,
    SLOT_IVARTOTAL = 7,
};
constexpr int CLASS_SLOT_COUNT = 7;

void init_object_system();
Ref send_to_object(Ref object, Ref forms);
Ref send_message(Ref object, Ref cls, Ref selector, Ref args);
// Object frames: a CONS (object . class) in the Environment. The cell that
// holds sym among the frame's instance and class variables, or null; valid
// until the next allocation. The variable lookup reaches it as a hook.
Ref* instance_var_cell(Ref frame, Ref sym);
