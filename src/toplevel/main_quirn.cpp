// quirn's entry: the shared start-up with the DOS console device.
#include "dos/device.h"
#include "toplevel/toplevel.h"

int main(int argc, char** argv) { return quirn_main(argc, argv, &dos_device); }
