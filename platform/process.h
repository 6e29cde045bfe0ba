#pragma once
// Processes: the command line Orvalin was started with, running a command line the way the
// old shell call did (Windows splitting, no shell, no waiting), and ending the process.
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

// What the spawner gets: a resolved host program, host-ready arguments and the host folder.
struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string folder;
    int windowStyle = NormalFocus;
};
using Spawner = std::function<long(const Launch&)>;
// Tests swap the real spawner for a recording one; an empty function restores the real one.
void setSpawner(Spawner spawner);
long spawn(const Launch& launch);

// Runs a command line in the current directory and returns at once with the process id.
// Fails for an empty line or a program that cannot be started. A program that can't be
// found but has a stand-in (registered below) runs the stand-in with the line's tail.
// An argument that names an existing file or folder, read as a DOS path of any kind, goes to
// the program as its host path, as does an absolute path on a mapped drive; others as written.
long shell(std::string_view commandLine, int windowStyle);
// The same for a command of the system's own ("notepad.exe", "WinHelp"): its program, the first
// word, is found on PATH or else stands in, and never comes from the current folder.
long shellSystem(std::string_view commandLine, int windowStyle);

// A stand-in for a program name (compared without regard to case and without ".exe") that
// the host doesn't have; it gets the whole rest of the line and returns whether it started.
using StandIn = std::function<bool(const std::string& tail)>;
void setStandIn(const std::string& name, StandIn standIn);

// Ends the process at once; nothing runs after it. Tests may replace what it does.
[[noreturn]] void endProcess();
void setEndHandler(std::function<void()> handler);

} // namespace platform::process
