// The emulated screen saved as a PNG image, as a CGA monitor would show it.
#pragma once

// Writes the screen to a file: 640x400 pixels, every scan line shown twice;
// text through the 8x8 character set in the attributes' colours, graphics
// pixel for pixel in the current palette. False when the file cannot be
// written (an empty name cannot); the file is then left as it was.
bool write_screen_png(const char* path);
