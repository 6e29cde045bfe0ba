// The desktop's notification area behind Shell_NotifyIconA, and the window that stands in for
// it on a desktop that has none.
#include "platform/form.h"
#include "platform/notifyicon.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolTip>
#include <QWidget>
#include <map>
#include <utility>

namespace platform {
namespace {

// Posted, as the shell posts it: the form's handler may open a popup menu or take the icon
// away, which it must not do inside the icon's own event handling.
void callback(const NOTIFYICONDATA& d, std::int32_t mouseMessage) {
    if (d.uFlags & NIF_MESSAGE) postMessage(d.hWnd, d.uCallbackMessage, d.uID, mouseMessage);
}

// A tip is shown as the text it is, as the shell shows it: the toolkit alone would read a tip
// that looks like markup ("<b>BOLD</b>") as markup.
void showPlainTip(QWidget* window, const QHelpEvent* e) {
    const QString tip = window->toolTip();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(e->globalPos(),
                           QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(tip.toHtmlEscaped()),
                           window);
}

class StandInWindow : public QWidget {
public:
    StandInWindow(const NOTIFYICONDATA& d, const QPixmap& icon, const QString& tip, const QString& title)
        : QWidget(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
          data_(d), icon_(icon) {
        setObjectName(QStringLiteral("NotifyIconStandIn"));
        setWindowTitle(title);
        if (!icon.isNull()) setWindowIcon(QIcon(icon));
        setToolTip(tip);
        setFixedSize(std::max(icon.width(), 32) + 32, std::max(icon.height(), 32) + 16);
        // Near the corner where a notification area would be.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.right() - width() - 24, area.bottom() - height() - 48);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap((width() - icon_.width()) / 2, (height() - icon_.height()) / 2, icon_);
    }
    void mousePressEvent(QMouseEvent* e) override { send(e->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN); }
    // The window holds the mouse while a button is down; a release elsewhere is no click on it.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (rect().contains(e->position().toPoint())) send(e->button(), WM_LBUTTONUP, WM_RBUTTONUP);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        send(e->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK);
    }
    // Only the program takes the icon away; closing it would leave no way back.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
    bool event(QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return QWidget::event(e);
        showPlainTip(this, static_cast<QHelpEvent*>(e));
        return true;
    }

private:
    void send(Qt::MouseButton button, std::int32_t left, std::int32_t right) {
        if (button == Qt::LeftButton)
            callback(data_, left);
        else if (button == Qt::RightButton)
            callback(data_, right);
    }
    NOTIFYICONDATA data_;
    QPixmap icon_;
};

// Which mouse button is down on a window of ours, and what to do when it comes up over that
// window. The toolkit's own icon in a notification area is such a window: it reports a click as
// the button goes down, and the release reaches it wherever it happens (it holds the mouse while
// a button is down) and passes this filter on its way.
class ButtonWatch : public QObject {
public:
    ButtonWatch() { qApp->installEventFilter(this); }

    bool holding(Qt::MouseButton button) const { return held_ && heldButton_ == button; }
    // Runs f once the button that is down now comes up over the window it went down on; a
    // release elsewhere, or a press before then, forgets f.
    void whenReleased(std::function<void()> f) { released_ = std::move(f); }

protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        // A mouse event reaches the toolkit's window first and then the widget; only the
        // widget's counts.
        if (!target->isWidgetType()) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            held_ = static_cast<QWidget*>(target);
            heldButton_ = static_cast<QMouseEvent*>(e)->button();
            released_ = nullptr;
        } else if (e->type() == QEvent::MouseButtonRelease && held_ == target &&
                   static_cast<QMouseEvent*>(e)->button() == heldButton_) {
            const bool over = held_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
            held_ = nullptr;
            const std::function<void()> f = std::exchange(released_, nullptr);
            if (f && over) f();
        }
        return false;
    }

private:
    QPointer<QWidget> held_;
    Qt::MouseButton heldButton_ = Qt::NoButton;
    std::function<void()> released_;
};

// The toolkit's own icon in a notification area drawn over XEmbed is a window of ours too, and
// shows its tip the same way. (Where another program draws the area, the tip goes to it as
// plain text and that program shows it.)
class PlainAreaTips : public QObject {
public:
    PlainAreaTips() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        if (e->type() != QEvent::ToolTip || !target->inherits("QSystemTrayIconSys")) return false;
        showPlainTip(static_cast<QWidget*>(target), static_cast<QHelpEvent*>(e));
        return true;
    }
};

