/*
 * Accepts a nonempty name holding no control character and none of the characters Windows forbids
 * in file names.
 */
#include "platform/dosfs.h"

namespace platform::fs {

bool windowsName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name)
        if ((unsigned char)c < 0x20 || std::string_view("\"\\/<>|?*:").find(c) != std::string_view::npos)
            return false;
    return true;
}

} // namespace platform::fs
