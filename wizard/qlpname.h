#pragma once
// Where the wizard writes: the config folder (the main window's File2.Path, with "\" added
// unless it ends in one), then the program name exactly as typed on page 1, then ".qlp".
#include <string>
#include <string_view>

std::string wizardqlpname(std::string_view programname);
