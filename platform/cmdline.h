#pragma once
// Reading a command line: the program, found in an unquoted path with blanks as the shortest
// prefix that names a file, the arguments cut by the Windows C runtime's rules, a path argument
// with blanks kept whole where it names a file or folder, and each argument's host form.
#include "platform/pathlookup.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::cmdline {

struct Argument {
    std::string written; // as the line holds it, quotes taken out
    std::string host;    // what the program gets
};

struct Line {
    std::string program; // as written, without quotes
    std::string tail;    // the rest of the line after the program and its blank
    std::vector<Argument> args;
};

// A program named by a system command (the editor, the help viewer) is the line's first word:
// it is never a file of the current folder, so no longer prefix is tried.
enum class Program { Searched, FirstWord };

Line read(std::string_view line, fs::PathLookup& lookup, Program program = Program::Searched);

// What follows a program on a command line, cut into its arguments as read() cuts them, for a
// program that reads its own command line.
std::vector<Argument> arguments(std::string_view tail, fs::PathLookup& lookup);

// What follows a program that reads its command line as one file name, as the Windows text
// editor does: the whole text, the blanks around it and a pair of quotes around it taken away.
std::string wholeName(std::string_view tail);

// The name less a closing ".exe", the way Windows programs are found by their bare name.
std::string withoutExe(const std::string& name);

} // namespace platform::cmdline
