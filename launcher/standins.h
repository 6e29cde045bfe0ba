#pragma once
// Stand-ins for the programs Orvalin starts by name that a Linux desktop doesn't have.
#include <string>

// "WinHelp": shows Orvalin's own help, the HTML file shipped under the help file's name.
void registerstandins();

// The HTML file that stands for a help file named on a WinHelp command line ("Orvalin.hlp"):
// the shipped copy when there is one, else the embedded one. Empty for an empty name.
std::string helpfilefor(const std::string& tail);
