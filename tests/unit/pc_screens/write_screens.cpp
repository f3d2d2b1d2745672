// Draws the display tests' scenes and writes their screen images into the
// folder given (`make pc-screens` writes them here, after a change to a
// scene or to how quirnpc draws). Refused where CI is set: a check must
// never write what it compares with.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../pc_scenes.h"
#include "pc/png.h"

int main(int argc, char** argv) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && *ci != '\0') {
        std::fputs("write_screens: CI is set; the saved pictures are written only by hand\n", stderr);
        return EXIT_FAILURE;
    }
    if (argc != 2) {
        std::fputs("usage: write_screens FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    for (int i = 0; i < PC_SCENE_COUNT; ++i) {
        reset_pc_display();
        PC_SCENES[i].draw();
        std::string path = std::string(argv[1]) + "/" + PC_SCENES[i].picture;
        if (!write_screen_png(path.c_str())) {
            std::fprintf(stderr, "write_screens: cannot write %s\n", path.c_str());
            return EXIT_FAILURE;
        }
        std::printf("%s\n", path.c_str());
    }
    return EXIT_SUCCESS;
}
