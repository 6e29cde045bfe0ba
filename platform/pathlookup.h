#pragma once
// The one lookup of DOS paths on the host: any kind of path (absolute, drive-relative, rooted,
// relative; "\" and "/" alike, as dospath.h reads them) through the drive map, each level found
// exactly, else by its decoded name, else without regard to case. One lookup serves one command
// line (or one file operation) and lists each host folder at most once, so trying many joins of
// a line's words costs little more than one.
#include "platform/dospath.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::fs {

// A blank as command lines part their words: a space or a tab.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The clock by which a listing kept between lines judges its folder's age (a folder changed within
// its time stamp's grain before it was read is not kept). Tests move it instead of waiting for a
// folder to age; an empty clock is the real one. Returns the clock it replaces.
using ListingClock = std::function<std::chrono::system_clock::time_point()>;
ListingClock setListingClock(ListingClock clock);

class PathLookup {
public:
    struct Result {
        bool drive = false;       // the path's drive is mapped
        bool folderFound = false; // everything before the last level names an existing folder
        bool exists = false;      // the whole path names an existing file or folder
        bool file = false;        // ... and it is an ordinary file
        bool windowsNames = true; // every level the path names is a name Windows could hold
        bool denied = false;      // a folder on the way may not be entered or read
        std::string host;         // found levels as the host has them, the others as written
        std::string folderHost;   // host folder of the last level
        std::string name;         // the last level as written ("" when the path ends in a separator)
    };
    Result resolve(std::string_view dosPath);
    Result resolve(const DosPath& path);

    // Whether a name in a host folder may begin with the text, which ends in a blank or tab,
    // without regard to case: no join that extends a last level of that text can name anything
    // otherwise. It may say yes for a text no name begins with, never the reverse.
    bool anyEntryBegins(const std::string& hostFolder, std::string_view textToBlank);

    struct Listing;

private:
    struct Level {
        std::string host;
        bool exists;
        bool denied = false;
    };
    enum class Kind { Missing, File, Folder, Other, Denied };
    const Listing& listing(const std::string& hostFolder);
    Level level(const std::string& hostFolder, const std::string& name);
    Kind kind(const std::string& host);

    std::unordered_map<std::string, std::shared_ptr<const Listing>> listings_;
    std::unordered_map<std::string, Level> levels_; // keyed by host folder, NUL, name
    std::unordered_map<std::string, Kind> kinds_;   // keyed by host path
};

} // namespace platform::fs
