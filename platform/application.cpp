#include "platform/application.h"

#include "platform/desktop.h"
#include "platform/dosfs.h"

#include <QApplication>
#include <QFont>

namespace platform {

void useClassicFont() {
    // The forms are laid out in twips for a small sans-serif face of 8 points.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setQuitOnLastWindowClosed(false);
    useClassicFont();
    fs::useEnvironmentDriveMap();
    registerEditorStandIn();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

} // namespace platform
