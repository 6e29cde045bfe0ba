#include "platform/dosfs.h"

#include "platform/failure.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {
namespace {

struct DriveState {
    std::string hostRoot;              // without a closing "/" unless it is "/"
    std::vector<std::string> current;  // folders below the root
};

struct FileSystem {
    std::map<char, DriveState> drives;
    char current = 'C';
    bool ready = false;
};

FileSystem& state() {
    static FileSystem fs;
    if (!fs.ready) {
        fs.ready = true;
        useEnvironmentDriveMap();
    }
    return fs;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool isSep(char c) { return c == '\\' || c == '/'; }

std::string joinHost(const std::string& root, const std::string& name) {
    if (root.empty() || root.back() == '/') return root + name;
    return root + "/" + name;
}

struct DosPath {
    char drive;
    std::vector<std::string> parts;
};

// Splits a DOS path into its drive and the folders below the root, resolving "." and "..".
DosPath parse(std::string_view path) {
    FileSystem& fs = state();
    DosPath out{fs.current, {}};
    std::string_view rest = path;
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha((unsigned char)rest[0])) {
        out.drive = upper(rest[0]);
        rest.remove_prefix(2);
    }
    if (rest.empty() || !isSep(rest.front())) {
        auto it = fs.drives.find(out.drive);
        if (it != fs.drives.end()) out.parts = it->second.current;
    }
    std::size_t i = 0;
    while (i <= rest.size()) {
        std::size_t j = i;
        while (j < rest.size() && !isSep(rest[j])) ++j;
        std::string_view part = rest.substr(i, j - i);
        if (part == "..") {
            if (!out.parts.empty()) out.parts.pop_back();
        } else if (!part.empty() && part != ".") {
            out.parts.emplace_back(part);
        }
        i = j + 1;
    }
    return out;
}

const DriveState& driveOf(char drive) {
    FileSystem& fs = state();
    auto it = fs.drives.find(upper(drive));
    if (it == fs.drives.end()) throw Failure("device unavailable");
    return it->second;
}

std::string dosString(char drive, const std::vector<std::string>& parts) {
    std::string out{drive, ':'};
    if (parts.empty()) return out + "\\";
    for (const auto& p : parts) out += "\\" + p;
    return out;
}

// Finds one level: the exact name, else the entry whose decoded name is the same (a name that is
// not UTF-8 comes back to its own bytes), else the first that matches without regard to case, else
// the name as written. A name Windows can't hold names nothing: it would be a different file there.
std::string findLevel(const std::string& hostFolder, const std::string& name) {
    if (!windowsName(name)) throw Failure("bad file name or number");
    const std::string exact = joinHost(hostFolder, name);
    struct stat st;
    if (::lstat(exact.c_str(), &st) == 0) return exact;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(hostFolder.empty() ? "/" : hostFolder.c_str()), ::closedir);
    std::string caseless;
    if (dir) {
        while (dirent* e = ::readdir(dir.get())) {
            const std::string decoded = text::decode(e->d_name);
            if (decoded == name) return joinHost(hostFolder, e->d_name);
            if (caseless.empty() && text::iequals(decoded, name)) caseless = joinHost(hostFolder, e->d_name);
        }
    }
    return caseless.empty() ? exact : caseless;
}

std::string hostOf(const DosPath& p) {
    std::string host = driveOf(p.drive).hostRoot;
    for (const auto& part : p.parts) host = findLevel(host, part);
    return host;
}

bool wildcard(std::string_view name, std::string_view pat) {
    // Iterative matcher with one backtrack point for "*".
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || lower(pat[p]) == lower(name[n]))) {
            ++n, ++p;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

bool isRegularFile(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

template <class Keep> std::vector<std::string> listFolderEntries(std::string_view folder, Keep keep) {
    const std::string host = toHost(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(host.c_str()), ::closedir);
    if (!dir) throw Failure("path not found");
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir.get())) {
        const std::string_view raw = e->d_name;
        if (raw == "." || raw == ".." || !windowsName(raw)) continue;
        std::string name = text::decode(e->d_name);
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat st;
            if (::stat(joinHost(host, e->d_name).c_str(), &st) != 0) continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (keep(type, name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return text::listLess(a, b); });
    return names;
}

} // namespace

bool windowsName(std::string_view name) {
    if (name.empty()) return false;
    for (const char ch : name) {
        const unsigned char c = (unsigned char)ch;
        if (c < 0x20 || c == 0x7F) return false;
        if (std::strchr("\"\\/<>|?*:", ch) != nullptr) return false;
    }
    return true;
}

