#include "platform/application.h"

#include "platform/classicstyle.h"
#include "platform/desktop.h"
#include "platform/dosfs.h"
#include "platform/formsface.h"
#include "platform/syscolors.h"

#include <QApplication>
#include <QPalette>
#include <malloc.h>

namespace platform {

void keepLargeBlocks() {
    // A window's paint buffer is reallocated at every height change, and a tall option panel
    // changes the height several times per load. Served from fresh mappings, each buffer
    // costs a page fault per page; kept in the heap, it is reused.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

void useClassicLook(bool classicStyle) {
    if (classicStyle) QApplication::setStyle(newClassicStyle());
    // Set after the style, which would otherwise put its own palette in place.
    QApplication::setPalette(classicPalette());
    useFormsFace();
}

Application::Application(int& argc, char** argv) {
    // The toolkit takes its own switches off the arguments, so the user's choice is read first.
    const bool ownStyle = styleChosenByUser(argc, argv);
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    keepLargeBlocks();
    useClassicLook(!ownStyle);
    fs::useEnvironmentDriveMap();
    registerNotepadStandIn();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

} // namespace platform
