// The screen-editing built-ins of the PC build and the text attribute the
// console writes with. Each operation is a short sequence of BIOS video
// calls on the 80x25 screen, display page 0: blanks are written with the
// write-character service, lines move with the scroll services, and
// characters move within a row one cell at a time, each keeping its own
// attribute.
#include "pc/screen.h"

#include "core/args.h"
#include "pc/pc_builtins.h"
#include "pc/video.h"

uint16_t text_attribute = ATTRIBUTE_NORMAL;

namespace {

// Register values of the BIOS calls used here.
constexpr uint16_t AX_SET_CURSOR = 0x0200;
constexpr uint16_t AX_READ_CURSOR = 0x0300;
constexpr uint16_t AX_READ_CELL = 0x0800;
constexpr uint16_t AX_WRITE_CELL = 0x0900;
constexpr uint16_t AX_SCROLL_UP_ONE = 0x0601;
constexpr uint16_t AX_SCROLL_DOWN_ONE = 0x0701;
constexpr uint16_t DX_SCREEN_BOTTOM_RIGHT = (SCREEN_ROWS - 1) << 8 | (SCREEN_COLUMNS - 1);
constexpr uint16_t CELL_COUNT_ONE = 1;

constexpr uint8_t BLANK = ' ';
constexpr int LAST_COLUMN = SCREEN_COLUMNS - 1;
constexpr uint16_t SCREEN_CELLS = SCREEN_ROWS * SCREEN_COLUMNS;

void write_blanks(int count) {
    video_service(AX_WRITE_CELL | BLANK, text_attribute, static_cast<uint16_t>(count), 0);
}

// A cell's character (low byte) and attribute (high byte).
uint16_t read_cell(int row, int column) {
    set_cursor(static_cast<int16_t>(row), static_cast<int16_t>(column));
    return video_service(AX_READ_CELL, 0, 0, 0);
}

void write_cell(int row, int column, uint16_t cell) {
    set_cursor(static_cast<int16_t>(row), static_cast<int16_t>(column));
    video_service(AX_WRITE_CELL | (cell & 0xFF), cell >> 8, CELL_COUNT_ONE, 0);
}

// Scrolls the window from the cursor's row to the bottom of the screen by
// one line, blanking the row that comes free, and puts the cursor at the
// start of its row.
void scroll_from_cursor_row(uint16_t service) {
    CursorPosition at = get_cursor();
    video_service(service, static_cast<uint16_t>(text_attribute << 8), static_cast<uint16_t>(at.row << 8),
                  DX_SCREEN_BOTTOM_RIGHT);
    set_cursor(static_cast<int16_t>(at.row), 0);
}

}  // namespace

// Rows and columns past the screen stop at its last row and column; negative
// ones are taken as 0, so the cursor never leaves the visible screen.
void set_cursor(int16_t row, int16_t column) {
    if (column >= SCREEN_COLUMNS) column = LAST_COLUMN;
    if (row >= SCREEN_ROWS) row = SCREEN_ROWS - 1;
    if (column < 0) column = 0;
    if (row < 0) row = 0;
    video_service(AX_SET_CURSOR, 0, 0, static_cast<uint16_t>(row << 8 | column));
}

CursorPosition get_cursor() {
    VideoRegisters regs{AX_READ_CURSOR, 0, 0, 0};
    video_interrupt(&regs);
    return {regs.dx >> 8, regs.dx & 0xFF};
}

void clear_screen() {
    set_cursor(0, 0);
    write_blanks(SCREEN_CELLS);
}

void clear_to_end_of_line() { write_blanks(SCREEN_COLUMNS - get_cursor().column); }

void clear_to_end_of_screen() {
    CursorPosition at = get_cursor();
    write_blanks((SCREEN_ROWS - at.row) * SCREEN_COLUMNS - at.column);
}

void insert_line() { scroll_from_cursor_row(AX_SCROLL_DOWN_ONE); }

void delete_line() { scroll_from_cursor_row(AX_SCROLL_UP_ONE); }

void insert_char() {
    CursorPosition at = get_cursor();
    for (int c = LAST_COLUMN; c > at.column; --c) write_cell(at.row, c, read_cell(at.row, c - 1));
    set_cursor(static_cast<int16_t>(at.row), static_cast<int16_t>(at.column));
    write_blanks(1);
}

void delete_char() {
    CursorPosition at = get_cursor();
    for (int c = at.column; c < LAST_COLUMN; ++c) write_cell(at.row, c, read_cell(at.row, c + 1));
    set_cursor(static_cast<int16_t>(at.row), LAST_COLUMN);
    write_blanks(1);
    set_cursor(static_cast<int16_t>(at.row), static_cast<int16_t>(at.column));
}

// ---- Built-ins ------------------------------------------------------------

Ref bi_set_cursor(Ref args) {
    Ref row = next_arg_of_type(FIXNUM, &args);
    Ref column = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    set_cursor(fixnum_low16(row), fixnum_low16(column));
    return NIL;
}

// The built-ins that take no arguments and do one operation.
static Ref run_without_args(Ref args, void (*operation)()) {
    check_no_more_args(args);
    operation();
    return NIL;
}

Ref bi_clear(Ref args) { return run_without_args(args, clear_screen); }
Ref bi_clear_eol(Ref args) { return run_without_args(args, clear_to_end_of_line); }
Ref bi_clear_eos(Ref args) { return run_without_args(args, clear_to_end_of_screen); }
Ref bi_insert_line(Ref args) { return run_without_args(args, insert_line); }
Ref bi_delete_line(Ref args) { return run_without_args(args, delete_line); }
Ref bi_insert_char(Ref args) { return run_without_args(args, insert_char); }
Ref bi_delete_char(Ref args) { return run_without_args(args, delete_char); }

Ref bi_set_inverse(Ref args) {
    Ref inverse = next_arg(&args);
    check_no_more_args(args);
    text_attribute = inverse != NIL ? ATTRIBUTE_INVERSE : ATTRIBUTE_NORMAL;
    return NIL;
}
