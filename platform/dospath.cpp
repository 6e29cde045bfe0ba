/*
 * Keeps the process-wide drive table: each letter maps to an absolute host root and the folders
 * below it that are current there, and one letter is current. state() fills the table from the
 * environment on first use, so every entry point sees at least one drive. readPath parses DOS text
 * into drive, folders and last element, resolving "." and ".." against the drive's current
 * folders. fromHost goes the other way through the drive with the longest matching root. chDrive
 * and chDir keep the process's working folder in step with the current drive's folder.
 */
#include "platform/dospath.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/hostfile.h"
#include "platform/text.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace platform::fs {
namespace {

struct DriveState {
    std::string hostRoot;             // absolute, without a closing "/" unless it is "/"
    std::vector<std::string> current; // folders below the root
};

struct FileSystem {
    std::map<char, DriveState> drives;
    char current = 'C';
    bool ready = false;
};

// ready is set before useEnvironmentDriveMap runs because that call reaches setDriveMap, which
// calls state() again; setting it later would recurse without end.
FileSystem& state() {
    static FileSystem fs;
    if (!fs.ready) {
        fs.ready = true;
        useEnvironmentDriveMap();
    }
    return fs;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The result is empty when getcwd fails, for example when the folder was deleted or its path
// exceeds the buffer.
std::string processFolder() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? buf : "";
}

// A relative root is read from the process's folder now, once: the process's folder moves with
// every launch, and a root that moved with it would point somewhere else after the first one.
std::string absoluteRoot(const std::string& root, const std::string& processFolder) {
    // For example, root "games/" under process folder "/home/u" gives "/home/u/games", and an
    // empty root gives "/". A relative root with no process folder gives empty, and setDriveMap
    // then leaves that letter out.
    if (root.empty()) return "/";
    std::string r = root;
    if (r.front() != '/') {
        if (processFolder.empty()) return {};
        r = std::filesystem::path(processFolder + "/" + r).lexically_normal().string();
    }
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    return r;
}

// Applies one level to the folders above it.
void applyLevel(std::vector<std::string>& folders, std::string_view level) {
    // At the root, ".." stays at the root. "" and "." change nothing, so "A\\\\B" and "A\\.\\B"
    // both give A, B.
    if (level == "..") {
        if (!folders.empty()) folders.pop_back();
    } else if (!level.empty() && level != ".") {
        folders.emplace_back(level);
    }
}

const DriveState& driveOf(char drive) {
    FileSystem& fs = state();
    auto it = fs.drives.find(upper(drive));
    if (it == fs.drives.end()) throw Failure("device unavailable");
    return it->second;
}

// Makes the drive that holds a host folder current, at that folder; false when no drive's DOS
// path can name it.
bool followHostFolder(FileSystem& fs, const std::string& host) {
    // The DOS path's levels become the current folders of the drive fromHost chose.
    const std::string dos = fromHost(host);
    if (dos.empty()) return false;
    fs.current = dos[0];
    fs.drives[dos[0]].current = readPath(dos).levels();
    return true;
}

} // namespace

// Refuses empty names, a trailing space or dot, control characters, DEL and the characters Windows
// reserves. Bytes from 0x80 up pass, so encoded non-ASCII names are kept.
bool windowsName(std::string_view name) {
    if (name.empty() || name.back() == ' ' || name.back() == '.') return false;
    for (const char ch : name) {
        const unsigned char c = (unsigned char)ch;
        if (c < 0x20 || c == 0x7F) return false;
        if (std::strchr("\"\\/<>|?*:", ch) != nullptr) return false;
    }
    return true;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// For example, ("/", "x") gives "/x" and ("/a", "x") gives "/a/x"; an empty folder gives the name
// alone.
std::string joinHost(const std::string& hostFolder, const std::string& name) {
    if (hostFolder.empty() || hostFolder.back() == '/') return hostFolder + name;
    return hostFolder + "/" + name;
}

// Replaces every drive, dropping roots that cannot be made absolute, and falls back to C: at "/"
// when none remain. The first letter in order becomes current, then the process's folder moves the
// current drive to whichever drive names it.
void setDriveMap(const std::map<char, std::string>& hostRoots) {
    FileSystem& fs = state();
    fs.drives.clear();
    const std::string here = processFolder();
    for (const auto& [letter, root] : hostRoots) {
        const std::string r = absoluteRoot(root, here);
        if (!r.empty()) fs.drives[upper(letter)] = DriveState{r, {}};
    }
    if (fs.drives.empty()) fs.drives['C'] = DriveState{"/", {}};
    fs.current = fs.drives.begin()->first;
    followHostFolder(fs, here);
}

// Items are ";"-separated, as in "C=/;x=data", which maps C to "/" and X to "data" under the
// process folder. Items shorter than three characters, without "=" second or without a leading
// letter are ignored, and a later item for a letter replaces an earlier one.
void useEnvironmentDriveMap() {
    std::map<char, std::string> map;
    if (const char* env = std::getenv("ORVALIN_DRIVES")) {
        std::string_view s = env;
        while (!s.empty()) {
            const std::size_t semi = s.find(';');
            std::string_view item = s.substr(0, semi);
            if (item.size() >= 3 && item[1] == '=' && std::isalpha((unsigned char)item[0]))
                map[upper(item[0])].assign(item.data() + 2, item.size() - 2);
            if (semi == std::string_view::npos) break;
            s.remove_prefix(semi + 1);
        }
    }
    if (map.empty()) map.try_emplace('C', "/");
    setDriveMap(map);
}

std::vector<char> drives() {
    std::vector<char> out;
    for (const auto& [letter, d] : state().drives)
        out.push_back(letter);
    return out;
}

std::string hostRoot(char drive) { return driveOf(drive).hostRoot; }

char curDrive() { return state().current; }

// A zero drive means the current one; an unmapped letter fails in driveOf.
std::string curDir(char drive) {
    const char d = drive ? upper(drive) : state().current;
    return dosString(d, driveOf(d).current);
}

// Only the first character is read, so "d", "D:" and "D:\\X" all select D.
void chDrive(std::string_view text) {
    if (text.empty()) throw Failure("invalid procedure call");
    const char d = upper(text[0]);
    FileSystem& fs = state();
    auto it = fs.drives.find(d);
    if (it == fs.drives.end()) throw Failure("device unavailable");
    const std::string host = toHost(DosPath{d, it->second.current, {}});
    if (::chdir(host.c_str()) != 0) {
        // The remembered folder may be gone; the drive's root still makes it current.
        if (::chdir(it->second.hostRoot.c_str()) != 0) throw Failure("device unavailable");
        // After the fallback to the root, clearing keeps the remembered folder in step with the
        // process's folder.
        it->second.current.clear();
    }
    fs.current = d;
}

// Any drive's remembered folder is updated, but the process's folder moves only for a path on the
// current drive. The last element counts as a folder, so "C:\\A\\B" makes A, B current.
void chDir(std::string_view path) {
    const DosPath p = readPath(path);
    const std::string host = toHost(p);
    if (!isHostFolder(host)) throw Failure("path not found");
    FileSystem& fs = state();
    if (p.drive == fs.current && ::chdir(host.c_str()) != 0) throw Failure("path not found");
    fs.drives[p.drive].current = p.levels();
}

void useProcessFolder() {
    FileSystem& fs = state();
    const std::string here = processFolder();
    // A folder deleted since has no path to follow: the drives stay as the map set them.
    if (here.empty() || followHostFolder(fs, here)) return;
    // When no drive's DOS path can name the process folder, the first free letter from D to Z is
    // rooted there and made current; this fails when all are taken.
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if (fs.drives.contains(letter)) continue;
        fs.drives[letter] = DriveState{here, {}};
        fs.current = letter;
        return;
    }
    throw Failure("no free drive letter");
}

