#include "launcher/standins.h"

#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/helpviewer.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/text.h"

using namespace platform;

namespace {
constexpr const char* messagetitle = "Orvalin";
} // namespace

// Trailing blanks go first, then everything up to the last "\", "/" or ":", then leading blanks: "
// C:\help\Orvalin.HLP " becomes "Orvalin.HLP", and the case-blind ".hlp" test turns it into
// "Orvalin.html".
std::string helpfilefor(const std::string& tail) {
    std::string name = tail;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (const std::size_t cut = name.find_last_of("\\/:"); cut != std::string::npos)
        name = name.substr(cut + 1);
    while (!name.empty() && name.front() == ' ')
        name.erase(0, 1);
    if (name.empty()) return {};
    // The help ships as HTML under the help file's own name.
    if (const std::size_t dot = name.rfind('.');
        dot != std::string::npos && text::iequals(name.substr(dot), ".hlp"))
        name.erase(dot);
    name += ".html";
    if (std::string shipped = shippedFile(name); !shipped.empty()) return shipped;
    // The ":/" prefix names a Qt resource, the copy embedded in the program.
    return ":/help/" + name;
}

void registerwinhelpstandin() {
    process::setStandIn("winhelp", [](const std::string& tail) {
        const std::string file = helpfilefor(tail);
        return !file.empty() && showHelpWindow(file);
    });
}

void runnotepad(const std::string& file) {
    bool started = false;
    std::optional<process::UnusableName> unusable;
    attempt([&] {
        // UnusableName is caught inside the attempt so it can be told apart: any other failure
        // leaves started false and unusable empty, and ends in the no-editor message.
        try {
            process::shellSystem("notepad.exe " + file, process::NormalFocus, process::Reads::OneFileName);
            started = true;
        } catch (const process::UnusableName& name) {
            unusable = name;
        }
    });
    if (started) return;
    if (unusable) {
        messageBox("This file name cannot be used:\n" + unusable->name + "\n\n" +
                       (unusable->reason == process::UnusableName::NoSuchDrive
                            ? "There is no such drive."
                            : "A file name cannot hold \" < > | ? * : or a control character, nor end in a "
                              "blank or a dot."),
                   messagetitle);
        return;
    }
    std::string tried = "notepad.exe";
    // The editors named come from desktopEditors, told whether a file is to be opened.
    for (const auto& editor : desktopEditors(!file.empty()))
        tried += ", " + editor;
    messageBox("No text editor could be started" + (file.empty() ? std::string(".") : " to open\n" + file) +
                   "\n\nLooked for: " + tried + ".",
               messagetitle);
}

void runwinhelp() {
    if (attempt([] { process::shellSystem("WinHelp Orvalin.hlp", process::MaximizedFocus); })) return;
    messageBox("The help could not be shown.\n\nNo help viewer (WinHelp) could be started, and Orvalin's own "
               "help file, Orvalin.html, could not be read.",
               messagetitle);
}

std::optional<process::StartFailure> launchline(const std::string& line) {
    try {
        process::shell(line, process::NormalFocus);
    } catch (const process::StartFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

void tellnotstarted(const process::StartFailure& failure) {
    std::string why;
    switch (failure.reason) {
    case process::NotStarted::EmptyLine:
        // An empty line started nothing, so no message is shown.
        return;
    case process::NotStarted::NotFound:
        why = "No program of that name was found.";
        break;
    case process::NotStarted::NotAProgram:
        why = "It is not a program that can be run here.";
        break;
    case process::NotStarted::NoPermission:
        why = "There is no permission to run it.";
        break;
    case process::NotStarted::Refused:
        // Only a refusal carries the system's own text, from what().
        why = std::string("The system would not start it: ") + failure.what() + ".";
        break;
    }
    messageBox("The program could not be started:\n" + failure.program + "\n\n" + why, messagetitle);
}
