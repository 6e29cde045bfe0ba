#pragma once
// Loading a .qlp file written on the spot into the main window, for the option panel and the
// composition tests.
#include "launcher/form1.h"
#include "tests/support.h"

#include <string>
#include <vector>

namespace testsupport {

struct Entry {
    std::string line;
    std::string caption;
};

class PanelTest : public DriveTest {
protected:
    // Writes p.qlp with the header and the entry pairs and loads it, as a click on its name does
    // before composing.
    Form1& load(Form1& f, const std::vector<Entry>& entries, const std::string& program = "C:\\EMU\\EMU.EXE",
                const std::string& cartridges = "", const std::string& pattern = "") {
        std::vector<std::string> lines{program, cartridges, pattern};
        for (const Entry& e : entries) {
            lines.push_back(e.line);
            lines.push_back(e.caption);
        }
        writeLines("p.qlp", lines);
        f.configfile = "p.qlp";
        f.loadconfig();
        return f;
    }
    Form1& load(const std::vector<Entry>& entries) { return load(form1(), entries); }
};

} // namespace testsupport
