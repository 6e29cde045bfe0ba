/*
 * Carries out the DOS file operations with POSIX calls. Each entry point first turns a DOS path
 * into a host path through PathLookup and refuses it when the result has no drive or no Windows
 * names. It then stats, lists or unlinks the host file. Both listings share one folder walk,
 * filtered by a caller's predicate and sorted without regard to case. The existence tests catch
 * failures and answer empty or false.
 */
#include "platform/dosfs.h"

#include "platform/failure.h"
#include "platform/hosterror.h"
#include "platform/hostfile.h"
#include "platform/pathlookup.h"
#include "platform/text.h"
#include "platform/wildcards.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {
namespace {

bool isRegularFile(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Both refusals come before the host path reaches any caller, so a rejected lookup never opens or
// lists a host file.
std::string hostOf(const PathLookup::Result& r) {
    if (!r.drive) throw Failure("device unavailable");
    // A name Windows can't hold names nothing: it would be a different file there.
    if (!r.windowsNames) throw Failure("bad file name or number");
    return r.host;
}

// The unique_ptr closes the DIR handle on every exit, including a throw from keep or from
// decoding. Raw names that are no Windows name are skipped before decoding.
template <class Keep> std::vector<std::string> listFolderEntries(std::string_view folder, Keep keep) {
    const std::string host = toHost(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(host.c_str()), ::closedir);
    if (!dir) throw Failure(openFolderError(errno));
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir.get())) {
        const std::string_view raw = e->d_name;
        if (raw == "." || raw == ".." || !windowsName(raw)) continue;
        std::string name = text::decode(e->d_name);
        unsigned char type = e->d_type;
        // For symlinks and for file systems that report no type, stat follows the link. A link to
        // a file then counts as a file, and a broken link is dropped.
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat st;
            if (::stat(joinHost(host, e->d_name).c_str(), &st) != 0) continue;
            // Anything neither regular nor a folder becomes DT_UNKNOWN, which both listFiles and
            // listFolders reject.
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (keep(type, name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return text::listLess(a, b); });
    return names;
}

} // namespace

std::string toHost(std::string_view path) { return hostOf(PathLookup().resolve(readPath(path))); }

std::string toHost(const DosPath& path) { return hostOf(PathLookup().resolve(path)); }

bool folderExists(std::string_view path) {
    try {
        return isHostFolder(toHost(path));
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
    // When there is no slash, rfind gives npos and slash + 1 wraps to 0, so the whole host path is
    // the name. A host path ending in "/" gives an empty name and no match.
    const std::size_t slash = host.rfind('/');
    const std::string name = host.substr(slash + 1);
    if (name.empty() || !isRegularFile(host)) return {};
    return text::decode(name);
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view patterns) {
    const Wildcards wanted(patterns);
    return listFolderEntries(folder, [&](unsigned char type, const std::string& name) {
        return type == DT_REG && wanted.matches(name);
    });
}

std::vector<std::string> listFolders(std::string_view folder) {
    return listFolderEntries(folder, [](unsigned char type, const std::string&) { return type == DT_DIR; });
}

// lstat judges a symlink itself rather than its target, so unlink removes the link. A file without
// the owner's write bit is refused as read-only.
void kill(std::string_view path) {
    const std::string host = toHost(path);
    struct stat st;
    if (::lstat(host.c_str(), &st) != 0) throw Failure("file not found");
    if (S_ISDIR(st.st_mode)) throw Failure("path/file access error");
    if (!(st.st_mode & S_IWUSR)) throw Failure("permission denied");
    if (::unlink(host.c_str()) != 0) throw Failure(std::strerror(errno));
}

} // namespace platform::fs
