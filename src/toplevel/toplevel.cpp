// Start-up and the top-level loop: the command line, the banner, the
// transcript, bringing the interpreter up, the start-up and command-line
// files, and the read-eval-print loop that runs until end of input.
#include "toplevel/toplevel.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "console/console.h"
#include "console/device.h"
#include "console/transcript.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/gc.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "host/charset.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/streams.h"
#include "toplevel/errors.h"
#include "toplevel/init.h"
#include "toplevel/interpreter_stack.h"
#include "toplevel/loader.h"

// A script's error reports go here: a FILE node on standard error, NIL
// outside script mode; also the first value of *ERROR-OUTPUT*. Kept alive
// by run_script, which protects it on the EvalStack for the whole run.
Ref script_report_stream;
// A file named on the command line could not be loaded: the run's exit
// status says so, however it ends.
static bool command_line_load_failed;

static const char BANNER[] = "QUIRN version 1.7, a Lisp with objects for the PC, rebuilt for Linux";

static const char USAGE[] =
    "usage: %s [-t FILE] [-v] [--utf8] [--stack=N] [--grow=POLICY] [--help]\n"
    "          [--version] [FILE...]\n"
    "       %s [--utf8] [--stack=N] [--grow=POLICY] --script FILE [ARGUMENT...]\n"
    "  -tFILE, -t FILE  keep a transcript of the session in FILE\n"
    "  -v               echo the value of every expression loaded from the FILEs\n"
    "  FILE             source files loaded after init.lsp (\".lsp\" is added to\n"
    "                   a name without a point)\n"
    "  --script FILE    run FILE as a program: no banner, prompts or echo; errors\n"
    "                   on standard error and exit status 1; the ARGUMENTs are\n"
    "                   the strings in *ARGV*, standard error is *ERROR-OUTPUT*\n"
    "  --utf8           files, and standard input and output that are no\n"
    "                   terminal, hold UTF-8 text, read into and written from the\n"
    "                   PC's character set\n"
    "  --stack=N        deeper recursion: an evaluation stack of N entries, from\n"
    "                   2000 (the default) to %d, and a trace stack of N/4\n"
    "  --grow=POLICY    how the node store grows: exact (the default: one segment\n"
    "                   per collection that leaves too few nodes free) or\n"
    "                   proportional (as many as leave as many nodes free as are\n"
    "                   in use; faster for large live data, same results)\n"
    "  --help           print this summary\n"
    "  --version        print the version line\n"
    "%s"
    "Options take either case (-T, -V); unknown ones are ignored with a warning.\n";

// Start-up frame marker: any non-NIL value, since T does not exist yet.
constexpr Ref STARTUP_MARKER = 1;

struct CommandLine {
    const char* transcript_name;  // null when no -t option was given
    bool verbose;
    int script;             // argv index of the --script FILE; 0 when there is none
    int file_count;         // the FILE arguments, gathered in order at argv[1] on
    int32_t stack_entries;  // the EvalStack's entries (--stack=N)
};
// Read before the interpreter's thread starts, whose stack it sizes; used
// by that thread from then on.
static CommandLine command_line;

// The program's name in its messages: the last part of argv[0], so that a
// message reads the same however the program was started.
static const char* program_name(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}

// Options were always ignored when not understood; the warning tells a
// mistyped one from one that works.
static void warn_unknown_option(const char* program, const char* arg) {
    std::fprintf(stderr, "%s: unknown option %s (ignored)\n", program, arg);
}

// An option's value that cannot be used ends the run before it starts.
[[noreturn]] static void refuse_option(const char* program, const char* option, const char* takes,
                                       const char* value) {
    std::fprintf(stderr, "%s: %s takes %s, not \"%s\"\n", program, option, takes, value);
    std::exit(EXIT_FAILED);
}

// The N of --stack=N: a decimal number of entries within the range this
// host's stack can carry.
static int32_t stack_option(const char* program, const char* value) {
    char* end;
    errno = 0;
    long n = std::strtol(value, &end, 10);
    bool number = end != value && *end == '\0' && value[0] >= '0' && value[0] <= '9' && errno == 0;
    if (!number || n < EVSTACK_ENTRIES || n > MAX_STACK_OPTION) {
        char takes[64];
        std::snprintf(takes, sizeof takes, "a number from %d to %d", EVSTACK_ENTRIES, MAX_STACK_OPTION);
        refuse_option(program, "--stack", takes, value);
    }
    return static_cast<int32_t>(n);
}