class DesktopShell : public DesktopNotifyIconShell {
public:
    explicit DesktopShell(std::function<bool()> notificationArea)
        : notificationArea_(std::move(notificationArea)) {
        watchTimer_.Tick = [this] { watch(); };
        watchTimer_.setEnabled(false);
        watchTimer_.setInterval(watchInterval);
    }
    ~DesktopShell() override {
        for (auto& [key, icon] : icons_)
            retire(icon);
    }

    bool notify(std::uint32_t message, const NOTIFYICONDATA& d) override {
        const std::pair key{d.hWnd, d.uID};
        if (message == NIM_ADD) {
            if (icons_.count(key)) return false;
            Icon& icon = icons_[key];
            icon.data = d;
            if (d.uFlags & NIF_ICON) icon.picture = iconByHandle(d.hIcon);
            icon.tip = (d.uFlags & NIF_TIP) ? QString::fromStdString(tipText(d)) : QString();
            put(icon, notificationArea());
            watchTimer_.setEnabled(true);
            return true;
        }
        if (message == NIM_DELETE) {
            const auto it = icons_.find(key);
            if (it == icons_.end()) return false;
            retire(it->second);
            icons_.erase(it);
            if (icons_.empty()) watchTimer_.setEnabled(false);
            return true;
        }
        return false;
    }

    void watch() override {
        if (icons_.empty()) return;
        const bool area = notificationArea();
        for (auto& [key, icon] : icons_) {
            if (icon.inArea == area) continue;
            retire(icon);
            put(icon, area);
        }
    }

private:
    // Often enough that an icon is back within about a second of its notification area leaving.
    static constexpr int watchInterval = 500;

    struct Icon {
        NOTIFYICONDATA data{};
        Picture picture; // with every size it has, so the notification area picks its own
        QString tip;
        bool inArea = false;
        QPointer<QSystemTrayIcon> tray;
        QPointer<StandInWindow> standIn;
    };

    bool notificationArea() const {
        return notificationArea_ ? notificationArea_() : QSystemTrayIcon::isSystemTrayAvailable();
    }

    // A click as the notification area reports it: as the button goes down when the icon is a
    // window of ours that holds the button now, with the up message at its release; otherwise
    // (the click is over) down and up together.
    void clicked(const NOTIFYICONDATA& d, Qt::MouseButton button, std::int32_t down, std::int32_t up) {
        callback(d, down);
        if (buttons_.holding(button))
            buttons_.whenReleased([d, up] { callback(d, up); });
        else
            callback(d, up);
    }

    void put(Icon& icon, bool area) {
        icon.inArea = area;
        if (area) {
            icon.tray = new QSystemTrayIcon(icon.picture.icon(), qApp);
            icon.tray->setToolTip(icon.tip);
            const NOTIFYICONDATA d = icon.data;
            // Tied to the watch, so no click reaches a shell that is gone.
            QObject::connect(icon.tray, &QSystemTrayIcon::activated, &buttons_,
                             [this, d](QSystemTrayIcon::ActivationReason why) {
                                 if (why == QSystemTrayIcon::Trigger)
                                     clicked(d, Qt::LeftButton, WM_LBUTTONDOWN, WM_LBUTTONUP);
                                 else if (why == QSystemTrayIcon::Context)
                                     clicked(d, Qt::RightButton, WM_RBUTTONDOWN, WM_RBUTTONUP);
                                 else if (why == QSystemTrayIcon::DoubleClick)
                                     callback(d, WM_LBUTTONDBLCLK);
                             });
            icon.tray->show();
        } else {
            const Form* owner = formByHandle(icon.data.hWnd);
            icon.standIn = new StandInWindow(icon.data, icon.picture.pixmap(), icon.tip,
                                             owner ? QString::fromStdString(owner->Caption()) : QString());
            icon.standIn->show();
        }
    }

    static void retire(Icon& icon) {
        if (icon.tray) {
            icon.tray->hide();
            icon.tray->deleteLater();
        }
        if (icon.standIn) {
            icon.standIn->hide();
            icon.standIn->deleteLater();
        }
    }

    std::function<bool()> notificationArea_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, Icon> icons_;
    ButtonWatch buttons_;
    PlainAreaTips tips_;
    Timer watchTimer_;
};

} // namespace

std::shared_ptr<DesktopNotifyIconShell> desktopNotifyIconShell(std::function<bool()> notificationArea) {
    return std::make_shared<DesktopShell>(std::move(notificationArea));
}

} // namespace platform
