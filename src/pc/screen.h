// Screen editing on the emulated PC's text screen: the attribute the console
// writes with, cursor placement, and the clearing, inserting and deleting
// operations behind the screen-editing built-ins. Everything goes through
// the BIOS video services, so it acts on whatever mode is set.
#pragma once

#include <cstdint>

#include "core/node.h"

// Inverse video: black on light grey.
constexpr uint16_t ATTRIBUTE_INVERSE = 0x70;

// Low byte: the attribute of the characters the console writes and of the
// blanks written here (7 or 70h); high byte: the display page, 0.
extern uint16_t text_attribute;

struct CursorPosition {
    int row, column;
};

// Places the cursor, keeping it on the 80x25 screen.
void set_cursor(int16_t row, int16_t column);
CursorPosition get_cursor();

void clear_screen();
void clear_to_end_of_line();
void clear_to_end_of_screen();
void insert_line();
void delete_line();
void insert_char();
void delete_char();
