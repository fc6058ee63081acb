#pragma once
// DOS names on the host, for the files unit: device names and the mapping of DOS paths
// (declared in files.h as hostPath).
#include <string>

#include "platform/dos/files.h"

namespace platform::dos {

// The device a name stands for (CON, NUL, PRN, LPT1-LPT3, AUX in any case, with or
// without a colon), or DeviceKind::FILE.
DeviceKind deviceNamed(const char* path);
// The host path of the file a DOS path names, a link followed to its file; the path as
// mapped when nothing of that name exists. False when it cannot be mapped.
bool realHostPath(const char* dosPath, std::string* out);
// The folder of a host path, "." for a bare name.
std::string hostFolderOf(const std::string& hostPath);

}  // namespace platform::dos
