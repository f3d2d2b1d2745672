// init_interpreter: every subsystem set up in the order the interpreter has
// always used; and the hooks through which the lower layers call the upper
// ones.
#include "toplevel/init.h"

#include "console/console.h"
#include "console/device.h"
#include "core/builtins.h"
#include "core/errors.h"
#include "core/hooks.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "eval/objects.h"
#include "io/reader.h"
#include "io/streams.h"
#include "toplevel/builtin_table.h"
#include "toplevel/errors.h"
#include "toplevel/toplevel.h"

// Connects the lower layers to the top level's routines, then builds the interpreter's state one
// subsystem at a time. The hooks are plain assignments, so installing them again stores the same
// values. They come first, so every later step finds them set.
void install_hooks() {
    hooks.wrap_up = end_run;
    hooks.print_error = write_error_report;
    // An error exit out of write_error_report skips the reset at its end; without this hook
    // reporting_error would stay set and later error reports would be dropped.
    hooks.end_error_report = end_report;
    hooks.break_loop = break_loop;
    hooks.instance_var_cell = instance_var_cell;
    hooks.apply_function = apply_function;
    hooks.put_text = put_text;
    hooks.close_file_stream = close_file_stream;
    hooks.flush_open_files = flush_open_files;
    hooks.report_lost_output = report_lost_output;
    hooks.check_break_keys = console_check_break_keys;
    console_in.read_char = console_get_char;
    console_out.write_char = console_put_char;
}

void init_interpreter() {
    install_hooks();
    init_node_store();
    init_symbol_table();
    init_trace_stack();
    init_object_system();
    define_builtins_in_order();
    device->register_builtins();
    enter_reader_symbols();
    init_read_table();
    enter_argument_symbols();
    s_standard_input = enter_system_variable("*STANDARD-INPUT*", make_console_node(&console_in));
    // Outside a script, write_error_report finds its output through s_standard_output, so console
    // error reports depend on this assignment.
    s_standard_output = enter_system_variable("*STANDARD-OUTPUT*", make_console_node(&console_out));
    enter_control_variables();
}
