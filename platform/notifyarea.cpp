// The desktop's notification area behind Shell_NotifyIconA, and the window that stands in for
// it on a desktop that has none.
#include "platform/form.h"
#include "platform/notifyicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>
#include <map>
#include <utility>

namespace platform {
namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Posted, as the shell posts it: the form's handler may open a popup menu or take the icon
// away, which it must not do inside the icon's own event handling.
void callback(const NOTIFYICONDATA& d, std::int32_t mouseMessage) {
    if (d.uFlags & NIF_MESSAGE) postMessage(d.hWnd, d.uCallbackMessage, d.uID, mouseMessage);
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
    void mouseReleaseEvent(QMouseEvent* e) override { send(e->button(), WM_LBUTTONUP, WM_RBUTTONUP); }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        send(e->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK);
    }
    // Only the program takes the icon away; closing it would leave no way back.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }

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

class DesktopShell : public NotifyIconShell {
public:
    explicit DesktopShell(std::function<bool()> notificationArea)
        : notificationArea_(std::move(notificationArea)) {}
    ~DesktopShell() override {
        for (auto& [key, icon] : icons_)
            retire(icon);
    }

    bool notify(std::uint32_t message, const NOTIFYICONDATA& d) override {
        const std::pair key{d.hWnd, d.uID};
        if (message == NIM_ADD) {
            if (icons_.count(key)) return false;
            icons_[key] = add(d);
            return true;
        }
        if (message == NIM_DELETE) {
            const auto it = icons_.find(key);
            if (it == icons_.end()) return false;
            retire(it->second);
            icons_.erase(it);
            return true;
        }
        return false;
    }

private:
    struct Icon {
        QPointer<QSystemTrayIcon> tray;
        QPointer<StandInWindow> standIn;
    };

    Icon add(const NOTIFYICONDATA& d) {
        const QPixmap pixmap = (d.uFlags & NIF_ICON) ? iconByHandle(d.hIcon).pixmap() : QPixmap();
        const QString tip = (d.uFlags & NIF_TIP) ? qs(tipText(d)) : QString();
        Icon icon;
        const bool area = notificationArea_ ? notificationArea_() : QSystemTrayIcon::isSystemTrayAvailable();
        if (area) {
            icon.tray = new QSystemTrayIcon((d.uFlags & NIF_ICON) ? iconByHandle(d.hIcon).icon() : QIcon(), qApp);
            icon.tray->setToolTip(tip);
            // The desktop reports a click once; the window hears it as a Windows shell tells it.
            QObject::connect(icon.tray, &QSystemTrayIcon::activated,
                             [d](QSystemTrayIcon::ActivationReason why) {
                                 if (why == QSystemTrayIcon::Trigger) {
                                     callback(d, WM_LBUTTONDOWN);
                                     callback(d, WM_LBUTTONUP);
                                 } else if (why == QSystemTrayIcon::Context) {
                                     callback(d, WM_RBUTTONDOWN);
                                     callback(d, WM_RBUTTONUP);
                                 } else if (why == QSystemTrayIcon::DoubleClick) {
                                     callback(d, WM_LBUTTONDBLCLK);
                                 }
                             });
            icon.tray->show();
        } else {
            const Form* owner = formByHandle(d.hWnd);
            icon.standIn = new StandInWindow(d, pixmap, tip, owner ? qs(owner->Caption()) : QString());
            icon.standIn->show();
        }
        return icon;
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
};

} // namespace

std::shared_ptr<NotifyIconShell> desktopNotifyIconShell(std::function<bool()> notificationArea) {
    return std::make_shared<DesktopShell>(std::move(notificationArea));
}

} // namespace platform
