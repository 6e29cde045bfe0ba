#pragma once
// A help window for HTML files that ship with the program, for desktops without a help viewer.
#include <string>

namespace platform {

// The help window's body text size; headings are drawn bold and larger than it.
inline constexpr double helpPoints = 10;

// Where a file shipped with the program lies: beside the program (a build folder), else in
// <prefix>/share/<program name>/ beside <prefix>/bin (an installed program). Empty when neither
// holds it.
std::string shippedFile(const std::string& name);

// Shows an HTML file (a host path, or an embedded resource ":/...") in the help window,
// maximised and in front. There is one help window; showing another file reuses it. Returns
// false, showing nothing, when the file can't be read.
bool showHelpWindow(const std::string& file);

} // namespace platform
