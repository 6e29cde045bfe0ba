#include "platform/application.h"

#include "platform/desktop.h"
#include "platform/dosfs.h"

#include <QApplication>
#include <QFont>
#include <malloc.h>

namespace platform {

void keepLargeBlocks() {
    // A window's paint buffer is reallocated at every height change, and a tall option panel
    // changes the height several times per load. Served from fresh mappings, each buffer
    // costs a page fault per page; kept in the heap, it is reused.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

void useClassicFont() {
    // The forms are laid out in twips for a small sans-serif face of 8 points.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setQuitOnLastWindowClosed(false);
    keepLargeBlocks();
    useClassicFont();
    fs::useEnvironmentDriveMap();
    registerEditorStandIn();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

} // namespace platform
