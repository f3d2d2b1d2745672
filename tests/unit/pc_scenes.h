// The scenes whose screen images the display's tests compare with the
// pictures kept in tests/unit/pc_screens/, which `make pc-screens` draws
// anew from the same scenes.
#pragma once

struct PcScene {
    const char* picture;  // its file in tests/unit/pc_screens/
    void (*draw)();
};

extern const PcScene PC_SCENES[];
extern const int PC_SCENE_COUNT;

// The display as quirnpc starts it: the 80-column text mode, the normal
// attribute, no graphics state.
void reset_pc_display();
