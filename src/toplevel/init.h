// Bringing the whole interpreter up in its fixed order.
#pragma once

// Sets up the node store and EvalStack, the symbol table, the TraceStack,
// the classes OBJECT and CLASS, every built-in, the system symbols, the read
// table and the console's FILE nodes. The order is part of the behaviour:
// it decides where each symbol sits in the symbol table and which node each
// value gets. Runs under the start-up Context frame.
void init_interpreter();
// Points the lower layers' hooks (core/hooks.h) at the routines above them.
// Runs before anything else (quirn_main, and init_interpreter again).
void install_hooks();