// Folds the last element in, so a trailing ".." pops a folder and a name becomes one more level.
std::vector<std::string> DosPath::levels() const {
    std::vector<std::string> out = folders;
    applyLevel(out, last);
    return out;
}

// A path without a leading separator starts from the drive's folders, even after a letter: "D:X"
// is relative to D's current folder. With C current at GAMES, "..\\X.ZIP" gives C, no folders,
// last "X.ZIP". An unmapped letter gets no folders and no failure here.
DosPath readPath(std::string_view path) {
    FileSystem& fs = state();
    DosPath out;
    out.drive = fs.current;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha((unsigned char)path[0])) {
        out.drive = upper(path[0]);
        path.remove_prefix(2);
    }
    if (path.empty() || !isSeparator(path.front())) {
        if (auto it = fs.drives.find(out.drive); it != fs.drives.end()) out.folders = it->second.current;
    }
    for (std::size_t i = 0;;) {
        std::size_t j = i;
        while (j < path.size() && !isSeparator(path[j]))
            ++j;
        // The final element, empty after a trailing separator, is kept unresolved as last, so its
        // ".." is left for levels().
        if (j >= path.size()) {
            out.last = std::string(path.substr(i));
            return out;
        }
        applyLevel(out.folders, path.substr(i, j - i));
        i = j + 1;
    }
}

// The root comes out as "C:\\", and other paths get no closing backslash: {"GAMES"} gives
// "C:\\GAMES".
std::string dosString(char drive, const std::vector<std::string>& levels) {
    std::string out{drive, ':'};
    if (levels.empty()) return out + "\\";
    for (const auto& p : levels)
        out += "\\" + p;
    return out;
}

std::string fullPath(std::string_view path) {
    const DosPath p = readPath(path);
    return dosString(p.drive, p.levels());
}

// The longest root wins: with C at "/" and D at "/mnt/d", "/mnt/d/x" gives "D:\\x". The root must
// be followed by "/" or the end, so "/mnt/dx" is not under D. Empty and "." parts are skipped, but
// ".." or any other non-Windows part makes the whole result empty.
std::string fromHost(std::string_view hostPath) {
    FileSystem& fs = state();
    char best = 0;
    std::size_t bestLen = 0;
    for (const auto& [letter, d] : fs.drives) {
        const std::string& r = d.hostRoot;
        const bool inside =
            r == "/" ? hostPath.starts_with('/')
                     : hostPath.starts_with(r) && (hostPath.size() == r.size() || hostPath[r.size()] == '/');
        if (inside && (best == 0 || r.size() > bestLen)) best = letter, bestLen = r.size();
    }
    if (!best) return {};
    std::vector<std::string> parts;
    std::string_view rest = hostPath.substr(bestLen);
    std::size_t i = 0;
    while (i <= rest.size()) {
        std::size_t j = rest.find('/', i);
        if (j == std::string_view::npos) j = rest.size();
        std::string_view part = rest.substr(i, j - i);
        if (!part.empty() && part != ".") {
            if (!windowsName(part)) return {};
            parts.push_back(text::decode(part));
        }
        i = j + 1;
    }
    return dosString(best, parts);
}

// "C:\\" and "c:/" qualify, while "C:" and "C:X" do not.
bool isAbsoluteDosPath(std::string_view path) {
    return path.size() >= 3 && std::isalpha((unsigned char)path[0]) && path[1] == ':' && isSeparator(path[2]);
}

// An empty folder stays empty and gains no backslash.
std::string withClosingBackslash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

} // namespace platform::fs
