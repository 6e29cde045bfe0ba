#pragma once
// What the desktop offers in place of programs a Windows machine had.
#include <string>
#include <vector>

namespace platform {

// The desktop's graphical text editors, tried in this order; the first found on PATH (never in
// the current folder) opens the file.
// The opener of files comes last, and only when there is a file to open.
std::vector<std::string> desktopEditors(bool forAFile = true);
// Opens a host file in the desktop's text editor, or the editor with no file for an empty path;
// false when none could start, with why each did not logged as skipped failures.
bool openInDesktopEditor(const std::string& hostPath);
// Makes "notepad.exe" open the desktop's text editor where no such program exists. The rest of
// the line names one file, read as process::openedFile reads it; an empty rest opens no file.
void registerNotepadStandIn();

} // namespace platform
