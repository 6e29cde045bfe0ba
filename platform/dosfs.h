#pragma once
// The DOS-style file system over POSIX: drive letters mapped to host folders, a current
// directory per drive (dospath.h), lookups that try the exact name and then one without regard
// to case (pathlookup.h), and file lists matched by DOS wildcards (wildcards.h). Paths in and out
// are DOS paths ("C:\GAMES\X.ZIP").
// The view holds only names that Windows could hold: any other host name is neither listed nor
// found, so it can never be split on a command line, re-read as folders or stand for another file.
#include "platform/dospath.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

// ---- host paths ----
// The host path of a DOS path, each existing level found exactly or else without regard to case;
// levels that don't exist are kept as written. Fails for a drive the map lacks and for a level
// that is no Windows name.
std::string toHost(std::string_view path);
std::string toHost(const DosPath& path);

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

} // namespace platform::fs
