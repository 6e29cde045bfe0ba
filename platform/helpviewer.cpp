#include "platform/helpviewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace platform {
namespace {

QPointer<QTextBrowser>& viewer() {
    static QPointer<QTextBrowser> v;
    return v;
}

// The help is a page to read, not a dialog: the forms' bitmap face has one 8-point strike and
// no bold, so headings and bold words would come out as plain body text.
QFont documentFont() {
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(helpPoints);
    // Set, not inherited: the forms' face asks for unsmoothed text application-wide.
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace

std::string shippedFile(const std::string& name) {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {
        dir + "/" + QString::fromStdString(name),
        dir + "/../share/" + QCoreApplication::applicationName() + "/" + QString::fromStdString(name),
    };
    for (const QString& c : candidates) {
        const QFileInfo info(c);
        if (info.isFile() && info.isReadable()) return info.canonicalFilePath().toStdString();
    }
    return {};
}

bool showHelpWindow(const std::string& file) {
    const QString path = QString::fromStdString(file);
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) return false;
    probe.close();
    const QUrl url = path.startsWith(":/") ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);

    if (!viewer()) {
        auto* v = new QTextBrowser;
        v->setObjectName("HelpViewer");
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->setOpenExternalLinks(true);
        v->setFont(documentFont());
        QObject::connect(v, &QTextBrowser::sourceChanged, v, [v] {
            v->setWindowTitle(v->documentTitle().isEmpty() ? QStringLiteral("Help") : v->documentTitle());
        });
        viewer() = v;
    }
    QTextBrowser* v = viewer();
    if (v->source() == url)
        v->reload(); // the file may have changed since it was last shown
    else
        v->setSource(url);
    // Filled to the screen first: without a window manager a request to maximise does nothing.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) v->setGeometry(screen->availableGeometry());
    v->showMaximized();
    v->raise();
    v->activateWindow();
    return true;
}

} // namespace platform
