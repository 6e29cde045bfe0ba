#include "launcher/aboutbox.h"
#include "launcher/form1.h"
#include "launcher/standins.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "tray/form4.h"

#include <algorithm>

using namespace platform;

namespace {
// What the window's height holds besides the two lists: the space above them, the title bar and
// the borders.
constexpr double listmargin = 3000;
} // namespace

void Form1::Resize() {
    doEvents();
    if (WindowState() == Minimized) return;
    // A move that the window manager refuses leaves the window where it is; the lists still fit.
    attempt([&] { centre(); });
    doEvents();
    // Lists that would need a negative height are shut to nothing rather than left at a stale one.
    const double listheight = std::max(0.0, Height() - listmargin);
    List1.setHeight(listheight);
    File1.setHeight(listheight);
}

void Form1::CloseBox() { process::endProcess(); }

void Form1::Command2_Click() { process::endProcess(); }

void Form1::Command4_Click() { aboutbox().Show(Modal); }

void Form1::Command5_Click() { runnotepad(fs::withClosingBackslash(File2.Path()) + configfile); }

void Form1::Command6_Click() {
    // A file that can't be deleted leaves the list and the button as they were, so nothing
    // claims a deletion that didn't happen.
    if (!attempt([&] { fs::kill(fs::withClosingBackslash(File2.Path()) + configfile); })) return;
    attempt([&] { refreshlistbox(); });
    Command6.setEnabled(false);
}

void Form1::Command8_Click() {
    Hide();
    form4();
}

void Form1::Command9_Click() { runwinhelp(); }
