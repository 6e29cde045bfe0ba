#pragma once
// The shell's notification-area icon as a Windows program declares it: Shell_NotifyIconA
// with the first version of the NOTIFYICONDATA record, 88 bytes. The icon is named by hWnd and
// uID; a mouse action on it reaches the window hWnd as the message uCallbackMessage with the
// mouse message in lParam (see postMessage in form.h). A press sends WM_LBUTTONDOWN or
// WM_RBUTTONDOWN and the release of that button over the icon WM_LBUTTONUP or WM_RBUTTONUP (a
// release elsewhere sends nothing); a double click sends WM_LBUTTONDBLCLK. A notification area
// that reports a click only once it is over (one drawn by another process) gets the down and the
// up message together at that moment.
// Where the desktop has no notification area, a small window of our own stands in for the icon:
// it shows the icon, the tip as its tooltip (as plain text, as the notification area shows it)
// and the caption of the window hWnd as its title, and sends its own mouse presses, releases and
// double clicks along the same path. The icons move between the two, with the same tip and
// messages, whenever the notification area comes or goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct NOTIFYICONDATA {
    std::uint32_t cbSize;
    std::uint32_t hWnd;
    std::uint32_t uID;
    std::uint32_t uFlags;
    std::uint32_t uCallbackMessage;
    std::uint32_t hIcon;
    char szTip[64]; // in the ANSI code page (Windows-1252); the tip ends at the first NUL
};
static_assert(sizeof(NOTIFYICONDATA) == 88, "the first version of the record, as the shell reads it");

inline constexpr std::uint32_t NIM_ADD = 0;
inline constexpr std::uint32_t NIM_DELETE = 2;
inline constexpr std::uint32_t NIF_MESSAGE = 1;
inline constexpr std::uint32_t NIF_ICON = 2;
inline constexpr std::uint32_t NIF_TIP = 4;

inline constexpr std::int32_t WM_LBUTTONDOWN = 513;
inline constexpr std::int32_t WM_LBUTTONUP = 514;
inline constexpr std::int32_t WM_LBUTTONDBLCLK = 515;
inline constexpr std::int32_t WM_RBUTTONDOWN = 516;
inline constexpr std::int32_t WM_RBUTTONUP = 517;
inline constexpr std::int32_t WM_RBUTTONDBLCLK = 518;

// NIM_ADD puts an icon in place (it fails when one with that hWnd and uID is there already);
// NIM_DELETE takes it away (it fails when there is none). Other messages fail.
bool Shell_NotifyIconA(std::uint32_t message, const NOTIFYICONDATA& data);

// What Shell_NotifyIconA hands the record to. Tests put a recording one in place; an empty
// pointer puts back the desktop's. Returns the shell it replaces (empty when none was used yet).
class NotifyIconShell {
public:
    virtual ~NotifyIconShell() = default;
    virtual bool notify(std::uint32_t message, const NOTIFYICONDATA& data) = 0;
};
std::shared_ptr<NotifyIconShell> setNotifyIconShell(std::shared_ptr<NotifyIconShell> shell);

// The desktop's shell over QSystemTrayIcon. notificationArea says whether the desktop has a
// notification area now (the stand-in window is used while it has none); it is asked at every add
// and, while an icon is up, every half second, so that the icons follow a notification area that
// goes away or appears. watch() asks at once and moves the icons: the seam that lets tests drive
// the clock.
class DesktopNotifyIconShell : public NotifyIconShell {
public:
    virtual void watch() = 0;
};
std::shared_ptr<DesktopNotifyIconShell> desktopNotifyIconShell(std::function<bool()> notificationArea = {});

// The tip of a record as text: its bytes up to the first NUL, read as Windows-1252.
std::string tipText(const NOTIFYICONDATA& data);

} // namespace platform
