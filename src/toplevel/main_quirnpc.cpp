// quirnpc's entry: the shared start-up with the PC BIOS device.
#include "pc/device.h"
#include "toplevel/toplevel.h"

int main(int argc, char** argv) { return quirn_main(argc, argv, &pc_device); }
