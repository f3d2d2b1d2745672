// init_interpreter: every subsystem set up in the order the interpreter has
// always used.
#include "toplevel/init.h"

#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "io/reader.h"
#include "io/streams.h"
#include "lib/builtins.h"
#include "machine/console.h"
#include "objects/objects.h"
#include "toplevel/errors.h"

// Builds the interpreter's state from the node store upward, ending with the console streams and
// the control variables. Each console node is made first and then bound to its variable.
// print_value and put_text look up s_standard_output, so they must wait until it is set here;
// rescue_output_stream later falls back on console_output_node.
void init_interpreter() {
    init_node_store();
    init_symbol_table();
    init_trace_stack();
    init_object_system();
    define_builtins(builtin_table, BUILTIN_TABLE_ROWS);
    register_machine_builtins();
    enter_reader_symbols();
    init_read_table();
    enter_argument_symbols();
    console_input_node = make_stream(&console_in);
    s_standard_input = enter_system_variable("*STANDARD-INPUT*", console_input_node);
    console_output_node = make_stream(&console_out);
    s_standard_output = enter_system_variable("*STANDARD-OUTPUT*", console_output_node);
    enter_control_variables();
}
