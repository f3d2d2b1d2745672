// The emulated graphics screen as a sixel image, for terminals that show
// pixel graphics (they say so in their device attributes, as xterm -ti vt340
// does): every pixel of the CGA picture, so that lines and the text written
// in a graphics mode stay readable, where block characters would halve them.
#pragma once

#include "pc/video.h"

// The largest image drawn, in terminal pixels.
constexpr int SIXEL_MAX_WIDTH = 1920;
constexpr int SIXEL_MAX_HEIGHT = 1440;

// Writes the graphics screen of `state` at the terminal's cursor as one
// sixel image of width x height pixels (each at most the maximum), scaled
// from the CGA's pixels.
void write_sixel_screen(const VideoState& state, int width, int height);
