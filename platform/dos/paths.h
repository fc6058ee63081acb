#pragma once
// DOS names on the host, for the files unit: device names and the mapping of DOS paths
// (declared in files.h as hostPath).
#include "platform/dos/files.h"

namespace dos {

// The device a name stands for (CON, NUL, PRN, LPT1-LPT3, AUX in any case, with or
// without a colon), or DeviceKind::FILE.
DeviceKind deviceNamed(const char* path);

}  // namespace dos
