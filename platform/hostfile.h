#pragma once
// Opening host files that must be ordinary files: a pipe, a device or a folder under the name
// a user or a .qlp file gave would block, read without end or mean something else. And telling a
// host folder by what it is.
#include <string>

namespace platform {

// Opens an ordinary file (flags as for open(2); O_CREAT creates one) and returns its
// descriptor, or -1 for anything else, at once: it never waits for a pipe's other end. On -1
// errno says why: the open's own error, or EISDIR for a folder and EINVAL for anything else that
// is no ordinary file.
int openOrdinaryFile(const std::string& host, int flags);

// Whether a host path names a folder (through a symbolic link too).
bool isHostFolder(const std::string& host);

} // namespace platform
