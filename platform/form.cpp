#include "platform/form.h"

#include "platform/failure.h"
#include "platform/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>

namespace platform {

// The Qt window of a form; it hands the window's own events to the form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& f, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(f) {
        // Controls keep their places from the top left when a form's height changes, so only
        // the newly uncovered strip needs painting: a tall panel refits without full repaints.
        setAttribute(Qt::WA_StaticContents);
        // The window fills its own background: a window the toolkit fills is taken as opaque
        // and painted in a pass of its own before the controls waiting for a paint are painted
        // again over it, which doubles the paint that ends a held load.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), palette().brush(QPalette::Window));
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        form_.CloseBox();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            form_.enterPressed();
            return;
        }
        if (e->key() == Qt::Key_Escape) return; // no cancel buttons here
        QWidget::keyPressEvent(e);
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange) form_.windowStateChanged();
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        form_.windowMoved(pos().x(), pos().y());
    }

private:
    friend class Form::PaintingHold;
    Form& form_;
    int paintingHolds_ = 0;
};

namespace {
constexpr int borderPx = 3;
int captionPx(Form::Border b) {
    switch (b) {
    case Form::Border::None:
        return 0;
    case Form::Border::FixedToolWindow:
        return 15;
    default:
        return 21;
    }
}

// Handles are our own numbers, not the window system's: they must fit in 32 bits wherever Qt
// runs, and a form that is never shown must have one without a native window.
std::uint32_t newHandle() {
    static std::uint32_t last = 0x10000;
    last += 4;
    if (last == 0) last = 0x10004;
    return last;
}
std::map<std::uint32_t, Form*>& windows() {
    static std::map<std::uint32_t, Form*> map;
    return map;
}
std::map<std::uint32_t, Picture>& icons() {
    static std::map<std::uint32_t, Picture> map;
    return map;
}
} // namespace

Form::Form(std::string name, const Design& design) : name_(std::move(name)), design_(design) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (design.border != Border::None)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (design.controlBox && design.border != Border::None)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    // A window left out of the taskbar is a tool window to the window manager.
    if (!design.showInTaskbar || design.border == Border::FixedToolWindow) flags |= Qt::Tool;
    window_ = std::make_unique<FormWindow>(*this, flags);
    window_->setObjectName(QString::fromStdString(name_));
    window_->setWindowTitle(QString::fromStdString(design.caption));
    width_ = design.innerWidth + ncWidth();
    height_ = design.innerHeight + ncHeight();
    applyGeometry();
    hWnd_ = newHandle();
    windows()[hWnd_] = this;
}

Form::~Form() {
    windows().erase(hWnd_);
    icons().erase(hIcon_);
}

QWidget* Form::client() const { return window_.get(); }

double Form::ncWidth() const { return design_.border == Border::None ? 0 : toTwips(2 * borderPx); }
double Form::ncHeight() const {
    return design_.border == Border::None ? 0 : toTwips(2 * borderPx + captionPx(design_.border));
}

std::string Form::Caption() const { return window_->windowTitle().toStdString(); }
void Form::setCaption(const std::string& c) { window_->setWindowTitle(QString::fromStdString(c)); }

void Form::setIcon(const Picture& p) {
    icons().erase(hIcon_);
    icon_ = p;
    hIcon_ = newHandle();
    icons()[hIcon_] = p;
    window_->setWindowIcon(p.icon());
}

void Form::setPicture(const Picture& p) {
    if (!background_) background_ = new QLabel(window_.get());
    auto* l = static_cast<QLabel*>(background_);
    l->setPixmap(p.pixmap());
    l->setGeometry(0, 0, p.pixelWidth(), p.pixelHeight());
    l->lower();
    l->show();
}

int Form::WindowState() const {
    if (window_->isVisible())
        return window_->isMinimized() ? Minimized : window_->isMaximized() ? Maximized : Normal;
    return requestedState_;
}

void Form::setWindowState(int state) {
    requestedState_ = state;
    if (!window_->isVisible()) return;
    if (state == Minimized)
        window_->showMinimized();
    else if (state == Maximized)
        window_->showMaximized();
    else
        window_->showNormal();
}

void Form::applyGeometry() {
    // The toolkit unmaps a window of no width or height, so a window always keeps a pixel.
    const PixelRect r = toPixels(left_, top_, width_ - ncWidth(), height_ - ncHeight(), 1);
    window_->setFixedSize(r.width, r.height);
    window_->move(r.x, r.y);
}

Form::PaintingHold Form::holdPainting() { return PaintingHold(window_.get()); }

Form::PaintingHold::PaintingHold(QWidget* window) : window_(window) {
    if (static_cast<FormWindow*>(window)->paintingHolds_++ == 0) window->setUpdatesEnabled(false);
}

