#pragma once
// The .qlp format: a program's file name and folder, its cartridge folder and pattern, then
// pairs of an entry line (check, option, text or framebox) and a caption line.
//   line 1  program location       c:\dos\game.exe
//   line 2  cartridge location     c:\dosgames\addons\  |  variable  |  (empty)
//   line 3  cartridge file types   *.zip;*.exe          |  (empty)
//   then    entry line, caption line, entry line, caption line, ...
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlp {

// switches and captions hold elements 0 to 500; entries use 1 to 500.
constexpr int maxentries = 500;
// A text for each entry, at its number 1 to maxentries; element 0 belongs to no entry.
using EntryTexts = std::array<std::string, maxentries + 1>;
inline constexpr std::string_view extension = ".qlp";
inline constexpr std::string_view variablekeyword = "variable";
inline constexpr std::string_view frameboxline = "framebox";

// ---- names ----
// A .qlp file name less its last 4 characters (empty when it has 4 or fewer).
std::string programname(std::string_view filename);
std::string filename(std::string_view programname);

// ---- reading ----
struct Contents {
    // Header values the file does not give (it cannot be opened, or ends inside its header)
    // stay unset, so the loader keeps what the load before set.
    std::optional<std::string> programlocation, cartridgelocation, cartridgepattern;
    std::vector<std::string> entries;  // entry lines as read, entry k at [k - 1]
    std::vector<std::string> captions; // caption lines; empty for a missing last caption
};
// Reads at most maxentries pairs; the rest of a longer file is left unread.
Contents read(std::string_view path);

// "variable" (exactly) gives an empty folder; any other non-empty folder gets its closing "\".
std::string normalisecartridgepath(std::string_view location);

// ---- entry kinds ----
enum class Kind { Frame, Option, Text, Check, None };
// Tested in this order, exactly and case-sensitively: the whole line "framebox", then the
// first characters "option", "text", "check".
Kind kindof(std::string_view entryline);
// The entry line less its keyword and the one character after it.
std::string switchof(std::string_view entryline, Kind kind);

// ---- writing (the wizard) ----
std::string checkentry(std::string_view sw);
// "framebox" when the switch is exactly that word, else "option " and the switch.
std::string optionentry(std::string_view sw);
std::string textentry(std::string_view sw);
// Writes the three header lines as a new file in place of any file of that name (a symbolic link
// of that name is replaced, not followed); fails, leaving that file as it was, when it cannot.
void writeheader(std::string_view path, std::string_view programlocation, std::string_view cartridgelocation,
                 std::string_view cartridgepattern);
// Appends one entry pair to a file that is there; fails, creating none, when it is missing, and
// when it cannot be opened or written.
void appendentry(std::string_view path, std::string_view entryline, std::string_view captionline);

} // namespace qlp
