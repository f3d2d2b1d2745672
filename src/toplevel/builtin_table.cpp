// The built-in table: the order of definition, and the search of the
// modules' tables for each name's row.
#include "toplevel/builtin_table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/commands.h"
#include "console/transcript.h"
#include "eval/control.h"
#include "eval/evalfns.h"
#include "eval/forms.h"
#include "lib/arith.h"
#include "lib/iofns.h"
#include "lib/lists.h"
#include "lib/strings.h"
#include "lib/system.h"
#include "toplevel/loader.h"

const char* const builtin_order[] = {
    "EVAL",
    "APPLY",
    "FUNCALL",
    "QUOTE",
    "FUNCTION",
    "BACKQUOTE",
    "LAMBDA",
    "SET",
    "SETQ",
    "SETF",
    "DEFUN",
    "DEFMACRO",
    "GENSYM",
    "MAKE-SYMBOL",
    "INTERN",
    "SYMBOL-NAME",
    "SYMBOL-VALUE",
    "SYMBOL-PLIST",
    "GET",
    "PUTPROP",
    "REMPROP",
    "HASH",
    "MAKE-ARRAY",
    "AREF",
    "CAR",
    "CDR",
    "CAAR",
    "CADR",
    "CDAR",
    "CDDR",
    "CAAAR",
    "CAADR",
    "CADAR",
    "CADDR",
    "CDAAR",
    "CDADR",
    "CDDAR",
    "CDDDR",
    "CAAAAR",
    "CAAADR",
    "CAADAR",
    "CAADDR",
    "CADAAR",
    "CADADR",
    "CADDAR",
    "CADDDR",
    "CDAAAR",
    "CDAADR",
    "CDADAR",
    "CDADDR",
    "CDDAAR",
    "CDDADR",
    "CDDDAR",
    "CDDDDR",
    "CONS",
    "LIST",
    "APPEND",
    "REVERSE",
    "LAST",
    "NTH",
    "NTHCDR",
    "MEMBER",
    "ASSOC",
    "SUBST",
    "SUBLIS",
    "REMOVE",
    "LENGTH",
    "MAPC",
    "MAPCAR",
    "MAPL",
    "MAPLIST",
    "RPLACA",
    "RPLACD",
    "NCONC",
    "DELETE",
    "ATOM",
    "SYMBOLP",
    "NUMBERP",
    "BOUNDP",
    "NULL",
    "NOT",
    "LISTP",
    "CONSP",
    "MINUSP",
    "ZEROP",
    "PLUSP",
    "EVENP",
    "ODDP",
    "EQ",
    "EQL",
    "EQUAL",
    "COND",
    "CASE",
    "AND",
    "OR",
    "LET",
    "LET*",
    "IF",
    "PROG",
    "PROG*",
    "PROG1",
    "PROG2",
    "PROGN",
    "GO",
    "RETURN",
    "DO",
    "DO*",
    "DOLIST",
    "DOTIMES",
    "CATCH",
    "THROW",
    "ERROR",
    "CERROR",
    "BREAK",
    "CLEAN-UP",
    "TOP-LEVEL",
    "CONTINUE",
    "ERRSET",
    "BAKTRACE",
    "EVALHOOK",
    "TRUNCATE",
    "FLOAT",
    "+",
    "-",
    "*",
    "/",
    "1+",
    "1-",
    "REM",
    "MIN",
    "MAX",
    "ABS",
    "SIN",
    "COS",
    "TAN",
    "EXPT",
    "EXP",
    "SQRT",
    "RANDOM",
    "LOGAND",
    "LOGIOR",
    "LOGXOR",
    "LOGNOT",
    "<",
    "<=",
    "=",
    "/=",
    ">=",
    ">",
    "STRCAT",
    "SUBSTR",
    "STRING",
    "CHAR",
    "READ",
    "PRINT",
    "PRIN1",
    "PRINC",
    "TERPRI",
    "FLATSIZE",
    "FLATC",
    "OPENI",
    "OPENO",
    "CLOSE",
    "READ-CHAR",
    "PEEK-CHAR",
    "WRITE-CHAR",
    "READ-LINE",
    "LOAD",
    "TRANSCRIPT",
    "GC",
    "EXPAND",
    "ALLOC",
    "MEM",
    "TYPE-OF",
    "EXIT",
    "PEEK",
    "POKE",
    "ADDRESS-OF",
    "DOS",
    "GET-KEY",
};
const int BUILTIN_ORDER_LENGTH = sizeof builtin_order / sizeof builtin_order[0];

const BuiltinModule builtin_modules[] = {
    {EVALUATOR_BUILTINS, EVALUATOR_BUILTIN_COUNT},
    {FORM_BUILTINS, FORM_BUILTIN_COUNT},
    {CONTROL_BUILTINS, CONTROL_BUILTIN_COUNT},
    {LIST_BUILTINS, LIST_BUILTIN_COUNT},
    {ARITH_BUILTINS, ARITH_BUILTIN_COUNT},
    {STRING_BUILTINS, STRING_BUILTIN_COUNT},
    {IO_BUILTINS, IO_BUILTIN_COUNT},
    {LOADER_BUILTINS, LOADER_BUILTIN_COUNT},
    {TRANSCRIPT_BUILTINS, TRANSCRIPT_BUILTIN_COUNT},
    {SYSTEM_BUILTINS, SYSTEM_BUILTIN_COUNT},
    {COMMAND_BUILTINS, COMMAND_BUILTIN_COUNT},
};
const int BUILTIN_MODULE_COUNT = sizeof builtin_modules / sizeof builtin_modules[0];

// Where the search for the next name's row starts: the module of the last
// row found, and in each module the row after the last one found there.
struct RowSearch {
    int module;
    int next[BUILTIN_MODULE_COUNT];
};

static const BuiltinRow* found(RowSearch* search, int m, int r) {
    search->module = m;
    search->next[m] = r + 1;
    return &builtin_modules[m].rows[r];
}

// The row named name. The modules list their rows in the order of
// definition, so the name is nearly always the next row of the module of
// the last one, or else of another module; only a name that is neither
// makes the search go through every row.
static const BuiltinRow* row_named(const char* name, RowSearch* search) {
    for (int k = 0; k < BUILTIN_MODULE_COUNT; ++k) {
        int m = (search->module + k) % BUILTIN_MODULE_COUNT;
        int r = search->next[m];
        if (r < builtin_modules[m].count && std::strcmp(builtin_modules[m].rows[r].name, name) == 0)
            return found(search, m, r);
    }
    for (int m = 0; m < BUILTIN_MODULE_COUNT; ++m)
        for (int r = 0; r < builtin_modules[m].count; ++r)
            if (std::strcmp(builtin_modules[m].rows[r].name, name) == 0) return found(search, m, r);
    std::fprintf(stderr, "fatal: the built-in %s has no row\n", name);
    std::abort();
}

void define_builtins_in_order() {
    RowSearch search = {};
    for (int i = 0; i < BUILTIN_ORDER_LENGTH; ++i) {
        const BuiltinRow* row = row_named(builtin_order[i], &search);
        define_builtin(row->name, row->kind, row->fn);
    }
}
