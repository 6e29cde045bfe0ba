/*
 * Routes every Shell_NotifyIconA call to a single shell held in a shared_ptr that is never freed.
 * The first call made while none is set creates the desktop shell, and setNotifyIconShell swaps
 * it.
 */
#include "platform/notifyicon.h"

#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {
// Never destroyed: the desktop's icons must not outlive the toolkit in static destruction.
std::shared_ptr<NotifyIconShell>& current() {
    static auto* shell = new std::shared_ptr<NotifyIconShell>;
    return *shell;
}
} // namespace

bool Shell_NotifyIconA(std::uint32_t message, const NOTIFYICONDATA& data) {
    if (!current()) current() = desktopNotifyIconShell();
    // The local copy keeps the shell alive through notify even if notify replaces current().
    const std::shared_ptr<NotifyIconShell> shell = current();
    return shell->notify(message, data);
}

std::shared_ptr<NotifyIconShell> setNotifyIconShell(std::shared_ptr<NotifyIconShell> shell) {
    return std::exchange(current(), std::move(shell));
}

std::string tipText(const NOTIFYICONDATA& data) {
    // Without a NUL, the search stops after all 64 bytes, so a full tip keeps every byte.
    const char* end = std::find(data.szTip, data.szTip + sizeof data.szTip, '\0');
    return text::fromAnsi(std::string_view(data.szTip, std::size_t(end - data.szTip)));
}

} // namespace platform
