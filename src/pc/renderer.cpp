// The emulated screen on a terminal. Each update reads the adapter memory
// and the BIOS data area, works out what every terminal cell should show,
// and writes only the cells that differ from what the terminal shows
// already. Text modes are drawn cell for cell (the 40-column modes at
// double width) with the CGA colours, blinking and the cursor; graphics
// modes are drawn as a sixel image on cells of the screen's background
// colour where the terminal shows sixels (it says so in its device
// attributes and tells its size in pixels), else scaled to the terminal's
// cells, each showing two pixels one above the other with the upper half
// block. Colours are 24-bit where the terminal says it has them
// (COLORTERM), else the 16 ANSI colours. A host that shows the screen by
// itself (the web page) is given the adapter memory and the video state at
// the same moments instead.
#include "pc/renderer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/ioctl.h>
#include <unistd.h>

#include "host/charset.h"
#include "host/host_terminal.h"
#include "pc/display.h"
#include "pc/sixel.h"

namespace {

constexpr int OUTPUT_FD = 1;
constexpr long long REFRESH_INTERVAL_NS = 20'000'000;

constexpr char ENTER_SCREEN[] = "\x1b[?1049h";
constexpr char LEAVE_SCREEN[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr char CLEAR_SCREEN[] = "\x1b[0m\x1b[2J";
constexpr char HIDE_CURSOR[] = "\x1b[?25l";
constexpr char SHOW_CURSOR[] = "\x1b[?25h";
// The shape of the PC's monitor, which the graphics picture keeps.
constexpr int MONITOR_WIDTH = 4;
constexpr int MONITOR_HEIGHT = 3;

constexpr int BELL = 7;
constexpr uint16_t UPPER_HALF_BLOCK = 0x2580;
constexpr uint16_t SPACE = 0x20;

// Largest terminal drawn on: the graphics modes never use more cells than
// they have pixels across and pairs of scan lines down.
constexpr int MAX_CELL_ROWS = CGA_GRAPHICS_LINES / 2;
constexpr int MAX_CELL_COLUMNS = 640;

// What a terminal cell shows, as one number: glyph and colours.
using CellKey = uint32_t;
constexpr CellKey UNKNOWN_CELL = 0xFFFFFFFF;

// ANSI colour numbers of the CGA's eight base colours (the CGA's colour bits
// are blue, green, red from the lowest; ANSI's are red, green, blue).
constexpr int ANSI_OF_CGA[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int CGA_INTENSE = 8;
constexpr int NO_COLORS = -1;

bool active = false;
bool host_shown = false;  // the host shows the screen: no terminal drawing
volatile sig_atomic_t on_alternate_screen = 0;
volatile sig_atomic_t redraw_wanted = 0;
bool truecolor = false;
long long last_refresh_ns = 0;

// What the terminal shows now: its cells, the mode drawn and how (a
// graphics mode as sixels or as cells), and the size it was drawn for.
CellKey shown[MAX_CELL_ROWS][MAX_CELL_COLUMNS];
constexpr int DRAWN_AS_SIXELS = 0x100;
int shown_drawing = -1;
// Where the terminal's cursor stands, and its colours; -1 when unknown.
int at_row = -1, at_column = -1;
int current_colors = NO_COLORS;

// The coarse clock is enough to pace the refreshes; the web build's C
// library has only the fine one, and leaves `now` unset for the other.
long long now_ns() {
    timespec now;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void put_string(const char* text) { host_write(text, std::strlen(text)); }

void put_utf8(uint16_t u) {
    char bytes[UTF8_MAX_BYTES];
    host_write(bytes, utf8_encode(u, bytes));
}

// A character 128-255 of the teletype text, passed on as UTF-8.
void put_text_char(int c) {
    char bytes[UTF8_MAX_BYTES];
    host_write(bytes, utf8_of_pc_code(c, bytes));
}

void move_to(int row, int column) {
    if (row == at_row && column == at_column) return;
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d;%dH", row + 1, column + 1);
    put_string(text);
    at_row = row;
    at_column = column;
}

// One colour's part of a colour-setting sequence: base 30 (foreground) or 40
// (background).
int append_color(char* out, size_t room, int color, int base) {
    if (truecolor) {
        const Rgb& c = CGA_COLORS[color];
        return std::snprintf(out, room, ";%d;2;%d;%d;%d", base + 8, c.r, c.g, c.b);
    }
    int bright = color & CGA_INTENSE ? 60 : 0;
    return std::snprintf(out, room, ";%d", base + bright + ANSI_OF_CGA[color & 7]);
}

void set_colors(int foreground, int background, bool blink) {
    int colors = foreground | background << 4 | (blink ? 1 << 8 : 0);
    if (colors == current_colors) return;
    current_colors = colors;
    char text[64] = "\x1b[0";
    size_t n = std::strlen(text);
    n += append_color(text + n, sizeof text - n, foreground, 30);
    n += append_color(text + n, sizeof text - n, background, 40);
    std::snprintf(text + n, sizeof text - n, "%sm", blink ? ";5" : "");
    put_string(text);
}

void draw_cell(int row, int column, CellKey key, uint16_t glyph, int foreground, int background, bool blink) {
    if (shown[row][column] == key) return;
    shown[row][column] = key;
    move_to(row, column);
    set_colors(foreground, background, blink);
    put_utf8(glyph);
    at_column++;
}

// ---- Text modes -----------------------------------------------------------

// The first of the screen's `total` rows (or columns) to show when the
// terminal has room for `visible`: the cursor's stays in view.
int view_start(int cursor, int visible, int total) {
    if (visible >= total || cursor >= total || cursor < visible) return 0;
    return cursor - visible + 1;
}

void draw_text(const VideoState& state, int rows, int columns) {
    int cell_width = SCREEN_COLUMNS / state.columns;
    int cursor_column = state.cursor_column * cell_width;
    bool cursor_on_screen = state.cursor_row < SCREEN_ROWS && state.cursor_column < state.columns;
    int top = cursor_on_screen ? view_start(state.cursor_row, rows, SCREEN_ROWS) : 0;
    int left = cursor_on_screen ? view_start(cursor_column, columns, SCREEN_COLUMNS) : 0;
    for (int row = 0; row < rows && top + row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < columns && left + column < SCREEN_COLUMNS; ++column) {
            TextCell cell = text_cell_at(state, top + row, (left + column) / cell_width);
            bool glyph_part = (left + column) % cell_width == 0;
            CellKey key = static_cast<CellKey>(cell.ch | cell.attribute << 8 | (glyph_part ? 0 : 1 << 16));
            draw_cell(row, column, key, glyph_part ? cp437_unicode[cell.ch] : SPACE,
                      attribute_foreground(cell.attribute), attribute_background(cell.attribute),
                      cell.attribute & ATTRIBUTE_BLINK);
        }
    }
    if (cursor_on_screen && state.cursor_row - top < rows && cursor_column - left < columns) {
        move_to(state.cursor_row - top, cursor_column - left);
        put_string(SHOW_CURSOR);
    }
}

// ---- Graphics modes -------------------------------------------------------

// The pixel value a block of pixels is shown with: the commonest one other
// than the background, so that thin lines survive the scaling down, or the
// background when there is none.
uint8_t block_value(const VideoState& state, int line_from, int line_to, int x_from, int x_to) {
    int count[4] = {0, 0, 0, 0};
    for (int line = line_from; line < line_to; ++line)
        for (int x = x_from; x < x_to; ++x) count[graphics_pixel(state, line, x)]++;
    uint8_t best = 0;
    int best_count = 0;
    for (uint8_t v = 1; v < 4; ++v) {
        if (count[v] > best_count) {
            best = v;
            best_count = count[v];
        }
    }
    return best;
}

// A cell of a graphics screen: the colours of its upper and lower half.
CellKey graphics_cell_key(int top, int bottom) { return static_cast<CellKey>(top | bottom << 8 | 1 << 17); }

void draw_graphics(const VideoState& state, int rows, int columns) {
    int width = graphics_width(state);
    int cell_columns = columns < width ? columns : width;
    int cell_rows = rows < MAX_CELL_ROWS ? rows : MAX_CELL_ROWS;
    int halves = cell_rows * 2;
    GraphicsPalette palette = graphics_palette(state);
    for (int row = 0; row < cell_rows; ++row) {
        int top_from = 2 * row * CGA_GRAPHICS_LINES / halves;
        int middle = (2 * row + 1) * CGA_GRAPHICS_LINES / halves;
        int bottom_to = (2 * row + 2) * CGA_GRAPHICS_LINES / halves;
        for (int column = 0; column < cell_columns; ++column) {
            int x_from = column * width / cell_columns;
            int x_to = (column + 1) * width / cell_columns;
            int top = palette.color[block_value(state, top_from, middle, x_from, x_to)];
            int bottom = palette.color[block_value(state, middle, bottom_to, x_from, x_to)];
            draw_cell(row, column, graphics_cell_key(top, bottom), top == bottom ? SPACE : UPPER_HALF_BLOCK,
                      top, bottom, false);
        }
    }
}

// ---- Updates --------------------------------------------------------------

// The terminal's cells, and its text area in pixels where it tells them
// (0 when not).
struct TerminalSize {
    int rows, columns;
    int pixel_width, pixel_height;
};

// The size the terminal's picture was drawn for.
TerminalSize shown_size{};

TerminalSize terminal_size() {
    winsize size{};
    if (ioctl(OUTPUT_FD, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        size = winsize{};
        size.ws_row = SCREEN_ROWS;
        size.ws_col = SCREEN_COLUMNS;
    }
    return {size.ws_row < MAX_CELL_ROWS ? size.ws_row : MAX_CELL_ROWS,
            size.ws_col < MAX_CELL_COLUMNS ? size.ws_col : MAX_CELL_COLUMNS, size.ws_xpixel, size.ws_ypixel};
}

// ---- Graphics modes as pixels ---------------------------------------------

// The adapter memory and colour select of the last sixel image, so an
// unchanged picture is not sent again.
uint8_t imaged_memory[CGA_MEMORY_SIZE];
uint8_t imaged_color_select;
bool image_shown = false;

bool sixels_wanted(const VideoState& state, const TerminalSize& size) {
    return state.graphics && host_terminal_has_sixel() && size.pixel_width > 0 && size.pixel_height > 0;
}

// Every cell in the screen's background colour, so that the margins the
// monitor's shape leaves around the image look like the monitor's border.
// True when a cell was written, which may have drawn over the image.
bool fill_cells_with(int color, const TerminalSize& size) {
    CellKey key = graphics_cell_key(color, color);
    bool written = false;
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            written = written || shown[row][column] != key;
            draw_cell(row, column, key, SPACE, color, color, false);
        }
    }
    return written;
}

// The picture at the top left, as large as the terminal's cells allow with
// the 4:3 shape of the PC's monitor, and never into the last row, where the
// image would scroll the screen. The terminal's size in pixels may count a
// border around its cells (xterm's does), so the room is measured in whole
// cells.
void draw_graphics_as_sixels(const VideoState& state, const TerminalSize& size) {
    if (fill_cells_with(graphics_palette(state).color[0], size)) image_shown = false;
    if (image_shown && state.color_select == imaged_color_select &&
        std::memcmp(imaged_memory, cga_memory(), CGA_MEMORY_SIZE) == 0)
        return;
    int room_width = size.columns * (size.pixel_width / size.columns);
    int room_height = (size.rows - 1) * (size.pixel_height / size.rows);
    int width = room_width < SIXEL_MAX_WIDTH ? room_width : SIXEL_MAX_WIDTH;
    int height = width * MONITOR_HEIGHT / MONITOR_WIDTH;
    if (height > room_height) {
        height = room_height;
        width = height * MONITOR_WIDTH / MONITOR_HEIGHT;
    }
    if (width <= 0 || height <= 0) return;
    move_to(0, 0);
    write_sixel_screen(state, width, height);
    at_row = at_column = -1;
    std::memcpy(imaged_memory, cga_memory(), CGA_MEMORY_SIZE);
    imaged_color_select = state.color_select;
    image_shown = true;
}

void forget_shown() {
    for (auto& row : shown)
        for (CellKey& cell : row) cell = UNKNOWN_CELL;
    put_string(CLEAR_SCREEN);
    at_row = at_column = -1;
    current_colors = NO_COLORS;
    image_shown = false;
}

void write_frame() {
    if (redraw_wanted) {
        redraw_wanted = 0;
        if (!on_alternate_screen) {
            put_string(ENTER_SCREEN);
            on_alternate_screen = 1;
        }
        shown_drawing = -1;
    }
    VideoState state = video_state();
    TerminalSize size = terminal_size();
    bool sixels = sixels_wanted(state, size);
    int drawing = state.mode | (sixels ? DRAWN_AS_SIXELS : 0);
    if (drawing != shown_drawing || size.rows != shown_size.rows || size.columns != shown_size.columns ||
        size.pixel_width != shown_size.pixel_width || size.pixel_height != shown_size.pixel_height) {
        forget_shown();
        shown_drawing = drawing;
        shown_size = size;
    }
    put_string(HIDE_CURSOR);
    if (sixels)
        draw_graphics_as_sixels(state, size);
    else if (state.graphics)
        draw_graphics(state, size.rows, size.columns);
    else
        draw_text(state, size.rows, size.columns);
    host_flush();
}

void give_host_screen() {
    VideoState state = video_state();
    host_show_screen({state.adapter, state.mode, state.color_select, state.columns, state.cursor_row,
                      state.cursor_column});
}

}  // namespace

void renderer_start() {
    host_shown = host_shows_screen();
    active = host_output_is_tty();
    if (!active) return;
    const char* colorterm = std::getenv("COLORTERM");
    truecolor = colorterm != nullptr &&
                (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0);
    host_ask_device_attributes();
    redraw_wanted = 1;
}

void renderer_finish() {
    if (host_shown) give_host_screen();
    if (!active) return;
    renderer_refresh();
    active = false;
    renderer_leave_screen();
}

void renderer_console_char(int c) {
    if (!active) {
        if (c < 0x80 || !host_output_is_utf8())
            host_put(static_cast<char>(c));
        else
            put_text_char(c);
        if (host_shown) renderer_tick();
        return;
    }
    if (c == BELL) host_put(static_cast<char>(BELL));
    renderer_tick();
}

void renderer_refresh() {
    if (!active && !host_shown) return;
    last_refresh_ns = now_ns();
    if (host_shown)
        give_host_screen();
    else
        write_frame();
}

void renderer_tick() {
    if ((active || host_shown) && (redraw_wanted || now_ns() - last_refresh_ns >= REFRESH_INTERVAL_NS))
        renderer_refresh();
}

void renderer_leave_screen() {
    if (!on_alternate_screen) return;
    ssize_t ignored = write(OUTPUT_FD, LEAVE_SCREEN, sizeof LEAVE_SCREEN - 1);
    (void)ignored;
    on_alternate_screen = 0;
}

void renderer_return_screen() {
    if (active) redraw_wanted = 1;
}
