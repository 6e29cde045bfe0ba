/*
 * Fills the main window's program list from the config folder's file list and acts on the command
 * line at load: "-wex" runs Command8_Click, "-add " runs Command3_Click and minimises, editoption
 * opens the rest of the line in the editor and ends the process, and any other non-empty line is
 * loaded as the config file. A click in the list loads the selected program's .qlp file.
 */
#include "launcher/form1.h"

#include "launcher/qlpfile/qlpfile.h"
#include "launcher/standins.h"
#include "platform/process.h"

#include <string_view>

using namespace platform;

namespace {
// The command line that opens a file in the text editor: this, then the file.
constexpr std::string_view editoption = "-edit ";
} // namespace

void Form1::fillprogramlist() {
    // One sorted pass: a config folder may hold thousands of programs.
    std::vector<std::string> names;
    names.reserve(std::size_t(File2.ListCount()));
    for (int i = 0; i < File2.ListCount(); ++i)
        names.push_back(qlp::programname(File2.List(i)));
    List1.AddItems(std::move(names));
}

void Form1::refreshlistbox() {
    File2.Refresh();
    // List1 is cleared first because fillprogramlist only adds to it.
    List1.Clear();
    fillprogramlist();
}

void Form1::Load() {
    fillprogramlist();
    const std::string cmd = process::commandLine();
    const std::string_view c = cmd;
    if (c.starts_with("-wex")) {
        Command8_Click();
    } else if (c.starts_with("-add ")) {
        Command3_Click();
        setWindowState(Minimized);
    } else if (c.starts_with(editoption)) {
        runnotepad(cmd.substr(editoption.size()));
        setWindowState(Minimized);
        process::endProcess();
    } else if (!cmd.empty()) {
        configfile = cmd;
        loadconfig();
    }
}

void Form1::List1_Click() {
    for (int i = 0; i < List1.ListCount(); ++i) {
        if (List1.Selected(i)) {
            configfile = List1.List(i) + std::string(qlp::extension);
            break;
        }
    }
    loadconfig();
    fillincommandline();
}
