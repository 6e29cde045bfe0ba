#pragma once
// The DOS-style file system over POSIX: drive letters mapped to host folders, a current
// directory per drive, lookups that try the exact name and then one without regard to case,
// and file lists matched by DOS wildcards. Paths in and out are DOS paths ("C:\GAMES\X.ZIP").
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

// ---- drive map ----
// Replaces the map; letters are taken in upper case. The current directory of each drive
// restarts at its root, and the current drive becomes the one holding the process's folder.
void setDriveMap(const std::map<char, std::string>& hostRoots);
// "C=/;D=/media/cdrom" from ORVALIN_DRIVES, else C: is "/".
void useEnvironmentDriveMap();
std::vector<char> drives();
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

// ---- paths ----
// A full DOS path for any path: relative ones are taken from their drive's current directory.
std::string fullPath(std::string_view path);
// The host path of a DOS path, each existing level found exactly or else without regard to case;
// levels that don't exist are kept as written.
std::string toHost(std::string_view path);
// The DOS path of a host path, or empty when no drive holds it.
std::string fromHost(std::string_view hostPath);
// True when the text starts with a letter, a colon and a separator.
bool isAbsoluteDosPath(std::string_view path);

// ---- folders and files ----
bool folderExists(std::string_view path);
// The existence test: the name found (without folder), or empty. Only ordinary files count;
// folders and hidden (dot) files do not.
std::string findFile(std::string_view path);
// Names of the ordinary, not hidden files of a folder matching ";"-joined DOS wildcards,
// sorted without regard to case. Fails for a folder that cannot be read.
std::vector<std::string> listFiles(std::string_view folder, std::string_view patterns);
// Subfolder names of a folder (hidden ones left out), sorted. Fails for a folder that cannot be read.
std::vector<std::string> listFolders(std::string_view folder);
// Deletes one file; fails when it is missing, a folder, or read-only.
void kill(std::string_view path);

// Whether a host name is one that Windows could hold: no ", \, <, >, |, ?, *, : or control
// character. The DOS view passes over every other name, so none can reach a command line.
bool windowsName(std::string_view name);

// DOS wildcard test ("*", "?", several patterns joined by ";"), without regard to case.
bool matchesPattern(std::string_view name, std::string_view patterns);

} // namespace platform::fs
