// The emulated PC display of quirnpc: pixels, lines and circles in the CGA
// graphics modes, the screen-editing operations on the text screen, the
// console's characters, and the screen image compared with saved pictures
// (`make pc-screens` writes them anew); the manual's picture kept in doc/
// compared with the one the build draws.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/memory_map.h"
#include "pc/device.h"
#include "pc/font.h"
#include "pc/graphics.h"
#include "pc/png.h"
#include "pc/screen.h"
#include "pc/video.h"
#include "pc_scenes.h"

// A scene in a failure's report: its picture's name.
void PrintTo(const PcScene& scene, std::ostream* out) { *out << scene.picture; }

namespace {

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

class PcDisplay : public ::testing::Test {
protected:
    void SetUp() override { reset_pc_display(); }
};

// The two pointers form an iterator range, so this is a full copy of the adapter memory, taken to
// show later that a call changed nothing.
std::vector<uint8_t> adapter_copy() { return {cga_memory(), cga_memory() + CGA_MEMORY_SIZE}; }

// The lit pixels of the 640-pixel mode, in graphics coordinates (y upward).
Pixels lit_pixels() {
    Pixels lit;
    for (int line = 0; line < CGA_GRAPHICS_LINES; ++line) {
        const uint8_t* row = cga_memory() + (line % 2) * 0x2000 + (line / 2) * 80;
        for (int x = 0; x < 640; ++x)
            if (row[x / 8] & (0x80 >> (x % 8))) lit.insert({x, 199 - line});
    }
    return lit;
}

// ---- Pixels ---------------------------------------------------------------

TEST_F(PcDisplay, PointsChangeNothingBeforeAGraphicsMode) {
    std::vector<uint8_t> before = adapter_copy();
    plot_pixel(10, 10);
    draw_line(0, 0, 100, 50);
    draw_circle(100, 100, 20);
    EXPECT_EQ(adapter_copy(), before);
}

TEST_F(PcDisplay, FourColorPixelsLandInTheirBytes) {
    select_mode(MODE_GRAPHICS_320);
    plot_pixel(0, 0);  // bottom left: the high bits of the last even row
    // A pixel takes two bits here, four pixels to a byte. Colour 1 in the leftmost pair is 01
    // 000000, or 40h.
    EXPECT_EQ(cga_memory()[0x3EF0], 0x40);
    select_colors(3, 0, 0);
    plot_pixel(319, 199);  // top right: the low bits of the first row
    // 319 / 4 is 79 = 4Fh, and 319 is the last pixel in that byte, so colour 3 fills the two low
    // bits.
    EXPECT_EQ(cga_memory()[0x4F], 0x03);
    select_colors('R', 1, 0);  // R is colour 2
    plot_pixel(1, 0);
    EXPECT_EQ(cga_memory()[0x3EF0], 0x60);
    // Plotting replaces both bits of a pixel. The old 01 becomes 10, giving 80h + 20h = A0h;
    // merely or-ing the colour in would leave E0h.
    plot_pixel(0, 0);
    EXPECT_EQ(cga_memory()[0x3EF0], 0xA0);

    // One step past each of the four edges is dropped, not wrapped into a neighbouring line.
    std::vector<uint8_t> before = adapter_copy();
    plot_pixel(320, 0);
    plot_pixel(0, 200);
    plot_pixel(-1, 0);
    plot_pixel(0, -1);
    EXPECT_EQ(adapter_copy(), before);
}

TEST_F(PcDisplay, TwoColorPixelsSetOrClearOneBit) {
    select_mode(MODE_GRAPHICS_640);
    plot_pixel(639, 199);
    plot_pixel(8, 0);
    // One bit per pixel: 639 / 8 is byte 4Fh, bit 0, while x = 8 is the high bit of the second
    // byte in its row.
    EXPECT_EQ(cga_memory()[0x4F], 0x01);
    EXPECT_EQ(cga_memory()[0x3EF1], 0x80);
    select_colors(0, 0, 0);
    plot_pixel(639, 199);
    EXPECT_EQ(cga_memory()[0x4F], 0x00);
    select_colors('w', 0, 0);
    plot_pixel(640, 0);
    EXPECT_EQ(lit_pixels(), (Pixels{{8, 0}}));
}

TEST_F(PcDisplay, TextModeKeepsTheLastPixelWriter) {
    select_mode(MODE_GRAPHICS_320);
    select_mode('l');
    EXPECT_FALSE(video_state().graphics);
    // Offset 3EF0h is far beyond the 4000 bytes of the text page, so the expected value also needs
    // the mode set to have put blanks there. The pixel replaces the top two bits of 20h with 01.
    plot_pixel(0, 0);
    EXPECT_EQ(cga_memory()[0x3EF0], 0x60);  // the pixel's 40h over the blank's 20h
}

TEST_F(PcDisplay, ModeLettersAndUnknownModes) {
    select_mode('H');
    EXPECT_EQ(video_state().mode, MODE_GRAPHICS_640);
    EXPECT_EQ(graphics.max_x, 639);
    EXPECT_EQ(graphics.aspect_num, 4);
    // A number that is no known mode is ignored, and the 640-pixel mode stays in force.
    select_mode(7);
    EXPECT_EQ(video_state().mode, MODE_GRAPHICS_640);
    select_mode('m');
    EXPECT_EQ(video_state().mode, MODE_GRAPHICS_320);
    EXPECT_EQ(graphics.aspect_den, 5);
}

// ---- Lines ----------------------------------------------------------------

TEST_F(PcDisplay, BresenhamLines) {
    // Setting the mode again empties the screen, which is why it comes before each line: the sets
    // below are compared whole, and pixels from an earlier line would break them.
    select_mode(MODE_GRAPHICS_640);
    draw_line(0, 0, 5, 0);
    EXPECT_EQ(lit_pixels(), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));

