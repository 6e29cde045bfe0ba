#include "platform/desktop.h"

#include "platform/failure.h"
#include "platform/process.h"

namespace platform {

std::vector<std::string> desktopEditors(bool forAFile) {
    std::vector<std::string> editors{
        "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed", "featherpad", "leafpad"};
    if (forAFile) editors.push_back("xdg-open");
    return editors;
}

bool openInDesktopEditor(const std::string& hostPath) {
    const std::vector<std::string> args =
        hostPath.empty() ? std::vector<std::string>{} : std::vector{hostPath};
    std::vector<std::string> reasons;
    for (const auto& editor : desktopEditors(!args.empty())) {
        try {
            // The editor is the desktop's, never a file of the current folder.
            const std::string program = process::findProgram(editor, process::Search::PathOnly);
            process::spawn(process::Launch{program, args, {}, process::NormalFocus});
            return true;
        } catch (const Failure& failure) {
            reasons.push_back(editor + ": " + failure.what());
        }
    }
    // The user is told only that none started; why each one didn't is for whoever looks into it.
    for (const auto& reason : reasons)
        skippedFailure("no desktop text editor started; " + reason, SourceLocation::current());
    return false;
}

void registerNotepadStandIn() {
    process::setStandIn(
        "notepad", [](const std::string& tail) { return openInDesktopEditor(process::openedFile(tail)); });
}

} // namespace platform
