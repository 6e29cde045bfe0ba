/*
 * Turns the errno from a failed open, folder listing or read into a classic run-time error kind
 * name. All three functions share one table of causes that read alike whatever was tried; the two
 * open functions treat ENOENT on their own, and each has its own name for anything else.
 */
#include "platform/hosterror.h"

#include "platform/hostfile.h"

#include <cerrno>

namespace platform {
namespace {

// The kinds that mean the same whatever was tried; null for the rest.
const char* sharedKind(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "permission denied";
    case ENOSPC:
    case EDQUOT:
        return "disk full";
    case EIO:
        return "device I/O error";
    case EMFILE:
    case ENFILE:
        return "too many files";
    case ENAMETOOLONG:
        return "bad file name or number";
    case ENOTDIR: // a file where the path needs a folder
        return "path not found";
    default:
        return nullptr;
    }
}

} // namespace

const char* openFileError(const std::string& host, int error) {
    if (error == ENOENT) {
        const std::size_t slash = host.rfind('/');
        // For "/a/b.txt" the folder is "/a", for "/b.txt" it is "/", and a bare "b.txt" is checked
        // in "." rather than in an empty path.
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : host.substr(0, slash);
        // A missing folder and a file standing where the folder should be both fail isHostFolder.
        return isHostFolder(folder) ? "file not found" : "path not found";
    }
    const char* kind = sharedKind(error);
    return kind ? kind : "path/file access error";
}

const char* openFolderError(int error) {
    if (error == ENOENT) return "path not found";
    const char* kind = sharedKind(error);
    return kind ? kind : "path/file access error";
}

const char* readError(int error) {
    const char* kind = sharedKind(error);
    return kind ? kind : "device I/O error";
}

} // namespace platform