    select_mode(MODE_GRAPHICS_640);
    // With a slope of 2/5 the heights at x = 1 to 4 are 0.4, 0.8, 1.2 and 1.6, which round to 0,
    // 1, 1 and 2.
    draw_line(5, 2, 0, 0);  // the same line either way round, far end left out
    EXPECT_EQ(lit_pixels(), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));

    select_mode(MODE_GRAPHICS_640);
    // A steep line steps along y instead: x is y / 5 rounded, so it turns to 1 at y = 3 and to 2
    // at y = 8. The end (2, 10) is left out, whereas level and upright lines light both ends.
    draw_line(0, 0, 2, 10);
    EXPECT_EQ(lit_pixels(),
              (Pixels{{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 8}, {2, 9}}));

    select_mode(MODE_GRAPHICS_640);
    draw_line(3, 7, 3, 4);
    EXPECT_EQ(lit_pixels(), (Pixels{{3, 4}, {3, 5}, {3, 6}, {3, 7}}));
}

TEST_F(PcDisplay, LinesOffTheLeftEdgeKeepTheirShape) {
    select_mode(MODE_GRAPHICS_640);
    draw_line(-10, 0, 10, 20);
    Pixels lit = lit_pixels();
    // The points with x from 0 to 9 are on the screen; x = 10 is the omitted far end. They must
    // lie where the full line from x = -10 would put them, not on a line started afresh at the
    // edge.
    EXPECT_EQ(lit.size(), 10u);
    for (const Pixel& p : lit) EXPECT_EQ(p.second, p.first + 10);
}

// ---- Circles --------------------------------------------------------------

// What joining the first-quadrant vertices (and their mirror images) draws.
Pixels polygon_pixels(int cx, int cy, const std::vector<Pixel>& vertices) {
    select_mode(MODE_GRAPHICS_640);
    // Starting with previous equal to the first vertex makes the first round draw lines of no
    // length at that vertex and its mirror images.
    Pixel previous = vertices.front();
    for (const Pixel& v : vertices) {
        // Each step joins the last vertex to the next in all four quadrants. The vertices run from
        // the horizontal axis to one past the vertical one, at x = -1, so the mirrored halves
        // overlap at top and bottom.
        draw_line(cx + previous.first, cy - previous.second, cx + v.first, cy - v.second);
        draw_line(cx - previous.first, cy - previous.second, cx - v.first, cy - v.second);
        draw_line(cx - previous.first, cy + previous.second, cx - v.first, cy + v.second);
        draw_line(cx + previous.first, cy + previous.second, cx + v.first, cy + v.second);
        previous = v;
    }
    return lit_pixels();
}

