#pragma once
// The DOS-style file system over POSIX: drive letters mapped to host folders, a current
// directory per drive, lookups that try the exact name and then one without regard to case,
// and file lists matched by DOS wildcards. Paths in and out are DOS paths ("C:\GAMES\X.ZIP").
// The view holds only names that Windows could hold: any other host name is neither listed nor
// found, so it can never be split on a command line, re-read as folders or stand for another file.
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

// ---- names ----
// A name of one level that Windows could hold: not empty, and none of " \ / < > | ? * : nor a
// control character (below 0x20, and 0x7F).
bool windowsName(std::string_view name);

// ---- paths ----
// A full DOS path for any path: relative ones are taken from their drive's current directory.
std::string fullPath(std::string_view path);
// The host path of a DOS path, each existing level found exactly or else without regard to case;
// levels that don't exist are kept as written. Fails for a level that is no Windows name.
std::string toHost(std::string_view path);
// The DOS path of a host path, or empty when no drive holds it or a level is no Windows name.
std::string fromHost(std::string_view hostPath);
// True when the text starts with a letter, a colon and a separator.
bool isAbsoluteDosPath(std::string_view path);

// ---- folders and files ----
bool folderExists(std::string_view path);
// The existence test: the name found (without folder), or empty. Only ordinary files count, dot
// files among them (Windows hides none); folders do not.
std::string findFile(std::string_view path);
// Names of the ordinary files of a folder, dot files included, matching ";"-joined DOS
// wildcards, sorted without regard to case. Fails for a folder that cannot be read.
std::vector<std::string> listFiles(std::string_view folder, std::string_view patterns);
// Subfolder names of a folder, dot folders included, sorted. Fails for a folder that cannot be read.
std::vector<std::string> listFolders(std::string_view folder);
// Deletes one file; fails when it is missing, a folder, or read-only.
void kill(std::string_view path);

// DOS wildcard test ("*", "?", several patterns joined by ";"), without regard to case.
bool matchesPattern(std::string_view name, std::string_view patterns);

} // namespace platform::fs
