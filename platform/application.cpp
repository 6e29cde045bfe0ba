#include "platform/application.h"

#include "platform/desktop.h"
#include "platform/dosfs.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>
#include <malloc.h>

namespace platform {

void keepLargeBlocks() {
    // A window's paint buffer is reallocated at every height change, and a tall option panel
    // changes the height several times per load. Served from fresh mappings, each buffer
    // costs a page fault per page; kept in the heap, it is reused.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

namespace {
// The forms' widths in twips were made for the classic dialog face of 8 points with its 13-pixel
// check boxes and round option buttons, the caption 4 pixels beside them.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr,
                    const QWidget* w = nullptr) const override {
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(m, o, w);
        }
    }
};
} // namespace

void useClassicLook() {
    QApplication::setStyle(new ClassicStyle);
    // At 8.25 points, 11 pixels at 96 DPI, this face is as tall as the classic dialog face and a
    // little narrower, so every caption of the designs fits the width its control was given.
    QFont font(QString::fromLatin1(formsFace));
    font.setPointSizeF(formsPoints);
    QApplication::setFont(font);
}

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setQuitOnLastWindowClosed(false);
    keepLargeBlocks();
    useClassicLook();
    fs::useEnvironmentDriveMap();
    registerEditorStandIn();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

} // namespace platform
