// Entry points of the built-in table, grouped by the module that defines them.
#pragma once

#include "core/node.h"

// forms
Ref bi_quote(Ref args);  // QUOTE
Ref bi_function(Ref args);  // FUNCTION
Ref bi_backquote(Ref args);  // BACKQUOTE
Ref bi_lambda(Ref args);  // LAMBDA
Ref bi_setq(Ref args);  // SETQ
Ref bi_setf(Ref args);  // SETF
Ref bi_defun(Ref args);  // DEFUN
Ref bi_defmacro(Ref args);  // DEFMACRO

// control
Ref bi_cond(Ref args);  // COND
Ref bi_case(Ref args);  // CASE
Ref bi_and(Ref args);  // AND
Ref bi_or(Ref args);  // OR
Ref bi_let(Ref args);  // LET
Ref bi_let_star(Ref args);  // LET*
Ref bi_if(Ref args);  // IF
Ref bi_prog(Ref args);  // PROG
Ref bi_prog_star(Ref args);  // PROG*
Ref bi_prog1(Ref args);  // PROG1
Ref bi_prog2(Ref args);  // PROG2
Ref bi_progn(Ref args);  // PROGN
Ref bi_go(Ref args);  // GO
Ref bi_return(Ref args);  // RETURN
Ref bi_do(Ref args);  // DO
Ref bi_do_star(Ref args);  // DO*
Ref bi_dolist(Ref args);  // DOLIST
Ref bi_dotimes(Ref args);  // DOTIMES
Ref bi_catch(Ref args);  // CATCH
Ref bi_throw(Ref args);  // THROW
Ref bi_errset(Ref args);  // ERRSET

// evalfns
Ref bi_eval(Ref args);  // EVAL
Ref bi_apply(Ref args);  // APPLY
Ref bi_funcall(Ref args);  // FUNCALL
Ref bi_set(Ref args);  // SET
Ref bi_gensym(Ref args);  // GENSYM
Ref bi_make_symbol(Ref args);  // MAKE-SYMBOL
Ref bi_intern(Ref args);  // INTERN
Ref bi_symbol_name(Ref args);  // SYMBOL-NAME
Ref bi_symbol_value(Ref args);  // SYMBOL-VALUE
Ref bi_symbol_plist(Ref args);  // SYMBOL-PLIST
Ref bi_get(Ref args);  // GET
Ref bi_putprop(Ref args);  // PUTPROP
Ref bi_remprop(Ref args);  // REMPROP
Ref bi_hash(Ref args);  // HASH
Ref bi_make_array(Ref args);  // MAKE-ARRAY
Ref bi_aref(Ref args);  // AREF
Ref bi_error(Ref args);  // ERROR
Ref bi_cerror(Ref args);  // CERROR
Ref bi_break(Ref args);  // BREAK
Ref bi_clean_up(Ref args);  // CLEAN-UP
Ref bi_top_level(Ref args);  // TOP-LEVEL
Ref bi_continue(Ref args);  // CONTINUE
Ref bi_evalhook(Ref args);  // EVALHOOK

// lists
Ref bi_car(Ref args);  // CAR
Ref bi_cdr(Ref args);  // CDR
Ref bi_caar(Ref args);  // CAAR
Ref bi_cadr(Ref args);  // CADR
Ref bi_cdar(Ref args);  // CDAR
Ref bi_cddr(Ref args);  // CDDR
Ref bi_caaar(Ref args);  // CAAAR
Ref bi_caadr(Ref args);  // CAADR
Ref bi_cadar(Ref args);  // CADAR
Ref bi_caddr(Ref args);  // CADDR
Ref bi_cdaar(Ref args);  // CDAAR
Ref bi_cdadr(Ref args);  // CDADR
Ref bi_cddar(Ref args);  // CDDAR
Ref bi_cdddr(Ref args);  // CDDDR
Ref bi_caaaar(Ref args);  // CAAAAR
Ref bi_caaadr(Ref args);  // CAAADR
Ref bi_caadar(Ref args);  // CAADAR
Ref bi_caaddr(Ref args);  // CAADDR
Ref bi_cadaar(Ref args);  // CADAAR
Ref bi_cadadr(Ref args);  // CADADR
Ref bi_caddar(Ref args);  // CADDAR
Ref bi_cadddr(Ref args);  // CADDDR
Ref bi_cdaaar(Ref args);  // CDAAAR
Ref bi_cdaadr(Ref args);  // CDAADR
Ref bi_cdadar(Ref args);  // CDADAR
Ref bi_cdaddr(Ref args);  // CDADDR
Ref bi_cddaar(Ref args);  // CDDAAR
Ref bi_cddadr(Ref args);  // CDDADR
Ref bi_cdddar(Ref args);  // CDDDAR
Ref bi_cddddr(Ref args);  // CDDDDR
Ref bi_cons(Ref args);  // CONS
Ref bi_list(Ref args);  // LIST
Ref bi_append(Ref args);  // APPEND
Ref bi_reverse(Ref args);  // REVERSE
Ref bi_last(Ref args);  // LAST
Ref bi_nth(Ref args);  // NTH
Ref bi_nthcdr(Ref args);  // NTHCDR
Ref bi_member(Ref args);  // MEMBER
Ref bi_assoc(Ref args);  // ASSOC
Ref bi_subst(Ref args);  // SUBST
Ref bi_sublis(Ref args);  // SUBLIS
Ref bi_remove(Ref args);  // REMOVE
Ref bi_length(Ref args);  // LENGTH
Ref bi_mapc(Ref args);  // MAPC
Ref bi_mapcar(Ref args);  // MAPCAR
Ref bi_mapl(Ref args);  // MAPL
Ref bi_maplist(Ref args);  // MAPLIST
Ref bi_rplaca(Ref args);  // RPLACA
Ref bi_rplacd(Ref args);  // RPLACD
Ref bi_nconc(Ref args);  // NCONC
Ref bi_delete(Ref args);  // DELETE
Ref bi_atom(Ref args);  // ATOM
Ref bi_symbolp(Ref args);  // SYMBOLP
Ref bi_numberp(Ref args);  // NUMBERP
Ref bi_boundp(Ref args);  // BOUNDP
Ref bi_null(Ref args);  // NULL
Ref bi_listp(Ref args);  // LISTP
Ref bi_consp(Ref args);  // CONSP
Ref bi_eq(Ref args);  // EQ
Ref bi_eql(Ref args);  // EQL
Ref bi_equal(Ref args);  // EQUAL

