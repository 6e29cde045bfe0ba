#include "platform/desktop.h"

#include "platform/cmdline.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/process.h"

namespace platform {
namespace {
// The file named behind "notepad.exe ", read as the editor reads its own command line: quotes
// group a name with blanks and are taken away, and an unquoted name with blanks is one name too.
std::string editedFile(const std::string& tail) {
    fs::PathLookup lookup;
    const std::vector<cmdline::Argument> args = cmdline::arguments(tail, lookup);
    if (args.empty()) return {};
    if (args.size() == 1) return args[0].written;
    if (tail.find('"') == std::string::npos) return tail;
    std::string joined;
    for (const auto& a : args)
        joined += (joined.empty() ? "" : " ") + a.written;
    return joined;
}
} // namespace

std::vector<std::string> desktopEditors(bool forAFile) {
    std::vector<std::string> editors{
        "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed", "featherpad", "leafpad"};
    if (forAFile) editors.push_back("xdg-open");
    return editors;
}

bool openInDesktopEditor(const std::string& hostPath) {
    const std::vector<std::string> args =
        hostPath.empty() ? std::vector<std::string>{} : std::vector{hostPath};
    for (const auto& editor : desktopEditors(!args.empty())) {
        try {
            // The editor is the desktop's, never a file of the current folder.
            const std::string program = process::findProgram(editor, process::Search::PathOnly);
            process::spawn(process::Launch{program, args, {}, process::NormalFocus});
            return true;
        } catch (const Failure&) {
        }
    }
    return false;
}

void registerNotepadStandIn() {
    process::setStandIn("notepad", [](const std::string& tail) {
        // The current folder is no file: "notepad.exe " alone opens an empty editor.
        const std::string file = editedFile(tail);
        return openInDesktopEditor(file.empty() ? std::string() : fs::toHost(file));
    });
}

} // namespace platform
