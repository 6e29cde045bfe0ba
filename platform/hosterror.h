#pragma once
// What the system's error number (errno) after a failed file operation means, as the error kinds
// a Failure names (the classic run-time error names), so that a skipped step is logged with its
// real cause.
#include <string>

namespace platform {

// After a file could not be opened. A name that isn't there is "file not found" while its folder
// is there, "path not found" when that is missing or is no folder.
const char* openFileError(const std::string& host, int error);
// After a folder could not be opened to be listed: a missing one is "path not found".
const char* openFolderError(int error);
// After a read from an open file failed.
const char* readError(int error);

} // namespace platform
