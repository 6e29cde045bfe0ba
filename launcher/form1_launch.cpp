#include "launcher/form1.h"

#include "launcher/standins.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/process.h"

using namespace platform;

void Form1::Command1_Click() {
    attempt([&] { fillincommandline(); });

    std::string configfolder;
    attempt([&] { configfolder = File2.Path(); });

    std::string programfolder;
    if (const std::size_t cut = programlocation.rfind('\\'); cut != std::string::npos)
        programfolder = programlocation.substr(0, cut + 1);

    // Only the program folder's drive changes its directory; the current drive stays, so a program
    // on another drive starts in the current drive's directory.
    if (!programfolder.empty()) attempt([&] { fs::chDir(programfolder); });

    attempt([&] {
        const std::string line = Text3.Text();
        if (!line.empty() && line.front() == ' ') Text3.setText(line.substr(1));
    });

    std::optional<process::StartFailure> notstarted;
    attempt([&] { notstarted = launchline(Text3.Text()); });

    attempt([&] { fs::chDir(configfolder); });

    // Told only now: while the message waits for the user, other handlers run, and they must
    // find the config folder current.
    if (notstarted) tellnotstarted(*notstarted);
}
