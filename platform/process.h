#pragma once
// Processes: the command line Orvalin was started with, running a command line (split by the
// Windows rules, started directly with no shell, never waited for), and ending the process.
#include "platform/failure.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::process {

enum WindowStyle { Hide = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3 };

// The process's arguments, without its own name, joined by single blanks.
void setArguments(int argc, char** argv);
std::string commandLine();

// A command line cut into the program as written and its arguments, as Windows cuts it: an
// unquoted program path with blanks ends at the shortest prefix that names a file (as written
// or without a closing ".exe"); an argument path with blanks is one argument where it names a
// file or folder, the longest such join winning. Each host folder is listed once per line.
struct Split {
    std::string program;           // as written, without quotes
    std::string tail;              // the rest of the line after the program and its blank
    std::vector<std::string> args; // the tail cut into arguments
};
Split split(std::string_view commandLine);

// Why a command line started nothing.
enum class NotStarted {
    EmptyLine,    // no program named at all
    NotFound,     // nothing of that name where it was looked for
    NotAProgram,  // a folder, a device, or a file this system cannot run
    NoPermission, // a program that may not be run (no permission to run or read it)
    Refused,      // the system would not start it; the failure's text says why
};
struct StartFailure : Failure {
    StartFailure(NotStarted why, std::string programAsWritten, const std::string& what);
    NotStarted reason;
    std::string program; // as the line wrote it, without quotes
};

// Where a program is found. A name with a folder goes through the drive map. A bare name is
// looked for as given and without a closing ".exe": in the current folder first when the search
// allows it, then in the absolute folders of PATH ("/usr/local/bin:/usr/bin:/bin" when PATH is
// unset); an empty or relative PATH entry is passed over, so what it finds never depends on the
// folder that happens to be current. Only an ordinary file that may be run counts; anything else
// of that name is passed over for a later one. Returns its host path, or throws StartFailure with
// the reason the first thing of that name gave, NotFound when there was none.
enum class Search { CurrentFolderFirst, PathOnly };
std::string findProgram(const std::string& name, Search search);

// What the spawner gets: a resolved host program, host-ready arguments and the host folder.
struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string folder;
    int windowStyle = NormalFocus;
};
using Spawner = std::function<long(const Launch&)>;
// The real spawner fails with StartFailure, whose program is the host path it was given.
// Tests swap the real spawner for a recording one; an empty function restores the real one.
// Returns the spawner it replaces (empty for the real one).
Spawner setSpawner(Spawner spawner);
long spawn(const Launch& launch);

// Runs a command line in the current directory and returns at once with the process id.
// Fails with StartFailure for an empty line or a program that cannot be started. A program that
// can't be found or run but has a stand-in (registered below) runs the stand-in with the line's
// tail; a bare name is looked for in the current folder first, then on PATH.
// An argument that names an existing file or folder, read as a DOS path of any kind, goes to
// the program as its host path, as does an absolute path on a mapped drive; others as written.
long shell(std::string_view commandLine, int windowStyle);
// The same for a command of the system's own ("notepad.exe", "WinHelp"): its program, the first
// word, is found on PATH or else stands in, and never comes from the current folder. A program
// that reads the rest of its line as one file name, as the Windows text editor does, gets that
// name alone (see openedFile), or nothing for an empty rest.
enum class Reads { Arguments, OneFileName };
long shellSystem(std::string_view commandLine, int windowStyle, Reads reads = Reads::Arguments);

// A file name that reaches no host file: its drive stands for no host folder, or a level of it is
// no name Windows could hold. Nothing is started for it.
struct UnusableName : Failure {
    enum Why { NoSuchDrive, NotAWindowsName };
    UnusableName(Why why, std::string nameAsRead);
    Why reason;
    std::string name;
};
// The host file named by the rest of a line that is read as one file name: the whole text, the
// blanks around it and a pair of quotes around it taken away, through the drive map (found
// whatever its letter case where it exists); empty when the rest names nothing. Fails with
// UnusableName.
std::string openedFile(std::string_view tail);

// A stand-in for a program name (compared without regard to case and without ".exe") that
// the host doesn't have; it gets the whole rest of the line and returns whether it started:
// false, when what it stands for isn't there either, is the one way it fails to start the
// program, and what it throws reaches the caller unchanged. An empty function takes it away.
// Returns the stand-in it replaces (empty for none).
using StandIn = std::function<bool(const std::string& tail)>;
StandIn setStandIn(const std::string& name, StandIn standIn);

// Ends the process at once; nothing runs after it. Tests may have a handler run first, one
// that throws so that nothing after it runs; an empty function takes it away. Returns the
// handler it replaces.
[[noreturn]] void endProcess();
std::function<void()> setEndHandler(std::function<void()> handler);

} // namespace platform::process