// arith
Ref bi_minusp(Ref args);  // MINUSP
Ref bi_zerop(Ref args);  // ZEROP
Ref bi_plusp(Ref args);  // PLUSP
Ref bi_evenp(Ref args);  // EVENP
Ref bi_oddp(Ref args);  // ODDP
Ref bi_truncate(Ref args);  // TRUNCATE
Ref bi_float(Ref args);  // FLOAT
Ref bi_add(Ref args);  // +
Ref bi_subtract(Ref args);  // -
Ref bi_multiply(Ref args);  // *
Ref bi_divide(Ref args);  // /
Ref bi_one_plus(Ref args);  // 1+
Ref bi_one_minus(Ref args);  // 1-
Ref bi_rem(Ref args);  // REM
Ref bi_min(Ref args);  // MIN
Ref bi_max(Ref args);  // MAX
Ref bi_abs(Ref args);  // ABS
Ref bi_sin(Ref args);  // SIN
Ref bi_cos(Ref args);  // COS
Ref bi_tan(Ref args);  // TAN
Ref bi_expt(Ref args);  // EXPT
Ref bi_exp(Ref args);  // EXP
Ref bi_sqrt(Ref args);  // SQRT
Ref bi_random(Ref args);  // RANDOM
Ref bi_logand(Ref args);  // LOGAND
Ref bi_logior(Ref args);  // LOGIOR
Ref bi_logxor(Ref args);  // LOGXOR
Ref bi_lognot(Ref args);  // LOGNOT
Ref bi_less(Ref args);  // <
Ref bi_less_equal(Ref args);  // <=
Ref bi_num_equal(Ref args);  // =
Ref bi_not_equal(Ref args);  // /=
Ref bi_greater_equal(Ref args);  // >=
Ref bi_greater(Ref args);  // >

// strings
Ref bi_strcat(Ref args);  // STRCAT
Ref bi_substr(Ref args);  // SUBSTR
Ref bi_string(Ref args);  // STRING
Ref bi_char(Ref args);  // CHAR

// iofns
Ref bi_read(Ref args);  // READ
Ref bi_print(Ref args);  // PRINT
Ref bi_prin1(Ref args);  // PRIN1
Ref bi_princ(Ref args);  // PRINC
Ref bi_terpri(Ref args);  // TERPRI
Ref bi_flatsize(Ref args);  // FLATSIZE
Ref bi_flatc(Ref args);  // FLATC
Ref bi_openi(Ref args);  // OPENI
Ref bi_openo(Ref args);  // OPENO
Ref bi_close(Ref args);  // CLOSE
Ref bi_read_char(Ref args);  // READ-CHAR
Ref bi_peek_char(Ref args);  // PEEK-CHAR
Ref bi_write_char(Ref args);  // WRITE-CHAR
Ref bi_read_line(Ref args);  // READ-LINE

// system
Ref bi_baktrace(Ref args);  // BAKTRACE
Ref bi_load(Ref args);  // LOAD
Ref bi_transcript(Ref args);  // TRANSCRIPT
Ref bi_gc(Ref args);  // GC
Ref bi_expand(Ref args);  // EXPAND
Ref bi_alloc(Ref args);  // ALLOC
Ref bi_mem(Ref args);  // MEM
Ref bi_type_of(Ref args);  // TYPE-OF
Ref bi_exit(Ref args);  // EXIT
Ref bi_peek(Ref args);  // PEEK
Ref bi_poke(Ref args);  // POKE
Ref bi_address_of(Ref args);  // ADDRESS-OF