// The POLICY of --grow=POLICY.
static bool grow_option(const char* program, const char* value) {
    if (std::strcmp(value, "proportional") == 0) return true;
    if (std::strcmp(value, "exact") == 0) return false;
    refuse_option(program, "--grow", "exact or proportional", value);
}

// The value of a long option "--name=value" when arg is one, else null.
static const char* option_value(const char* arg, const char* name_and_sign) {
    size_t n = std::strlen(name_and_sign);
    return std::strncmp(arg, name_and_sign, n) == 0 ? arg + n : nullptr;
}

// A long option ("--..."): --help and --version end the run here; the
// others are the build's own.
static void take_long_option(const char* program, const char* arg, CommandLine* cl) {
    if (std::strcmp(arg, "--help") == 0) {
        std::printf(USAGE, program, program, MAX_STACK_OPTION, device->usage);
        std::exit(EXIT_NORMAL);
    }
    if (const char* value = option_value(arg, "--stack=")) {
        cl->stack_entries = stack_option(program, value);
        return;
    }
    if (const char* value = option_value(arg, "--grow=")) {
        grow_in_proportion = grow_option(program, value);
        return;
    }
    if (std::strcmp(arg, "--version") == 0) {
        std::printf("%s\n", BANNER);
        std::exit(EXIT_NORMAL);
    }
    if (std::strcmp(arg, "--utf8") == 0) {
        utf8_text = true;
        return;
    }
    if (!device->option(arg)) warn_unknown_option(program, arg);
}

// Reads the options and gathers the FILE arguments at the front of argv.
// "-t" alone takes the next argument as its FILE unless that is an option
// too. Everything after --script FILE is the script's.
static CommandLine scan_options(int argc, char** argv) {
    CommandLine cl{nullptr, false, 0, 0, EVSTACK_ENTRIES};
    const char* program = program_name(argv[0]);
    for (int i = 1; i < argc; ++i) {
        char* arg = argv[i];
        if (arg[0] != '-') {
            argv[++cl.file_count] = arg;
            continue;
        }
        if (std::strcmp(arg, "--script") == 0) {
            if (i + 1 == argc) {
                std::fprintf(stderr, "%s: --script needs a FILE\n", program);
                std::exit(EXIT_FAILED);
            }
            cl.script = i + 1;
            break;
        }
        if (arg[1] == '-') {
            take_long_option(program, arg, &cl);
            continue;
        }
        switch (arg[1]) {
            case 't':
            case 'T':
                if (arg[2] == '\0' && i + 1 < argc && argv[i + 1][0] != '-')
                    cl.transcript_name = argv[++i];
                else
                    cl.transcript_name = arg + 2;
                break;
            case 'v':
            case 'V': cl.verbose = true; break;
            default: warn_unknown_option(program, arg); break;
        }
    }
    return cl;
}

// A character queue that reading or writing refuses at once.
static bool is_malformed_queue(Ref q) {
    return is_cons(q) && !(queue_front_is_sound(q) && queue_back_is_sound(q));
}

// Streams the loop cannot use would make it fail for ever before it reads
// a line: a malformed character queue as *STANDARD-INPUT* or
// *STANDARD-OUTPUT*, or, with no node left, any queue as *STANDARD-OUTPUT*
// (it cannot take even the prompt). The console takes over again (for the
// output, the null stream if the console was closed).
static void rescue_streams() {
    Ref out = symbol_value(s_standard_output);
    if (is_malformed_queue(out) || (free_list == NIL && is_cons(out)))
        set_symbol_value(s_standard_output, file_stream(console_output_node) ? console_output_node : NIL);
    if (is_malformed_queue(symbol_value(s_standard_input)))
        set_symbol_value(s_standard_input, console_input_node);
}

void toplevel_reset_after_unwinding() {
    rescue_streams();
    set_symbol_value(s_evalhook, NIL);
    set_symbol_value(s_applyhook, NIL);
    break_level = 0;
    discard_input_line();
}

void read_eval_print() {
    RootFrame roots = open_root_frame();
    Ref expr;
    roots.protect(expr);
    while (read_expr(symbol_value(s_standard_input), &expr, false)) {
        expr = evaluate(expr);
        print_value(expr);
    }
    roots.close();
}

static void load_command_line_files(char** files, int count, bool verbose) {
    for (int i = 0; i < count; ++i) {
        if (!load_file(files[i], true, verbose)) {
            command_line_load_failed = true;
            fail_at_form("can't load file");
        }
    }
}

