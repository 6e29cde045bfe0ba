// DOS paths map into their drive's host folder and never out of it, whatever the text: "..",
// separators of both kinds, drive letters, case variants and bytes of any kind. A path is refused
// only for a drive the map lacks or a name Windows can't hold, and the DOS path view (each call a
// lookup of its own) agrees with the command line's view (one lookup that lists folders and
// answers many paths from those listings).
#include "fuzz/fuzzsupport.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/pathlookup.h"
#include "platform/text.h"

#include <algorithm>
#include <unistd.h>

namespace {
using fuzzsupport::check;
namespace fs = platform::fs;

// The parts of a path between separators (any of seps).
std::vector<std::string_view> parts(std::string_view path, std::string_view seps) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find_first_of(seps, i);
        if (j == std::string_view::npos) j = path.size();
        out.push_back(path.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// No component of a path (parted by any of seps) is "." or "..".
bool noDots(std::string_view path, std::string_view seps) {
    const auto all = parts(path, seps);
    return std::none_of(all.begin(), all.end(), [](std::string_view p) { return p == "." || p == ".."; });
}

bool inside(const std::string& host, const std::string& root) {
    return host == root || (host.starts_with(root) && (root == "/" || host[root.size()] == '/'));
}

bool mappedDrive(char letter) {
    const auto drives = fs::drives();
    return std::find(drives.begin(), drives.end(), letter) != drives.end();
}

void mapped(std::string_view path, fs::PathLookup& lookup, std::string_view input) {
    const std::string full = fs::fullPath(path);
    check(full.size() >= 3 && full[1] == ':' && full[2] == '\\', "a full path starts with its drive and root",
          input);
    check(full.find('/') == std::string::npos && noDots(full.substr(3), "\\") &&
              (full.size() == 3 || (full.back() != '\\' && full.find("\\\\") == std::string::npos)),
          "a full path holds only named folders", input);
    const auto levels =
        full.size() == 3 ? std::vector<std::string_view>() : parts(std::string_view(full).substr(3), "\\");
    const bool drive = mappedDrive(full[0]);
    const bool windowsNames = std::all_of(levels.begin(), levels.end(), fs::windowsName);

    // The command line's view, from a lookup that has read the folders of earlier paths.
    const fs::PathLookup::Result r = lookup.resolve(path);
    check(r.drive == drive, "both views know the same drives", input);
    check(!drive || r.windowsNames == windowsNames, "both views refuse the same names", input);

    std::string host;
    try {
        host = fs::toHost(path);
    } catch (const platform::Failure&) {
        check(!drive || !windowsNames, "a path is refused only for its drive or a name Windows can't hold",
              input);
        check(!r.exists && fs::findFile(path).empty() && !fs::folderExists(path),
              "a refused path names nothing", input);
        if (drive)
            check(inside(r.host, fs::hostRoot(full[0])), "a refused path never leaves its drive's folder",
                  input);
        return;
    }
    check(drive && windowsNames, "a name Windows can't hold is refused", input);
    const std::string root = fs::hostRoot(full[0]);
    check(inside(host, root), "a path never leaves its drive's host folder", input);
    check(noDots(std::string_view(host).substr(root.size()), "/"), "a host path holds no dot folders", input);
    check(fs::toHost(full) == host, "a path and its full path map alike", input);
    check(r.host == host, "both views find the same host path", input);
    check(r.file == !fs::findFile(path).empty(), "both views see the same files", input);
    check((r.exists && !r.file) == fs::folderExists(path), "both views see the same folders", input);
}
} // namespace

// The input: a folder to make current, a line end, then the path to map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        for (const char* f :
             {"c/Games/Pac Man/PACMAN.EXE", "c/games/lower.txt", "c/Roms/my game.zip", "c/Roms/Caf\xE9.zip",
              "c/Roms/caf\xC3\xA9.zip", "c/Roms/trail.zip ", "c/Roms/dot.", "c/.hidden/.qlp",
              "c-outside/secret", "d/Sub/File.txt", "dd/other"})
            fuzzsupport::put(f, "x");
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
    // The same path in other case first, so the lookup answers the path itself from listings.
    fs::PathLookup lookup;
    lookup.resolve(platform::text::ucase(path));
    lookup.resolve(platform::text::lcase(path));
    mapped(folder, lookup, input);
    mapped(path, lookup, input);
    return 0;
}
