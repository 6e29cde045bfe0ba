/*
 * Converts between twips and pixels through the primary screen's logical DPI, gives the screen's
 * size in twips, shows the mouse pointer as an application override cursor and yields to pending
 * events. The pointer kind lives in one file-wide value, and every twips-to-pixels step goes
 * through the rounded, clamped toPixels.
 */
#include "platform/screen.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {
int pointer = Screen::Default;

QScreen* primary() { return QGuiApplication::primaryScreen(); }
} // namespace

// Without a primary screen, or with a DPI of zero or less, 96 is used: 1440 / 96 gives 15 twips
// per pixel.
double Screen::TwipsPerPixelX() {
    QScreen* s = primary();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double Screen::TwipsPerPixelY() {
    QScreen* s = primary();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// With no screen it reports 800 by 600 pixels, which is 12000 by 9000 twips at 96 DPI.
double Screen::Width() {
    QScreen* s = primary();
    return (s ? s->geometry().width() : 800) * TwipsPerPixelX();
}

double Screen::Height() {
    QScreen* s = primary();
    return (s ? s->geometry().height() : 600) * TwipsPerPixelY();
}

int Screen::MousePointer() { return pointer; }

// Each kind other than Default holds exactly one pushed override cursor, so the old one is popped
// before a new one is pushed, and repeating the current kind pushes nothing.
void Screen::setMousePointer(int p) {
    if (p == pointer) return;
    if (pointer != Default) QApplication::restoreOverrideCursor();
    if (p == Hourglass)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (p != Default)
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    pointer = p;
}

void doEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The horizontal ratio serves both axes. At 15 twips per pixel, 1e9 twips is held at 32767.
int toPixels(double twips) {
    const double pixels = std::round(twips / Screen::TwipsPerPixelX());
    if (std::isnan(pixels)) return 0;
    return int(std::clamp(pixels, double(-pixelLimit), double(pixelLimit)));
}

PixelRect toPixels(double left, double top, double width, double height, int minSize) {
    const int x = toPixels(left), y = toPixels(top);
    // Both edges lie within the limits, so their difference can't overflow.
    const auto size = [minSize](int from, int to) { return std::clamp(to - from, minSize, pixelLimit); };
    // The size is the difference of two rounded edges: left 7 and width 15 at 15 twips per pixel
    // give x 0 and right edge 1, so width 1.
    return {x, y, size(x, toPixels(left + width)), size(y, toPixels(top + height))};
}

double toTwips(int pixels) { return pixels * Screen::TwipsPerPixelX(); }

} // namespace platform
