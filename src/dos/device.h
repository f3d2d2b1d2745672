// quirn's device: the DOS direct console over the host terminal.
#pragma once

#include "console/device.h"

extern const Device dos_device;