Pixels circle_pixels(int cx, int cy, int r, uint16_t num, uint16_t den) {
    select_mode(MODE_GRAPHICS_640);
    // The aspect terms must be set after select_mode, which installs the mode's own.
    graphics.aspect_num = num;
    graphics.aspect_den = den;
    draw_circle(cx, cy, static_cast<uint16_t>(r));
    return lit_pixels();
}

TEST_F(PcDisplay, CircleVerticesFollowTheAspectRatio) {
    // The vertices stay close to x * x + (num / den) * y * y = r * r. With 6/5 and radius 10, (5,
    // 8) gives 25 + 76.8 = 101.8, and the figure tops out at y = 9. With 1/1 below it reaches 10.
    Pixels tall = polygon_pixels(100, 100,
                                 {{10, 0},
                                  {10, 1},
                                  {10, 2},
                                  {9, 3},
                                  {9, 4},
                                  {8, 5},
                                  {7, 6},
                                  {6, 7},
                                  {5, 8},
                                  {4, 8},
                                  {3, 8},
                                  {2, 9},
                                  {1, 9},
                                  {0, 9},
                                  {-1, 9}});
    EXPECT_EQ(circle_pixels(100, 100, 10, 6, 5), tall);
    Pixels round = polygon_pixels(100, 100,
                                  {{10, 0},
                                   {10, 1},
                                   {10, 2},
                                   {9, 3},
                                   {9, 4},
                                   {8, 5},
                                   {8, 6},
                                   {7, 7},
                                   {6, 8},
                                   {5, 9},
                                   {4, 9},
                                   {3, 9},
                                   {2, 10},
                                   {1, 10},
                                   {0, 10},
                                   {-1, 10}});
    EXPECT_EQ(circle_pixels(100, 100, 10, 1, 1), round);
    EXPECT_EQ(circle_pixels(100, 100, 0, 6, 5), (Pixels{{100, 100}}));
}

// circle_pixels converts the radius to uint16_t, so -10 arrives as 65526.
TEST_F(PcDisplay, CirclesWithBadTermsStayBoundedAndOnTheAdapter) {
    // A negative radius is a huge one: all of it lies off the screen.
    EXPECT_TRUE(circle_pixels(320, 100, -10, 6, 5).empty());
    // Zero and extreme aspect terms still give a closed figure near the centre.
    for (auto [num, den] : std::vector<Pixel>{{0, 0}, {0, 5}, {7, 0}, {65535, 1}, {1, 65535}}) {
        Pixels lit = circle_pixels(320, 100, 30, static_cast<uint16_t>(num), static_cast<uint16_t>(den));
        EXPECT_FALSE(lit.empty());
        // The bound is the radius of 30 and one pixel of slack. Height is left unchecked because
        // an extreme aspect can stretch the figure far up and down.
        for (const Pixel& p : lit) EXPECT_LE(std::abs(p.first - 320), 31) << num << "/" << den;
    }
    // Near the left edge the figure does not spill across the screen.
    for (const Pixel& p : circle_pixels(2, 100, 10, 4, 1)) EXPECT_LE(p.first, 12);
}

// ---- Text screen ----------------------------------------------------------

void fill_screen(uint8_t ch, uint8_t attribute) {
    // Cells are written straight into adapter memory, character byte first and attribute second,
    // so neither the cursor nor the text attribute is involved.
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLUMNS; ++i) {
        cga_memory()[2 * i] = ch;
        cga_memory()[2 * i + 1] = attribute;
    }
}

uint16_t cell(int row, int column) {
    const uint8_t* p = cga_memory() + 2 * (row * SCREEN_COLUMNS + column);
    // The attribute is the high byte: 'X' in attribute 1Eh reads as 1E58h. Row and column are not
    // checked and must be on the screen.
    return static_cast<uint16_t>(p[1] << 8 | p[0]);
}

int count_cells(uint16_t value) {
    int n = 0;
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLUMNS; ++i)
        n += cell(i / SCREEN_COLUMNS, i % SCREEN_COLUMNS) == value;
    return n;
}

void expect_cursor(int row, int column) {
    CursorPosition at = get_cursor();
    EXPECT_EQ(at.row, row);
    EXPECT_EQ(at.column, column);
}

