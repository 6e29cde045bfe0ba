#include "platform/desktop.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/process.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t colon = rest.find(':', start);
        if (colon == std::string::npos) colon = rest.size();
        const std::string candidate = rest.substr(start, colon - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = colon + 1;
    }
    return {};
}
} // namespace

std::vector<std::string> desktopEditors(bool forAFile) {
    std::vector<std::string> editors{
        "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed", "featherpad", "leafpad"};
    if (forAFile) editors.push_back("xdg-open");
    return editors;
}

bool openInEditor(const std::string& hostPath) {
    const std::vector<std::string> args =
        hostPath.empty() ? std::vector<std::string>{} : std::vector{hostPath};
    for (const auto& editor : desktopEditors(!args.empty())) {
        const std::string program = onPath(editor);
        if (program.empty()) continue;
        try {
            process::spawn(process::Launch{program, args, {}, process::NormalFocus});
            return true;
        } catch (const Failure&) {
        }
    }
    return false;
}

void registerEditorStandIn() {
    process::setStandIn("notepad", [](const std::string& tail) {
        // The current folder is no file: "notepad.exe " alone opens an empty editor.
        return openInEditor(tail.empty() ? std::string() : fs::toHost(tail));
    });
}

} // namespace platform
