// Program entry: the shared start-up with this build's device layer.
#include "toplevel/toplevel.h"

int main(int argc, char** argv) { return quirn_main(argc, argv); }
