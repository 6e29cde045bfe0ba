#include "platform/dosfs.h"

namespace platform::fs {

bool windowsName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        if ((unsigned char)c < 0x20) return false;
        switch (c) {
        case '"':
        case '\\':
        case '/':
        case '<':
        case '>':
        case '|':
        case '?':
        case '*':
        case ':':
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace platform::fs