Form::PaintingHold::~PaintingHold() {
    if (!window_ || --static_cast<FormWindow*>(window_.data())->paintingHolds_ > 0) return;
    window_->setUpdatesEnabled(true);
    // Areas marked for painting during the hold still count as pending, so the update that
    // enabling asks for can be dropped as already requested: request the paint outright.
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void Form::windowMoved(int x, int y) {
    // Our own moves land on the rounded place; only a move by the user changes Left and Top.
    if (x != toPixels(left_)) left_ = toTwips(x);
    if (y != toPixels(top_)) top_ = toTwips(y);
}

void Form::setHeight(double v) {
    if (WindowState() != Normal) throw Failure("can't move or size a minimized or maximized window");
    if (v < 0) throw Failure("invalid property value");
    height_ = v;
    applyGeometry();
    Resize();
}

void Form::Move(double left, double top) {
    if (WindowState() != Normal) throw Failure("can't move or size a minimized or maximized window");
    left_ = left, top_ = top;
    applyGeometry();
}

void Form::centre() {
    // A window asked to be larger than the window system can hold is held to the largest size it
    // can have, and is centred by that size: centred by the size asked for, all of it would lie
    // beyond the screen's edges. A window merely larger than the screen keeps its negative place.
    const double most = toTwips(pixelLimit);
    const double width = std::min(width_, most + ncWidth()), height = std::min(height_, most + ncHeight());
    Move((Screen::Width() - width) / 2, (Screen::Height() - height) / 2);
}

void Form::windowStateChanged() {
    const int now = WindowState();
    if (now == lastState_) return;
    lastState_ = now;
    Resize();
}

void Form::enterPressed() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* b = qobject_cast<QPushButton*>(focus); b && b->window() == window_.get() && b->isEnabled()) {
        b->click();
        return;
    }
    if (default_) default_->press();
}

bool Form::Visible() const { return window_->isVisible(); }

void Form::setTabOrder(const std::vector<Control*>& order) {
    tabOrder_ = order;
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void Form::Show(ShowMode mode) {
    const bool modal = mode == Modal;
    if (unloaded_) return;
    hiddenByCode_ = false;
    if (!shownOnce_) {
        shownOnce_ = true;
        Resize();
        if (unloaded_) return;
    }
    if (modal) window_->setWindowModality(Qt::ApplicationModal);
    // A form already on screen only comes to the front: its focus stays where the user left it.
    const bool wasVisible = window_->isVisible();
    if (requestedState_ == Minimized)
        window_->showMinimized();
    else
        window_->show();
    lastState_ = WindowState();
    window_->raise();
    window_->activateWindow();
    for (Control* c : tabOrder_) {
        if (wasVisible) break;
        if (c->Enabled() && c->Visible()) {
            c->widget()->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    if (!modal || inModal_) return;
    QEventLoop loop;
    // However the loop ends, nothing is left pointing at it; the form itself may be gone by then
    // (an unloaded form is deleted as soon as an event loop gets to it), which its window shows.
    struct LoopEnd {
        Form& form;
        QPointer<QWidget> window;
        ~LoopEnd() {
            if (!window) return;
            form.inModal_ = false;
            form.quitModal_ = nullptr;
        }
    } end{*this, window_.get()};
    inModal_ = true;
    quitModal_ = [running = QPointer<QEventLoop>(&loop)] {
        if (running) running->quit();
    };
    loop.exec();
}

void Form::Hide() {
    // A hidden window keeps the state it had on screen, which the user may have changed.
    if (window_->isVisible()) requestedState_ = WindowState();
    hiddenByCode_ = true;
    window_->hide();
}

void Form::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    windows().erase(hWnd_);
    window_->hide();
    if (quitModal_) quitModal_();
    quitModal_ = nullptr;
    if (onUnload_) onUnload_();
    disposeLater(this);
}

void disposeLater(Form* form) {
    // deleteLater runs only when control returns to the loop that was running at this call,
    // so a handler of the form itself finishes first.
    auto* holder = new QObject;
    QObject::connect(holder, &QObject::destroyed, [form] { delete form; });
    holder->deleteLater();
}

Form* formByHandle(std::uint32_t hWnd) {
    const auto it = windows().find(hWnd);
    return it == windows().end() ? nullptr : it->second;
}

Picture iconByHandle(std::uint32_t hIcon) {
    const auto it = icons().find(hIcon);
    return it == icons().end() ? Picture() : it->second;
}

bool sendMessage(std::uint32_t hWnd, std::uint32_t message, std::uint32_t wParam, std::int32_t lParam) {
    Form* form = formByHandle(hWnd);
    if (!form || message != WM_MOUSEMOVE) return false;
    int button = 0;
    if (wParam & 1) button |= 1;
    if (wParam & 2) button |= 2;
    if (wParam & 16) button |= 4;
    int shift = 0;
    if (wParam & 4) shift |= 1;
    if (wParam & 8) shift |= 2;
    const auto x = std::int16_t(std::uint32_t(lParam) & 0xFFFF);
    const auto y = std::int16_t(std::uint32_t(lParam) >> 16);
    form->MouseMove(button, shift, x * Screen::TwipsPerPixelX(), y * Screen::TwipsPerPixelY());
    return true;
}

void postMessage(std::uint32_t hWnd, std::uint32_t message, std::uint32_t wParam, std::int32_t lParam) {
    QMetaObject::invokeMethod(
        qApp, [=] { sendMessage(hWnd, message, wParam, lParam); }, Qt::QueuedConnection);
}

} // namespace platform
