/*
 * Builds each information-panel text once, from a heading, an explanation and, for fields, an
 * example, joined with CR line breaks. The pages hand these constants to pagedesign::panel and
 * pagedesign::hover, which put them into the panel's label. Because hover keeps a reference, each
 * string must last the whole run, and as namespace-scope constants they do.
 */
#include "wizard/hovertexts.h"

namespace hovertexts {
namespace {
// Heading, explanation, an empty line and the example.
std::string field(const char* heading, const char* explanation, const char* example) {
    // Two CRs leave an empty line, so field("Switch:", "Type a switch...", "Example: '/run'")
    // shows the heading, the explanation, a blank line and then the example.
    return std::string(heading) + "\r" + explanation + "\r\r" + example;
}
// Buttons have no example, so one CR alone separates heading from explanation.
std::string button(const char* heading, const char* explanation) {
    return std::string(heading) + "\r" + explanation;
}
} // namespace

// The opening texts are plain strings with no heading or line breaks.
const std::string welcome =
    "Welcome to the Program Addition Wizard. Here you can create the configuration files "
    "needed to load a program through Orvalin. The first things which are required are a "
    "few file locations. ";
const std::string checkpage = "Program your check box controls here!";
const std::string optionpage = "Program your option buttons here!";
const std::string textpage = "Program your text box controls here!";

const std::string programname =
    field("Program Name:", "Type the name of the program you wish to add. It need not be the file name.",
          "Example: 'My Game'");
const std::string programlocation =
    field("Program Location:", "Type the file name of the program you wish to add.",
          "Example: 'c:\\dos\\game.exe'");
const std::string cartridgelocation =
    field("Cartridge Location:",
          "If your program is an emulator or uses extra files, then type the path where the extra files are "
          "located. If the extra files are not all located in the same place, click the 'Variable Path' box.",
          "Example: 'c:\\dosgames\\addons\\'");
const std::string cartridgetypes =
    field("Cartridge File Types:", "Type the file extension of the extra files.", "Example: '*.zip;*.exe'");

const std::string switchfield =
    field("Switch:", "Type a switch that your program uses in it's command line.", "Example: '/run'");
const std::string captionfield = field(
    "Caption:", "Type a caption to go with the current control which operates the switch.", "Example: 'Run'");
// The three save texts differ only in the kind of control named; pages 2 to 4 take one each.
const std::string savecheck =
    button("Save Control:", "Save the contents of the two text boxes above as a check box.");
const std::string saveoption =
    button("Save Control:", "Save the contents of the two text boxes above as an option button.");
const std::string savetext =
    button("Save Control:", "Save the contents of the two text boxes above as a text box.");

// Laid out like a button text, with a heading line above the explanation.
const std::string notsaved =
    button("Not Saved:", "The control could not be written to the configuration file. Check that the config "
                         "folder is there and can be written to, then click Save Control again.");

} // namespace hovertexts
