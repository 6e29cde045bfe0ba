// DOS paths map into their drive's host folder and never out of it, whatever the text: "..",
// separators of both kinds, drive letters, case variants and bytes of any kind.
#include "fuzz/fuzzsupport.h"
#include "platform/dosfs.h"
#include "platform/failure.h"

#include <algorithm>
#include <unistd.h>

namespace {
using fuzzsupport::check;
namespace fs = platform::fs;

// No component of a path (parted by any of seps) is "." or "..".
bool noDots(std::string_view path, std::string_view seps) {
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find_first_of(seps, i);
        if (j == std::string_view::npos) j = path.size();
        const std::string_view part = path.substr(i, j - i);
        if (part == "." || part == "..") return false;
        i = j + 1;
    }
    return true;
}

bool inside(const std::string& host, const std::string& root) {
    return host == root || (host.starts_with(root) && host[root.size()] == '/');
}

void mapped(std::string_view path, std::string_view input) {
    const std::string full = fs::fullPath(path);
    check(full.size() >= 3 && full[1] == ':' && full[2] == '\\', "a full path starts with its drive and root",
          input);
    check(full.find('/') == std::string::npos && noDots(full.substr(3), "\\") &&
              (full.size() == 3 || (full.back() != '\\' && full.find("\\\\") == std::string::npos)),
          "a full path holds only named folders", input);
    std::string host;
    try {
        host = fs::toHost(path);
    } catch (const platform::Failure&) {
        const auto drives = fs::drives();
        check(std::find(drives.begin(), drives.end(), full[0]) == drives.end(), "mapped drives always map",
              input);
        return;
    }
    const std::string root = fs::hostRoot(full[0]);
    check(inside(host, root), "a path never leaves its drive's host folder", input);
    check(noDots(std::string_view(host).substr(root.size()), "/"), "a host path holds no dot folders", input);
    check(fs::toHost(full) == host, "a path and its full path map alike", input);
}
} // namespace

// The input: a folder to make current, a line end, then the path to map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        const std::string& s = fuzzsupport::scratch();
        for (const char* f : {"c/Games/Pac Man/PACMAN.EXE", "c/games/lower.txt", "c/Roms/my game.zip",
                              "c-outside/secret", "d/Sub/File.txt", "dd/other"})
            fuzzsupport::put(f, "x");
        (void)s;
        return true;
    }();
    (void)ready;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view folder = cut == std::string_view::npos ? std::string_view() : input.substr(0, cut);
    const std::string_view path = cut == std::string_view::npos ? input : input.substr(cut + 1);
    // Each input starts from the same place: drive C:'s root, current on every drive.
    const fuzzsupport::InFolder here(fuzzsupport::scratch() + "/c");
    fs::setDriveMap({{'C', fuzzsupport::scratch() + "/c"},
                     {'D', fuzzsupport::scratch() + "/d"},
                     {'E', fuzzsupport::scratch() + "/d/Sub"}});
    try {
        if (!folder.empty()) fs::chDir(folder);
    } catch (const platform::Failure&) {
    }
    mapped(folder, input);
    mapped(path, input);
    return 0;
}
