// Saving the emulated screen as a PNG image through libpng: the monitor's
// picture (pc/picture.h) as a 16-colour indexed image. The image is
// written to a temporary file in the target's folder and renamed over the
// target only once it is complete, so that a write that fails (a full disk)
// leaves the target as it was and no temporary behind.
#include "pc/png.h"

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/display.h"
#include "pc/picture.h"

namespace {

constexpr int PNG_BIT_DEPTH = 8;
// The temporary's name after the target's folder; mkstemp fills in the Xs.
constexpr char TEMPORARY_NAME[] = ".quirnpc-png-XXXXXX";
// A new file's permissions before the umask, as fopen gives them.
constexpr mode_t NEW_FILE_MODE = 0666;

void set_cga_palette(png_structp png, png_infop info) {
    png_color colors[CGA_COLOR_COUNT];
    for (int i = 0; i < CGA_COLOR_COUNT; ++i) colors[i] = {CGA_COLORS[i].r, CGA_COLORS[i].g, CGA_COLORS[i].b};
    png_set_PLTE(png, info, colors, CGA_COLOR_COUNT);
}

// libpng reports a failure by jumping back to the setjmp in write_image.
bool write_image(FILE* file, const VideoState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, PICTURE_WIDTH, PICTURE_HEIGHT, PNG_BIT_DEPTH, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    set_cga_palette(png, info);
    png_write_info(png, info);
    static png_byte row[PICTURE_WIDTH];
    for (int line = 0; line < CGA_GRAPHICS_LINES; ++line) {
        compose_picture_line(state, line, row);
        for (int i = 0; i < PICTURE_LINE_REPEAT; ++i) png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The temporary's name in `path`'s folder, in `name` (PATH_MAX bytes);
// false when it would be longer than a path can be.
bool temporary_beside(const char* path, char* name) {
    const char* slash = std::strrchr(path, '/');
    size_t folder = slash == nullptr ? 0 : static_cast<size_t>(slash - path) + 1;
    if (folder + sizeof TEMPORARY_NAME > PATH_MAX) return false;
    std::memcpy(name, path, folder);
    std::memcpy(name + folder, TEMPORARY_NAME, sizeof TEMPORARY_NAME);
    return true;
}

// mkstemp makes the file readable by its owner alone; a screen image gets
// the permissions any new file would.
bool give_new_file_mode(int fd) {
    mode_t mask = umask(0);
    umask(mask);
    return fchmod(fd, NEW_FILE_MODE & ~mask) == 0;
}

// The whole image into the open temporary, on the disk when it returns true.
// Closes the file either way.
bool write_temporary(int fd) {
    FILE* file = give_new_file_mode(fd) ? fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        close(fd);
        return false;
    }
    bool written = write_image(file, video_state()) && std::fflush(file) == 0 && fsync(fd) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool write_screen_png(const char* path) {
    char temporary[PATH_MAX];
    if (path[0] == '\0' || !temporary_beside(path, temporary)) return false;
    int fd = mkstemp(temporary);
    if (fd < 0) return false;
    if (write_temporary(fd) && std::rename(temporary, path) == 0) return true;
    unlink(temporary);
    return false;
}