// A blank is a space, 20h, under the attribute in force when it was written: 07h for normal, 70h
// for inverse.
constexpr uint16_t BLANK_NORMAL = 0x0720;
constexpr uint16_t BLANK_INVERSE = 0x7020;

TEST_F(PcDisplay, SetCursorStaysOnTheScreen) {
    // Each coordinate is clamped by itself, high values to row 24 and column 79 and negative ones
    // to 0.
    set_cursor(30, 100);
    expect_cursor(24, 79);
    set_cursor(-3, -1);
    expect_cursor(0, 0);
    set_cursor(7, 79);
    expect_cursor(7, 79);
}

TEST_F(PcDisplay, ClearingWritesBlanksFromTheCursor) {
    fill_screen('X', 0x1E);
    set_cursor(5, 10);
    clear_to_end_of_line();
    // Columns 10 to 79 of the row make 70 blanks; the cell just left of the cursor must survive.
    EXPECT_EQ(count_cells(BLANK_NORMAL), 70);
    EXPECT_EQ(cell(5, 9), 0x1E58);
    EXPECT_EQ(cell(5, 79), BLANK_NORMAL);
    expect_cursor(5, 10);

    fill_screen('X', 0x1E);
    clear_to_end_of_screen();
    // The 70 cells left in row 5 and the 19 full rows below it make 70 + 19 * 80 = 1590.
    EXPECT_EQ(count_cells(BLANK_NORMAL), 1590);
    EXPECT_EQ(cell(24, 79), BLANK_NORMAL);
    expect_cursor(5, 10);

    text_attribute = ATTRIBUTE_INVERSE;
    clear_screen();
    EXPECT_EQ(count_cells(BLANK_INVERSE), 2000);
    expect_cursor(0, 0);
}

// Row 3 holds 'A'..., each cell with its own attribute.
void fill_row_3() {
    // Characters repeat after 64 columns but the attributes 1 to 80 do not, so a cell that moved
    // without its attribute, or came from the wrong column, is noticed. No character here is a
    // space, so blanks stand out too.
    for (int c = 0; c < SCREEN_COLUMNS; ++c) {
        cga_memory()[2 * (3 * SCREEN_COLUMNS + c)] = static_cast<uint8_t>('0' + c % 64);
        cga_memory()[2 * (3 * SCREEN_COLUMNS + c) + 1] = static_cast<uint8_t>(c + 1);
    }
}

// This must use the same formula as fill_row_3, since the tests take it as the row's contents
// before the edit.
uint16_t row_3_original(int c) { return static_cast<uint16_t>((c + 1) << 8 | ('0' + c % 64)); }

TEST_F(PcDisplay, InsertAndDeleteCharKeepEachCellsAttribute) {
    fill_row_3();
    text_attribute = ATTRIBUTE_INVERSE;
    set_cursor(3, 5);
    // Cells from the cursor on move one to the right, the one in column 79 is lost, and the gap
    // takes the current text attribute.
    insert_char();
    expect_cursor(3, 5);
    EXPECT_EQ(cell(3, 4), row_3_original(4));
    EXPECT_EQ(cell(3, 5), BLANK_INVERSE);
    for (int c = 6; c < SCREEN_COLUMNS; ++c) EXPECT_EQ(cell(3, c), row_3_original(c - 1));

    fill_row_3();
    delete_char();
    expect_cursor(3, 5);
    for (int c = 5; c < SCREEN_COLUMNS - 1; ++c) EXPECT_EQ(cell(3, c), row_3_original(c + 1));
    EXPECT_EQ(cell(3, 79), BLANK_INVERSE);

    fill_row_3();
    // In the last column there is nothing to shift, so deleting and inserting both come down to
    // blanking that one cell.
    set_cursor(3, 79);
    delete_char();
    EXPECT_EQ(cell(3, 78), row_3_original(78));
    EXPECT_EQ(cell(3, 79), BLANK_INVERSE);
    fill_row_3();
    insert_char();
    EXPECT_EQ(cell(3, 78), row_3_original(78));
    EXPECT_EQ(cell(3, 79), BLANK_INVERSE);
    expect_cursor(3, 79);
}

