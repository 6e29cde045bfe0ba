#include "platform/pathlookup.h"

#include "platform/failure.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>

namespace platform::fs {

// A folder's names, read once, for the two questions a command line asks: which name matches
// without regard to case, and whether any name begins with a given text up to a blank. Names are
// kept by the hash of their folded text; a hash that collides only costs a closer look.
struct PathLookup::Listing {
    std::string bytes;                                        // the host names, each closed by a NUL
    std::vector<std::pair<std::uint64_t, std::size_t>> names; // folded name to its offset in bytes, sorted
    std::vector<std::uint64_t> blankPrefixes; // each name's folded text up to a blank or tab, sorted
    bool denied = false;                      // the folder may not be read, so its names are unknown
};

namespace {

// FNV-1a over the text in lower case (ASCII letters, as every comparison here folds them).
struct FoldHash {
    std::uint64_t h = 14695981039346656037ull;
    void add(char c) {
        h ^= (unsigned char)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        h *= 1099511628211ull;
    }
};

std::uint64_t foldHash(std::string_view decoded) {
    FoldHash f;
    for (const char c : decoded)
        f.add(c);
    return f.h;
}

std::int64_t nanos(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

ListingClock& listingClock() {
    static ListingClock clock;
    return clock;
}

std::int64_t nowNanos() {
    const auto now = listingClock() ? listingClock()() : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
}

// Listings outlive a command line while their folder shows no change, so launching again from a
// large cartridge folder doesn't read it again. A folder changed within the timestamp's grain
// before it was read might change again unseen: such a listing serves its own line only.
struct Kept {
    dev_t dev;
    ino_t ino;
    std::int64_t mtime, ctime;
    off_t size;
    nlink_t links;
    std::shared_ptr<const PathLookup::Listing> listing;
    std::uint64_t used;
};
std::unordered_map<std::string, Kept>& kept() {
    static std::unordered_map<std::string, Kept> m;
    return m;
}
constexpr std::size_t keptEntriesLimit = 1000000;
std::uint64_t useCounter = 0;

bool sameFolder(const Kept& k, const struct stat& st) {
    return k.dev == st.st_dev && k.ino == st.st_ino && k.mtime == nanos(st.st_mtim) &&
           k.ctime == nanos(st.st_ctim) && k.size == st.st_size && k.links == st.st_nlink;
}

void keep(const std::string& hostFolder, const struct stat& st,
          std::shared_ptr<const PathLookup::Listing> listing) {
    auto& m = kept();
    m[hostFolder] = Kept{st.st_dev,  st.st_ino,   nanos(st.st_mtim),  nanos(st.st_ctim),
                         st.st_size, st.st_nlink, std::move(listing), ++useCounter};
    std::size_t total = 0;
    for (const auto& [folder, k] : m)
        total += k.listing->names.size();
    while (total > keptEntriesLimit && m.size() > 1) {
        auto oldest = std::min_element(
            m.begin(), m.end(), [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        total -= oldest->second.listing->names.size();
        m.erase(oldest);
    }
}

std::shared_ptr<const PathLookup::Listing> read(const std::string& hostFolder) {
    auto out = std::make_shared<PathLookup::Listing>();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(hostFolder.c_str()), ::closedir);
    if (!dir) {
        out->denied = errno == EACCES;
        return out;
    }
    while (dirent* e = ::readdir(dir.get())) {
        const std::string_view raw = e->d_name;
        if (raw == "." || raw == ".." || !windowsName(raw)) continue;
        const std::string decoded = text::isUtf8(raw) ? std::string() : text::decode(raw);
        FoldHash f;
        for (const char c : decoded.empty() ? raw : std::string_view(decoded)) {
            f.add(c);
            if (isBlank(c)) out->blankPrefixes.push_back(f.h);
        }
        out->names.emplace_back(f.h, out->bytes.size());
        out->bytes.append(raw).push_back('\0');
    }
    std::sort(out->names.begin(), out->names.end());
    std::sort(out->blankPrefixes.begin(), out->blankPrefixes.end());
    out->blankPrefixes.erase(std::unique(out->blankPrefixes.begin(), out->blankPrefixes.end()),
                             out->blankPrefixes.end());
    return out;
}

} // namespace

ListingClock setListingClock(ListingClock clock) { return std::exchange(listingClock(), std::move(clock)); }

const PathLookup::Listing& PathLookup::listing(const std::string& hostFolder) {
    if (auto it = listings_.find(hostFolder); it != listings_.end()) return *it->second;
    struct stat st;
    std::shared_ptr<const Listing> found;
    if (::stat(hostFolder.c_str(), &st) != 0) {
        auto none = std::make_shared<Listing>();
        none->denied = errno == EACCES;
        found = std::move(none);
    } else if (!S_ISDIR(st.st_mode)) {
        found = std::make_shared<Listing>();
    } else if (auto k = kept().find(hostFolder); k != kept().end() && sameFolder(k->second, st)) {
        k->second.used = ++useCounter;
        found = k->second.listing;
    } else {
        const std::int64_t now = nowNanos();
        found = read(hostFolder);
        // Whole seconds hint at a file system with a coarse clock (two seconds at worst).
        const bool coarse = st.st_mtim.tv_nsec == 0 && st.st_ctim.tv_nsec == 0;
        const std::int64_t grain = coarse ? 2000000000 : 50000000;
        // A folder this process may not read says nothing of what it holds, so it is not kept.
        if (now - std::max(nanos(st.st_mtim), nanos(st.st_ctim)) > grain && !found->denied)
            keep(hostFolder, st, found);
    }
    return *listings_.emplace(hostFolder, std::move(found)).first->second;
}

PathLookup::Level PathLookup::level(const std::string& hostFolder, const std::string& name) {
    std::string key = hostFolder;
    key += '\0';
    key += name;
    if (auto it = levels_.find(key); it != levels_.end()) return it->second;
    Level out{joinHost(hostFolder, name), false};
    if (windowsName(name)) {
        // A folder this line has listed answers from its listing; any other tries the exact name
        // first, so a line that only names existing files lists nothing.
        struct stat st;
        if (!listings_.count(hostFolder) && ::lstat(out.host.c_str(), &st) == 0) {
            out.exists = true;
        } else {
            // The exact bytes, else the name whose decoded text is the one written (a name that is
            // not UTF-8 comes back to its own bytes), else the first in the folder's order that
            // differs only in case.
            enum Match { Exact, Decoded, Caseless, None } best = None;
            const Listing& l = listing(hostFolder);
            const std::string want = text::decode(name);
            const std::uint64_t h = foldHash(want);
            for (auto it = std::lower_bound(l.names.begin(), l.names.end(), std::pair{h, std::size_t(0)});
                 it != l.names.end() && it->first == h && best != Exact; ++it) {
                const char* candidate = l.bytes.c_str() + it->second;
                const std::string decoded = text::decode(candidate);
                const Match m = candidate == name              ? Exact
                                : decoded == want              ? Decoded
                                : text::iequals(decoded, want) ? Caseless
                                                               : None;
                if (m < best) {
                    best = m;
                    out = Level{joinHost(hostFolder, candidate), true};
                }
            }
            out.denied = best == None && l.denied;
        }
    }
    levels_.emplace(std::move(key), out);
    return out;
}

PathLookup::Kind PathLookup::kind(const std::string& host) {
    if (auto it = kinds_.find(host); it != kinds_.end()) return it->second;
    struct stat st;
    const Kind k = ::stat(host.c_str(), &st) != 0 ? (errno == EACCES ? Kind::Denied : Kind::Missing)
                   : S_ISREG(st.st_mode)          ? Kind::File
                   : S_ISDIR(st.st_mode)          ? Kind::Folder
                                                  : Kind::Other;
    kinds_.emplace(host, k);
    return k;
}

PathLookup::Result PathLookup::resolve(std::string_view path) { return resolve(readPath(path)); }

PathLookup::Result PathLookup::resolve(const DosPath& path) {
    Result r;
    std::string root;
    try {
        root = hostRoot(path.drive);
    } catch (const Failure&) {
        return r;
    }
    r.drive = true;
    r.name = path.last;
    const std::vector<std::string> levels = path.levels();
    r.windowsNames =
        std::all_of(levels.begin(), levels.end(), [](const std::string& l) { return windowsName(l); });

    std::string host = root, parent = root;
    bool found = true, parentFound = true;
    for (const auto& lv : path.folders) {
        parent = host;
        parentFound = found;
        if (found) {
            const Level l = level(host, lv);
            host = l.host;
            found = l.exists;
            r.denied = l.denied;
        } else {
            host = joinHost(host, lv);
        }
    }
    if (found) {
        const Kind k = kind(host);
        found = k == Kind::Folder;
        r.denied = k == Kind::Denied;
    }
    r.folderFound = found;
    r.folderHost = host;

    if (r.name.empty() || r.name == ".") {
        r.host = host;
        r.exists = found;
    } else if (r.name == "..") {
        // ".." is read from the text, as everywhere in a path: the folder it leaves need not exist.
        r.host = path.folders.empty() ? root : parent;
        r.exists = (path.folders.empty() || parentFound) && kind(r.host) == Kind::Folder;
    } else {
        const Level l = found ? level(host, r.name) : Level{joinHost(host, r.name), false};
        r.host = l.host;
        const Kind k = l.exists ? kind(l.host) : Kind::Missing;
        r.denied = r.denied || l.denied || k == Kind::Denied;
        r.exists = k == Kind::File || k == Kind::Folder;
        r.file = k == Kind::File;
    }
    return r;
}

bool PathLookup::anyEntryBegins(const std::string& hostFolder, std::string_view textToBlank) {
    if (textToBlank.empty() || !isBlank(textToBlank.back())) return true;
    const auto& prefixes = listing(hostFolder).blankPrefixes;
    return std::binary_search(prefixes.begin(), prefixes.end(), foldHash(text::decode(textToBlank)));
}

} // namespace platform::fs
