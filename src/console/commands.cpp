// The DOS and GET-KEY built-ins of both builds: running a command through the
// host's command interpreter, and reading one key without echo.
#include <cstring>

#include "console/commands.h"
#include "console/console.h"
#include "console/device.h"
#include "core/args.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "host/host_terminal.h"

namespace {

// The part of a DOS command's text that fits the interpreter's command line.
constexpr size_t DOS_COMMAND_MAX = 123;

}  // namespace

Ref bi_dos(Ref args) {
    Ref command = next_arg_of_type(STRING, &args);
    check_no_more_args(args);
    char text[DOS_COMMAND_MAX + 1];
    size_t length = strnlen(string_text(command), DOS_COMMAND_MAX);
    std::memcpy(text, string_text(command), length);
    text[length] = '\0';

    console_flush();
    int error = host_run_command(text);
    return error == 0 ? s_t : make_fixnum(error);
}

Ref bi_get_key(Ref args) {
    check_no_more_args(args);
    console_flush();
    return make_fixnum(device->get_key_code());
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow COMMAND_BUILTINS[] = {
    {"DOS", SUBR, bi_dos},
    {"GET-KEY", SUBR, bi_get_key},
};
// clang-format on
const int COMMAND_BUILTIN_COUNT = sizeof COMMAND_BUILTINS / sizeof COMMAND_BUILTINS[0];