// Every row r holds the character 'A' + r.
void fill_rows() {
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLUMNS; ++i) {
        cga_memory()[2 * i] = static_cast<uint8_t>('A' + i / SCREEN_COLUMNS);
        // Attribute 0Fh differs from the blanks' 07h, so a blank can only come from the call under
        // test.
        cga_memory()[2 * i + 1] = 0x0F;
    }
}

uint16_t row_cell(int r) { return static_cast<uint16_t>(0x0F00 | ('A' + r)); }

TEST_F(PcDisplay, InsertAndDeleteLineScrollBelowTheCursor) {
    fill_rows();
    set_cursor(5, 30);
    // Rows 5 to 23 move down one, row 24 drops off, and the cursor goes to column 0 of the new
    // blank row.
    insert_line();
    expect_cursor(5, 0);
    EXPECT_EQ(cell(4, 0), row_cell(4));
    EXPECT_EQ(cell(5, 40), BLANK_NORMAL);
    EXPECT_EQ(cell(6, 79), row_cell(5));
    EXPECT_EQ(cell(24, 0), row_cell(23));

    fill_rows();
    set_cursor(5, 30);
    delete_line();
    expect_cursor(5, 0);
    EXPECT_EQ(cell(5, 0), row_cell(6));
    EXPECT_EQ(cell(23, 0), row_cell(24));
    EXPECT_EQ(cell(24, 79), BLANK_NORMAL);

    fill_rows();
    // On the bottom row no other row moves; exactly 80 blanks show that just this row was cleared.
    set_cursor(24, 12);
    insert_line();
    expect_cursor(24, 0);
    EXPECT_EQ(cell(23, 0), row_cell(23));
    EXPECT_EQ(count_cells(BLANK_NORMAL), 80);
}

TEST_F(PcDisplay, ConsoleCharactersUseTheTextAttributeAndScroll) {
    text_attribute = ATTRIBUTE_INVERSE;
    set_cursor(24, 78);
    pc_device.write_console_char('a');
    pc_device.write_console_char('b');  // fills row 24, the cursor wraps and the screen scrolls
    EXPECT_EQ(cell(23, 78), 0x7000 | 'a');
    EXPECT_EQ(cell(23, 79), 0x7000 | 'b');
    expect_cursor(24, 0);
    pc_device.write_console_char('\n');  // a newline is a carriage return and a line feed
    expect_cursor(24, 0);
    EXPECT_EQ(cell(22, 79), 0x7000 | 'b');
    pc_device.write_console_char('c');
    pc_device.write_console_char(8);
    expect_cursor(24, 0);
    EXPECT_EQ(cell(24, 0), 0x7000 | 'c');
}

TEST_F(PcDisplay, GraphicsModesDrawAndReadCharacters) {
    select_mode(MODE_GRAPHICS_640);
    set_cursor(0, 1);
    pc_device.write_console_char('A');
    for (int line = 0; line < 8; ++line)
        EXPECT_EQ(cga_memory()[(line % 2) * 0x2000 + (line / 2) * 80 + 1],
                  pc_font[static_cast<uint8_t>('A')][line]);
    set_cursor(0, 0);
    delete_char();  // moves the A left, recognising its glyph
    for (int line = 0; line < 8; ++line)
        EXPECT_EQ(cga_memory()[(line % 2) * 0x2000 + (line / 2) * 80],
                  pc_font[static_cast<uint8_t>('A')][line]);
    expect_cursor(0, 0);
}

// The emulated memory but the adapter's and the cursor's bytes.
std::vector<uint8_t> memory_outside_the_adapter() {
    std::vector<uint8_t> memory(real_memory, real_memory + REAL_MEMORY_SIZE);
    uint8_t* adapter = memory.data() + (cga_memory() - real_memory);
    std::fill(adapter, adapter + CGA_MEMORY_SIZE, 0);
    uint8_t* cursor = memory.data() + (real_address(0x40, 0x50) - real_memory);
    cursor[0] = cursor[1] = 0;
    return memory;
}

