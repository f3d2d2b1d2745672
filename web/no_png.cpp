// The web build's screen image: there is no libpng for WebAssembly, and the
// page draws the picture from the adapter memory itself, so --screen-png
// reports that it cannot write the file.
#include "pc/png.h"

bool write_screen_png(const char*) { return false; }
