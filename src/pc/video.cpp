// The BIOS video services of the emulated Color Graphics Adapter: mode set,
// cursor, scrolling, reading and writing characters, palette and teletype
// output, on display page 0. Text modes keep a character and an attribute per
// cell; graphics modes keep pixels in the CGA layout and draw characters with
// the 8x8 character set. The services take all their state from the BIOS
// data area and the adapter memory, and every address they form is kept
// inside the adapter's 16 KB, whatever a program has poked into either.
#include "pc/video.h"

#include <algorithm>
#include <cstring>

#include "pc/font.h"

namespace {

constexpr uint16_t BIOS_DATA_SEGMENT = 0x0040;
// Video fields of the BIOS data area (offsets in segment 0040h).
constexpr uint16_t BDA_MODE = 0x49;
constexpr uint16_t BDA_COLUMNS = 0x4A;       // word
constexpr uint16_t BDA_PAGE_SIZE = 0x4C;     // word
constexpr uint16_t BDA_PAGE_START = 0x4E;    // word
constexpr uint16_t BDA_CURSOR = 0x50;        // a word per page: column, then row
constexpr uint16_t BDA_CURSOR_SHAPE = 0x60;  // word: end line, then start line
constexpr uint16_t BDA_ACTIVE_PAGE = 0x62;
constexpr uint16_t BDA_CRT_PORT = 0x63;  // word
constexpr uint16_t BDA_MODE_SELECT = 0x65;
constexpr uint16_t BDA_COLOR_SELECT = 0x66;

constexpr int DISPLAY_PAGES = 8;
constexpr uint16_t CGA_CRT_PORT = 0x3D4;
constexpr uint16_t CURSOR_SHAPE_UNDERLINE = 0x0607;

// Services, by the number in AH.
constexpr uint8_t SERVICE_SET_MODE = 0x00;
constexpr uint8_t SERVICE_SET_CURSOR = 0x02;
constexpr uint8_t SERVICE_READ_CURSOR = 0x03;
constexpr uint8_t SERVICE_SCROLL_UP = 0x06;
constexpr uint8_t SERVICE_SCROLL_DOWN = 0x07;
constexpr uint8_t SERVICE_READ_CELL = 0x08;
constexpr uint8_t SERVICE_WRITE_CELL = 0x09;
constexpr uint8_t SERVICE_PALETTE = 0x0B;
constexpr uint8_t SERVICE_TELETYPE = 0x0E;

// Sub-functions of the palette service (BH).
constexpr uint8_t PALETTE_BACKGROUND = 0;
constexpr uint8_t PALETTE_CHOICE = 1;
constexpr uint8_t COLOR_SELECT_BACKGROUND_BITS = COLOR_SELECT_COLOR | COLOR_SELECT_INTENSE;

// Control codes the teletype service acts on. The bell is sounded by the
// renderer, which sees every character the console writes.
constexpr uint8_t BACKSPACE = 8;
constexpr uint8_t LINE_FEED = 10;
constexpr uint8_t CARRIAGE_RETURN = 13;
constexpr uint8_t BELL = 7;

constexpr uint8_t BLANK = ' ';
// A graphics character written with this bit in its colour is XORed in.
constexpr uint8_t COLOR_XOR = 0x80;
constexpr uint8_t FOUR_COLOR_MASK = 0x03;
constexpr uint16_t TEXT_OFFSET_MASK = CGA_MEMORY_SIZE - 2;  // keeps a cell's two bytes together

struct ModeInfo {
    int columns;
    bool graphics;
    uint8_t mode_select;  // the adapter's mode-select register
    uint16_t page_size;
    uint8_t color_select;  // colour-select register after the mode set
};

constexpr ModeInfo MODE_TABLE[] = {
    {40, false, 0x2C, 0x0800, 0x30},  // 0: 40x25 text, colour burst off
    {40, false, 0x28, 0x0800, 0x30},  // 1: 40x25 text
    {80, false, 0x2D, 0x1000, 0x30},  // 2: 80x25 text, colour burst off
    {80, false, 0x29, 0x1000, 0x30},  // 3: 80x25 text
    {40, true, 0x2A, 0x4000, 0x30},   // 4: 320x200, 4 colours
    {40, true, 0x2E, 0x4000, 0x30},   // 5: 320x200, 4 shades
    {80, true, 0x1E, 0x4000, 0x3F},   // 6: 640x200, 2 colours (white on black)
};
constexpr uint8_t MODE_COUNT = sizeof MODE_TABLE / sizeof MODE_TABLE[0];

uint8_t* bios_data(uint16_t offset) { return real_address(BIOS_DATA_SEGMENT, offset); }

void put_word(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t get_word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint8_t current_mode() {
    uint8_t mode = *bios_data(BDA_MODE);
    return mode < MODE_COUNT ? mode : MODE_TEXT_80;
}

const ModeInfo& mode_info() { return MODE_TABLE[current_mode()]; }

struct Cursor {
    int row, column;
};

Cursor cursor() {
    const uint8_t* p = bios_data(BDA_CURSOR);
    return {p[1], p[0]};
}

void move_cursor(int row, int column) {
    uint8_t* p = bios_data(BDA_CURSOR);
    p[0] = static_cast<uint8_t>(column);
    p[1] = static_cast<uint8_t>(row);
}

// ---- Text cells -----------------------------------------------------------

// A text cell's character byte (its attribute follows). Cells past the end
// of the adapter memory wrap around, as its addressing does.
uint8_t* text_cell(int row, int column, int columns) {
    return cga_memory() + ((row * columns + column) * 2 & TEXT_OFFSET_MASK);
}

// ---- Graphics character cells ---------------------------------------------

// Bytes per character cell on one scan line: 2 with 4 pixels a byte, 1 with 8.
int cell_bytes(const ModeInfo& m) { return m.columns == SCREEN_COLUMNS ? 1 : 2; }

uint8_t* scan_line(int line) {
    return cga_memory() + (line & 1) * CGA_ODD_BANK + (line >> 1) * CGA_LINE_BYTES;
}

// One glyph line as the 16 bits of eight 2-bit pixels of a colour.
uint16_t spread_glyph_line(uint8_t bits, uint8_t color) {
    uint16_t pixels = 0;
    for (int i = 0; i < 8; ++i)
        if (bits & (0x80 >> i)) pixels |= static_cast<uint16_t>((color & FOUR_COLOR_MASK) << (14 - 2 * i));
    return pixels;
}

void store_glyph_byte(uint8_t* p, uint8_t value, bool xor_in) { *p = xor_in ? *p ^ value : value; }

// Draws a character into a cell; cells off the screen are skipped. In the
// 640-pixel mode the glyph is written as it is, whatever the colour.
void draw_glyph(const ModeInfo& m, int row, int column, uint8_t ch, uint8_t color) {
    if (row >= SCREEN_ROWS || column >= m.columns) return;
    bool xor_in = color & COLOR_XOR;
    for (int line = 0; line < GLYPH_LINES; ++line) {
        uint8_t bits = pc_font[ch][line];
        uint8_t* p = scan_line(row * GLYPH_LINES + line) + column * cell_bytes(m);
        if (cell_bytes(m) == 1) {
            store_glyph_byte(p, bits, xor_in);
        } else {
            uint16_t pixels = spread_glyph_line(bits, color);
            store_glyph_byte(p, static_cast<uint8_t>(pixels >> 8), xor_in);
            store_glyph_byte(p + 1, static_cast<uint8_t>(pixels), xor_in);
        }
    }
}

// The lit pixels of one line of a cell, one bit each, leftmost high.
uint8_t cell_line_bits(const ModeInfo& m, int row, int column, int line) {
    const uint8_t* p = scan_line(row * GLYPH_LINES + line) + column * cell_bytes(m);
    if (cell_bytes(m) == 1) return *p;
    uint16_t pixels = static_cast<uint16_t>(p[0] << 8 | p[1]);
    uint8_t bits = 0;
    for (int i = 0; i < 8; ++i)
        if (pixels & (FOUR_COLOR_MASK << (14 - 2 * i))) bits |= static_cast<uint8_t>(0x80 >> i);
    return bits;
}

// The character whose glyph a cell shows, or 0 when it matches none.
uint8_t recognise_glyph(const ModeInfo& m, int row, int column) {
    if (row >= SCREEN_ROWS || column >= m.columns) return 0;
    uint8_t lines[GLYPH_LINES];
    for (int line = 0; line < GLYPH_LINES; ++line) lines[line] = cell_line_bits(m, row, column, line);
    for (int code = 0; code < 256; ++code)
        if (std::memcmp(pc_font[code], lines, GLYPH_LINES) == 0) return static_cast<uint8_t>(code);
    return 0;
}

// ---- Window scrolling -----------------------------------------------------

void copy_row(const ModeInfo& m, int to, int from, int left, int right) {
    if (!m.graphics) {
        std::memmove(text_cell(to, left, m.columns), text_cell(from, left, m.columns),
                     static_cast<size_t>(right - left + 1) * 2);
        return;
    }
    int bytes = cell_bytes(m);
    for (int line = 0; line < GLYPH_LINES; ++line)
        std::memmove(scan_line(to * GLYPH_LINES + line) + left * bytes,
                     scan_line(from * GLYPH_LINES + line) + left * bytes,
                     static_cast<size_t>(right - left + 1) * bytes);
}

// Blanks a row of the window: blank characters in the attribute in text
// modes, the fill byte itself in graphics modes.
void blank_row(const ModeInfo& m, int row, int left, int right, uint8_t fill) {
    if (!m.graphics) {
        for (int column = left; column <= right; ++column) {
            uint8_t* cell = text_cell(row, column, m.columns);
            cell[0] = BLANK;
            cell[1] = fill;
        }
        return;
    }
    int bytes = cell_bytes(m);
    for (int line = 0; line < GLYPH_LINES; ++line)
        std::memset(scan_line(row * GLYPH_LINES + line) + left * bytes, fill,
                    static_cast<size_t>(right - left + 1) * bytes);
}

// Scrolls the window from (top, left) to (bottom, right) by lines rows (0:
// blank it all); the rows that come free are blanked with fill. The window
// is cut to the screen.
void scroll_window(bool up, int lines, uint8_t fill, int top, int left, int bottom, int right) {
    const ModeInfo& m = mode_info();
    bottom = std::min(bottom, SCREEN_ROWS - 1);
    right = std::min(right, m.columns - 1);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    if (lines == 0 || lines > height) lines = height;
    for (int i = 0; i < height - lines; ++i) {
        int to = up ? top + i : bottom - i;
        copy_row(m, to, up ? to + lines : to - lines, left, right);
    }
    for (int i = 0; i < lines; ++i) blank_row(m, up ? bottom - i : top + i, left, right, fill);
}

// ---- The services ---------------------------------------------------------

void set_mode(uint8_t mode) {
    if (mode >= MODE_COUNT) return;
    const ModeInfo& m = MODE_TABLE[mode];
    *bios_data(BDA_MODE) = mode;
    put_word(bios_data(BDA_COLUMNS), static_cast<uint16_t>(m.columns));
    put_word(bios_data(BDA_PAGE_SIZE), m.page_size);
    put_word(bios_data(BDA_PAGE_START), 0);
    std::memset(bios_data(BDA_CURSOR), 0, DISPLAY_PAGES * 2);
    put_word(bios_data(BDA_CURSOR_SHAPE), CURSOR_SHAPE_UNDERLINE);
    *bios_data(BDA_ACTIVE_PAGE) = 0;
    put_word(bios_data(BDA_CRT_PORT), CGA_CRT_PORT);
    *bios_data(BDA_MODE_SELECT) = m.mode_select;
    *bios_data(BDA_COLOR_SELECT) = m.color_select;
    uint8_t* memory = cga_memory();
    if (m.graphics) {
        std::memset(memory, 0, CGA_MEMORY_SIZE);
    } else {
        for (int i = 0; i < CGA_MEMORY_SIZE; i += 2) {
            memory[i] = BLANK;
            memory[i + 1] = ATTRIBUTE_NORMAL;
        }
    }
}

// Character and attribute (text) or the recognised character (graphics) at
// the cursor, as AH:AL.
uint16_t read_cell() {
    const ModeInfo& m = mode_info();
    Cursor c = cursor();
    if (m.graphics) return recognise_glyph(m, c.row, c.column);
    const uint8_t* cell = text_cell(c.row, c.column, m.columns);
    return static_cast<uint16_t>(cell[1] << 8 | cell[0]);
}

// count copies of a character from the cursor on; the cursor stays.
void write_cells(uint8_t ch, uint8_t attribute, uint16_t count) {
    const ModeInfo& m = mode_info();
    Cursor c = cursor();
    for (int i = 0; i < count; ++i) {
        int column = c.column + i;
        if (m.graphics) {
            draw_glyph(m, c.row + column / m.columns, column % m.columns, ch, attribute);
        } else {
            uint8_t* cell = text_cell(c.row, column, m.columns);
            cell[0] = ch;
            cell[1] = attribute;
        }
    }
}

void set_palette(uint8_t which, uint8_t value) {
    uint8_t* select = bios_data(BDA_COLOR_SELECT);
    if (which == PALETTE_BACKGROUND)
        *select = static_cast<uint8_t>((*select & ~COLOR_SELECT_BACKGROUND_BITS) |
                                       (value & COLOR_SELECT_BACKGROUND_BITS));
    else if (which == PALETTE_CHOICE)
        *select = static_cast<uint8_t>((*select & ~COLOR_SELECT_PALETTE_1) |
                                       (value & 1 ? COLOR_SELECT_PALETTE_1 : 0));
}

// Teletype output: bell, backspace, carriage return and line feed move the
// cursor (the bell does nothing here); any other character is written at the
// cursor (in text modes keeping the cell's attribute, in graphics modes in
// the colour given) and the cursor advances, wrapping at the end of the row.
// Going past the last row scrolls the screen up, the new row taking the
// attribute under the cursor (text) or background pixels (graphics).
void teletype(uint8_t ch, uint8_t color) {
    const ModeInfo& m = mode_info();
    Cursor c = cursor();
    switch (ch) {
        case BELL: return;
        case BACKSPACE:
            if (c.column > 0) c.column--;
            break;
        case CARRIAGE_RETURN: c.column = 0; break;
        case LINE_FEED: c.row++; break;
        default:
            if (m.graphics)
                draw_glyph(m, c.row, c.column, ch, color);
            else
                *text_cell(c.row, c.column, m.columns) = ch;
            if (++c.column >= m.columns) {
                c.column = 0;
                c.row++;
            }
            break;
    }
    if (c.row >= SCREEN_ROWS) {
        c.row = SCREEN_ROWS - 1;
        uint8_t fill = m.graphics ? 0 : text_cell(c.row, c.column, m.columns)[1];
        scroll_window(true, 1, fill, 0, 0, SCREEN_ROWS - 1, m.columns - 1);
    }
    move_cursor(c.row, c.column);
}

uint8_t high_byte(uint16_t r) { return static_cast<uint8_t>(r >> 8); }
uint8_t low_byte(uint16_t r) { return static_cast<uint8_t>(r); }

}  // namespace

void video_interrupt(VideoRegisters* regs) {
    switch (high_byte(regs->ax)) {
        case SERVICE_SET_MODE: set_mode(low_byte(regs->ax)); break;
        case SERVICE_SET_CURSOR: move_cursor(high_byte(regs->dx), low_byte(regs->dx)); break;
        case SERVICE_READ_CURSOR: {
            Cursor c = cursor();
            regs->dx = static_cast<uint16_t>(c.row << 8 | c.column);
            regs->cx = get_word(bios_data(BDA_CURSOR_SHAPE));
            break;
        }
        case SERVICE_SCROLL_UP:
        case SERVICE_SCROLL_DOWN:
            scroll_window(high_byte(regs->ax) == SERVICE_SCROLL_UP, low_byte(regs->ax), high_byte(regs->bx),
                          high_byte(regs->cx), low_byte(regs->cx), high_byte(regs->dx), low_byte(regs->dx));
            break;
        case SERVICE_READ_CELL: regs->ax = read_cell(); break;
        case SERVICE_WRITE_CELL: write_cells(low_byte(regs->ax), low_byte(regs->bx), regs->cx); break;
        case SERVICE_PALETTE: set_palette(high_byte(regs->bx), low_byte(regs->bx)); break;
        case SERVICE_TELETYPE: teletype(low_byte(regs->ax), low_byte(regs->bx)); break;
        default: break;
    }
}

uint16_t video_service(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    VideoRegisters regs{ax, bx, cx, dx};
    video_interrupt(&regs);
    return regs.ax;
}

VideoState video_state() {
    const ModeInfo& m = mode_info();
    Cursor c = cursor();
    return {current_mode(), m.graphics, m.columns, c.row, c.column, *bios_data(BDA_COLOR_SELECT),
            cga_memory()};
}
