// quirnpc's device: the PC BIOS keyboard over the host terminal, and console
// output through the BIOS video services of the emulated display.
#pragma once

#include "console/device.h"

extern const Device pc_device;