// *ARGV*: the script's arguments, a list of strings.
static void enter_script_arguments(int argc, char** argv, int script) {
    RootFrame roots = open_root_frame();
    Ref list = NIL, text = NIL;
    roots.protect(list, text);
    for (int i = argc - 1; i > script; --i) {
        text = make_string(argv[i]);
        list = make_cons(text, list);
    }
    enter_system_variable("*ARGV*", list);
    roots.close();
}

// Loads the script at `path`; answers the run's exit status when the load
// completes. A script named without ".lsp" (a command with a "#!" line) is
// taken as named when that file exists.
static int run_script_file(const char* path) {
    bool as_named = access(path, F_OK) == 0;
    LoadOutcome outcome = load_source(path, false, false, as_named);
    if (outcome == LOAD_NOT_OPENED) fail_with("can't load file", make_string(path));
    return outcome == LOAD_DONE ? EXIT_NORMAL : EXIT_FAILED;
}

// Runs a script: the file loaded with nothing announced or echoed, the
// console input left to the program, standard error its *ERROR-OUTPUT*
// and where errors are reported. An error the script does not catch has
// been reported on standard error by the load; it (in whichever file it
// ended a load), a file that cannot be opened, and anything else that
// abandons the script end the run with status EXIT_FAILED.
[[noreturn]] static void run_script(int argc, char** argv, int script) {
    FileStream* report = open_descriptor_stream(STDERR_FILENO, true);
    if (report) report->standard_error = true;
    script_report_stream = make_stream(report);
    RootFrame roots = open_root_frame();  // never closed: the run ends in wrap_up_with
    roots.keep(script_report_stream);
    enter_system_variable("*ERROR-OUTPUT*", script_report_stream);
    enter_script_arguments(argc, argv, script);
    int status;
    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, s_t, status = run_script_file(argv[script]),
                   status = EXIT_FAILED);
    wrap_up_with(status);
}

// An exit during start-up: the interpreter cannot run half made.
[[noreturn]] static void fail_to_start() {
    console_write_raw("fatal initialization error\n");
    wrap_up_with(EXIT_FATAL);
}

// Every exit to the top level resets it and reads on; TOP-LEVEL says so.
static void resume_top_level() {
    if (jump_code == CTX_TOPLEVEL) put_text("[ back to the top level ]\n");
    toplevel_reset_after_unwinding();
    read_eval_print();
}

// The TraceStack keeps its 500 entries, or a quarter of a larger
// EvalStack's: a Lisp call level takes about eight EvalStack entries and
// records two or three forms, so the innermost forms of the deepest
// recursion stay recorded for the error message and the back-trace.
static int32_t trace_entries_for(int32_t evstack_entries) {
    return evstack_entries / 4 > TRACE_ENTRIES ? evstack_entries / 4 : TRACE_ENTRIES;
}

static int run_top_level(int argc, char** argv) {
    const CommandLine& cl = command_line;
    console_start(BANNER, cl.script == 0);
    if (cl.transcript_name) open_transcript(cl.transcript_name);
    size_eval_stack(cl.stack_entries);
    size_trace_stack(trace_entries_for(cl.stack_entries));

    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, STARTUP_MARKER, init_interpreter(), fail_to_start());
    if (cl.script) run_script(argc, argv, cl.script);

    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, s_t, load_file("init.lsp", false, false),
                   toplevel_reset_after_unwinding());
    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, s_t,
                   load_command_line_files(argv + 1, cl.file_count, cl.verbose),
                   toplevel_reset_after_unwinding());
    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, s_t, read_eval_print(), resume_top_level());
    wrap_up();
}

int quirn_main(int argc, char** argv, const Device* device) {
    install_hooks();
    use_device(device);
    command_line = scan_options(argc, argv);
    return run_on_interpreter_stack(run_top_level, argc, argv,
                                    interpreter_stack_bytes(command_line.stack_entries));
}

// Nothing is left to tell a program about bytes lost from here on: they go
// to standard error, and the exit status says so.
void end_run(int status) {
    if (int error = close_transcript()) report_lost_output("transcript", error);
    if (int error = flush_open_files()) report_lost_output("file", error);
    bool finished = console_finish();
    if (status == EXIT_NORMAL && (command_line_load_failed || !finished)) status = EXIT_FAILED;
    std::exit(output_was_lost && status == EXIT_NORMAL ? EXIT_OUTPUT_LOST : status);
}