TEST_F(PcDisplay, BiosDataAreaFollowsTheDisplay) {
    select_mode(MODE_GRAPHICS_320);
    set_cursor(4, 9);
    EXPECT_EQ(*real_address(0x40, 0x49), MODE_GRAPHICS_320);
    EXPECT_EQ(*real_address(0x40, 0x50), 9);
    EXPECT_EQ(*real_address(0x40, 0x51), 4);
    *real_address(0x40, 0x49) = 0xFF;  // a poked mode acts as 80-column text
    EXPECT_FALSE(video_state().graphics);
    // A cursor poked far off the screen: the character lands in the adapter
    // memory (its cells wrap around it), nothing else of the machine's
    // memory changes but the cursor, which comes back to the last row.
    *real_address(0x40, 0x51) = 200;
    std::vector<uint8_t> before = memory_outside_the_adapter();
    pc_device.write_console_char('x');
    expect_cursor(24, 10);
    EXPECT_EQ(std::count(cga_memory(), cga_memory() + CGA_MEMORY_SIZE, 'x'), 1);
    clear_to_end_of_screen();
    expect_cursor(24, 10);
    for (int column = 10; column < SCREEN_COLUMNS; ++column) EXPECT_EQ(cell(24, column), BLANK_NORMAL);
    EXPECT_TRUE(memory_outside_the_adapter() == before);
}

// ---- Screen images --------------------------------------------------------

std::string screens_folder() {
    // The pictures sit beside this source file, so the path the compiler was given must contain a
    // '/' and, if relative, hold from the working directory of the run.
    std::string source = __FILE__;
    return source.substr(0, source.rfind('/')) + "/pc_screens/";
}

// Either failure gives an empty vector and leaves width and height as the caller set them.
std::vector<uint8_t> read_png_pixels(const std::string& path, unsigned* width, unsigned* height) {
    png_image image;
    // libpng's simplified interface needs the structure zeroed and its version set before reading
    // begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Opening the file fills in its own format, so the wanted one is set afterwards and before
    // PNG_IMAGE_SIZE, which depends on it. Pixels then come out as three bytes however the file
    // stores them.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    *width = image.width;
    *height = image.height;
    return pixels;
}

// The two pictures have the same size and pixels. Their pixels are
// compared, not their bytes, which another zlib may compress differently.
void expect_same_pixels(const std::string& got_path, const std::string& want_path) {
    unsigned width = 0, height = 0, want_width = 0, want_height = 0;
    std::vector<uint8_t> got = read_png_pixels(got_path, &width, &height);
    std::vector<uint8_t> want = read_png_pixels(want_path, &want_width, &want_height);
    ASSERT_FALSE(got.empty()) << "no picture " << got_path;
    ASSERT_FALSE(want.empty()) << "no picture " << want_path;
    EXPECT_EQ(width, want_width);
    EXPECT_EQ(height, want_height);
    EXPECT_TRUE(got == want) << got_path << " differs from " << want_path;
}

// Each scene's screen image, 640 x 400, shows the pixels of its saved picture.
class PcScreenImage : public ::testing::TestWithParam<PcScene> {
protected:
    void SetUp() override { reset_pc_display(); }
};

TEST_P(PcScreenImage, ShowsTheSavedPicture) {
    SCOPED_TRACE("make pc-screens writes the pictures anew");
    GetParam().draw();
    std::string written = ::testing::TempDir() + GetParam().picture;
    ASSERT_TRUE(write_screen_png(written.c_str()));
    unsigned width = 0, height = 0;
    read_png_pixels(written, &width, &height);
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 400u);
    expect_same_pixels(written, screens_folder() + GetParam().picture);
}

std::string scene_name(const ::testing::TestParamInfo<PcScene>& info) {
    std::string name = info.param.picture;
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Scenes, PcScreenImage, ::testing::ValuesIn(PC_SCENES, PC_SCENES + PC_SCENE_COUNT),
                         scene_name);

// The manual's picture as the build draws it from the manual's example, and
// the copy kept beside the manual in the repository so that it shows where
// the manual is read; `make manual-picture` puts a new drawing there.
TEST(ManualPicture, KeptCopyShowsWhatTheBuildDraws) {
    SCOPED_TRACE("make manual-picture puts the new drawing in doc/");
    expect_same_pixels(QUIRN_MANUAL_PICTURE_DRAWN, QUIRN_MANUAL_PICTURE_KEPT);
}

}  // namespace