void setDriveMap(const std::map<char, std::string>& hostRoots) {
    FileSystem& fs = state();
    fs.drives.clear();
    for (const auto& [letter, root] : hostRoots) {
        std::string r = root.empty() ? "/" : root;
        while (r.size() > 1 && r.back() == '/') r.pop_back();
        fs.drives[upper(letter)] = DriveState{r, {}};
    }
    if (fs.drives.empty()) fs.drives['C'] = DriveState{"/", {}};
    fs.current = fs.drives.begin()->first;
    // Follow the process's own folder when a drive holds it.
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) {
        const std::string dos = fromHost(buf);
        if (!dos.empty()) {
            fs.current = dos[0];
            fs.drives[dos[0]].current = parse(dos).parts;
        }
    }
}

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
    if (map.empty()) map['C'] = "/";
    setDriveMap(map);
}

std::vector<char> drives() {
    std::vector<char> out;
    for (const auto& [letter, d] : state().drives) out.push_back(letter);
    return out;
}

std::string hostRoot(char drive) { return driveOf(drive).hostRoot; }

char curDrive() { return state().current; }

std::string curDir(char drive) {
    const char d = drive ? upper(drive) : state().current;
    return dosString(d, driveOf(d).current);
}

void chDrive(std::string_view text) {
    if (text.empty()) throw Failure("invalid procedure call");
    const char d = upper(text[0]);
    FileSystem& fs = state();
    auto it = fs.drives.find(d);
    if (it == fs.drives.end()) throw Failure("device unavailable");
    const std::string host = hostOf(DosPath{d, it->second.current});
    if (::chdir(host.c_str()) != 0) {
        // The remembered folder may be gone; the drive's root still makes it current.
        if (::chdir(it->second.hostRoot.c_str()) != 0) throw Failure("device unavailable");
        it->second.current.clear();
    }
    fs.current = d;
}

void chDir(std::string_view path) {
    const DosPath p = parse(path);
    const std::string host = hostOf(p);
    if (!isFolder(host)) throw Failure("path not found");
    FileSystem& fs = state();
    if (p.drive == fs.current && ::chdir(host.c_str()) != 0) throw Failure("path not found");
    fs.drives[p.drive].current = p.parts;
}

std::string fullPath(std::string_view path) {
    const DosPath p = parse(path);
    return dosString(p.drive, p.parts);
}

std::string toHost(std::string_view path) { return hostOf(parse(path)); }

std::string fromHost(std::string_view hostPath) {
    FileSystem& fs = state();
    char best = 0;
    std::size_t bestLen = 0;
    for (const auto& [letter, d] : fs.drives) {
        const std::string& r = d.hostRoot;
        const bool inside = r == "/" ? hostPath.starts_with('/')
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

bool isAbsoluteDosPath(std::string_view path) {
    return path.size() >= 3 && std::isalpha((unsigned char)path[0]) && path[1] == ':' && isSep(path[2]);
}

bool folderExists(std::string_view path) {
    try {
        return isFolder(toHost(path));
    } catch (const Failure&) {
        return false;
    }
}

std::string findFile(std::string_view path) {
    std::string host;
    try {
        host = toHost(path);
    } catch (const Failure&) {
        return {};
    }
    const std::size_t slash = host.rfind('/');
    const std::string name = host.substr(slash + 1);
    if (name.empty() || !isRegularFile(host)) return {};
    return text::decode(name);
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view patterns) {
    return listFolderEntries(folder, [&](unsigned char type, const std::string& name) {
        return type == DT_REG && matchesPattern(name, patterns);
    });
}

std::vector<std::string> listFolders(std::string_view folder) {
    return listFolderEntries(folder, [](unsigned char type, const std::string&) { return type == DT_DIR; });
}

void kill(std::string_view path) {
    const std::string host = toHost(path);
    struct stat st;
    if (::lstat(host.c_str(), &st) != 0) throw Failure("file not found");
    if (S_ISDIR(st.st_mode)) throw Failure("path/file access error");
    if (!(st.st_mode & S_IWUSR)) throw Failure("permission denied");
    if (::unlink(host.c_str()) != 0) throw Failure(std::strerror(errno));
}

bool matchesPattern(std::string_view name, std::string_view patterns) {
    while (true) {
        const std::size_t semi = patterns.find(';');
        std::string_view pat = patterns.substr(0, semi);
        while (!pat.empty() && pat.front() == ' ') pat.remove_prefix(1);
        while (!pat.empty() && pat.back() == ' ') pat.remove_suffix(1);
        // "*.*" means every file, dotted or not, as DOS always had it.
        if (!pat.empty() && (pat == "*.*" || wildcard(name, pat))) return true;
        if (semi == std::string_view::npos) return false;
        patterns.remove_prefix(semi + 1);
    }
}

} // namespace platform::fs
