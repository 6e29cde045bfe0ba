#include "platform/line.h"

#include "platform/screen.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Paints the line in its own coordinates: the widget covers the line's bounding box widened by
// the pen on every side, so a thick or diagonal line is never clipped.
class LineWidget : public QWidget {
public:
    QPoint from, to; // pixels, relative to the widget
    int penWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(palette().color(QPalette::WindowText));
        pen.setWidth(penWidth);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        if (from == to)
            p.drawPoint(from);
        else
            p.drawLine(from, to);
    }
};

} // namespace

Line::Line(Container& parent, std::string name) : Control(parent, std::move(name), new LineWidget) {
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget()->setFocusPolicy(Qt::NoFocus);
    reshape();
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    reshape();
}

void Line::setBorderWidth(int pixels) {
    borderWidth_ = std::max(1, pixels);
    reshape();
}

void Line::reshape() {
    const double pad = toTwips(borderWidth_);
    Move(std::min(x1_, x2_) - pad, std::min(y1_, y2_) - pad, std::abs(x2_ - x1_) + 2 * pad,
         std::abs(y2_ - y1_) + 2 * pad);
    auto* w = static_cast<LineWidget*>(widget());
    const QPoint origin = w->geometry().topLeft();
    w->from = QPoint(toPixels(x1_), toPixels(y1_)) - origin;
    w->to = QPoint(toPixels(x2_), toPixels(y2_)) - origin;
    w->penWidth = borderWidth_;
    w->update();
}

} // namespace platform
