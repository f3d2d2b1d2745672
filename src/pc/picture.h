// The picture of the emulated CGA monitor, 640x400 pixels of the sixteen
// colours: the CGA's 200 scan lines each shown twice, text cells in the 8x8
// character set (40-column modes at double width), graphics pixel for pixel
// in the palette of the mode. The screen image (pc/png.h) and the
// web page's canvas are both made of these lines; the cursor, which
// blinks, is not part of the picture.
#pragma once

#include <cstdint>

#include "pc/video.h"

constexpr int PICTURE_WIDTH = 640;
constexpr int PICTURE_HEIGHT = 400;
// Picture lines per scan line.
constexpr int PICTURE_LINE_REPEAT = PICTURE_HEIGHT / CGA_GRAPHICS_LINES;

// The colour numbers (0-15) of the PICTURE_WIDTH pixels of scan line
// `line` (0-199, 0 at the top) of the screen that `state` describes.
void compose_picture_line(const VideoState& state, int line, uint8_t* out);
