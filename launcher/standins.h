#pragma once
// The programs Orvalin starts by name that a Linux desktop doesn't have, and what the user is
// told when neither they nor their stand-ins can be started.
#include "platform/process.h"

#include <optional>
#include <string>

// "WinHelp": shows Orvalin's own help, the HTML file shipped under the help file's name.
void registerwinhelpstandin();

// The HTML file that stands for a help file named on a WinHelp command line ("Orvalin.hlp"):
// the shipped copy when there is one, else the embedded one. Empty for an empty name.
std::string helpfilefor(const std::string& tail);

// Runs "notepad.exe " followed by the file, in a normal window with the focus; the editor reads
// all of it as one file name. Where no text editor starts, a message says so and names the
// editors looked for; a name that can't be used is named in a message, and nothing starts.
void runnotepad(const std::string& file);

// Runs "WinHelp Orvalin.hlp", maximised with the focus; where no help shows, a message says so.
void runwinhelp();

// Starts a command line the user launched, in a normal window with the focus. What kept its
// program from starting comes back, to be told with tellnotstarted once the launch is done.
std::optional<platform::process::StartFailure> launchline(const std::string& line);

// Tells the user which program did not start and why; an empty line was no program and is not told.
void tellnotstarted(const platform::process::StartFailure& failure);
