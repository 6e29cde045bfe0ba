#pragma once
// Where a DOS path points: the drive map, the current folder of each drive, and the one reader of
// DOS path text that every lookup goes through. Finding the levels on the host is the lookup's
// (pathlookup.h); listing and deleting files is dosfs.h's.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

// ---- drive map ----
// Replaces the map; letters are taken in upper case, and a relative host folder is taken from the
// process's folder of this moment (one that can't be made absolute is left out). The current
// directory of each drive restarts at its root, and the current drive becomes the one holding the
// process's folder.
void setDriveMap(const std::map<char, std::string>& hostRoots);
// "C=/;D=/media/cdrom" from ORVALIN_DRIVES, else C: is "/".
void useEnvironmentDriveMap();
std::vector<char> drives();
// The host folder of a drive, always absolute; fails for a drive the map lacks.
std::string hostRoot(char drive);

// ---- current drive and directories ----
char curDrive();
// The current directory of a drive as a full DOS path: "C:\" or "C:\GAMES" (no closing "\").
std::string curDir(char drive = 0);
// The drive named by the first character of text; fails for a drive that cannot be reached.
void chDrive(std::string_view text);
// Makes a folder the current directory of its drive; the current drive stays. Fails for a
// folder that cannot be reached.
void chDir(std::string_view path);
// Makes the process's folder current in the DOS view. Where no drive of the map can write its
// path (a level holds a name Windows can't, as the ":" of a desktop's network share
// "smb-share:server=nas,share=games" does, or the folder lies outside every drive), it gets a
// drive of its own, rooted there: the first letter from D: that the map leaves free. Fails when
// no letter is free.
void useProcessFolder();

// ---- names ----
// A name of one level that Windows could hold: not empty, none of " \ / < > | ? * : nor a control
// character (below 0x20, and 0x7F), and not ending in a blank or a dot, which Windows drops.
bool windowsName(std::string_view name);
bool isSeparator(char c);
std::string joinHost(const std::string& hostFolder, const std::string& name);

// ---- reading paths ----
// A DOS path as text says it: "\" and "/" both separate, a path that starts with one is rooted on
// its drive, any other starts from its drive's current directory, and "." and ".." are applied.
struct DosPath {
    char drive = 'C';                 // upper case; the current drive when the text names none
    std::vector<std::string> folders; // from the root down to the folder that holds the last level
    std::string last; // the last level as written: "" after a closing separator; "." and ".." kept
    // The levels of what the path names: the folders with the last level applied.
    std::vector<std::string> levels() const;
};
DosPath readPath(std::string_view path);
// The DOS text of a drive and its levels: "C:\" or "C:\GAMES\X".
std::string dosString(char drive, const std::vector<std::string>& levels);

// A full DOS path for any path: relative ones are taken from their drive's current directory.
std::string fullPath(std::string_view path);
// The DOS path of a host path, or empty when no drive holds it or a level is no Windows name.
std::string fromHost(std::string_view hostPath);
// True when the text starts with a letter, a colon and a separator.
bool isAbsoluteDosPath(std::string_view path);
// A folder with its closing "\", ready for a name to follow; a root such as "C:\" has one
// already, and an empty folder stays empty, since it names none.
std::string withClosingBackslash(std::string folder);

} // namespace platform::fs
