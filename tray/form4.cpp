/*
 * Puts the tray form's icon in the notification area and opens its menu from it. Load hides the
 * form, copies the main window's program list into the qlpselected menu and its command line into
 * Text1, fills the shared trayicon record and adds the icon; if the add fails, it shows the main
 * window and unloads. The icon's messages reach MouseMove, which pops up the option menu when a
 * button is released.
 */
#include "tray/form4.h"

#include "launcher/form1.h"
#include "platform/failure.h"
#include "platform/notifyicon.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "resources/resources.h"
#include "tray/globals.h"

#include <cmath>
#include <cstring>

using namespace platform;

FormSlot<Form4> form4;

namespace {
const Form::Design design{.caption = "Orvalin Wex",
                          .border = Form::Border::None,
                          .innerWidth = 3480,
                          .innerHeight = 1080,
                          .controlBox = false,
                          .showInTaskbar = false};

constexpr long tiplength = 63; // the record's 64 bytes keep room for the closing NUL
} // namespace

Form4::Form4()
    : Form("Form4", design), Text1(*this, "Text1"), option("option", "Option"),
      launchpath(option, "launchpath", "&Launch (No Command)"), dash(option, "dash", "-"),
      qlpselect(option, "qlpselect", "Select &Program"), qlpselected(qlpselect, "qlpselected", "[qlp Files]"),
      backtoorvalin(option, "backtoorvalin", "&Orvalin..."), help(option, "help", "&Help..."),
      dash2(option, "dash2", "-"), closer(option, "closer", "&Close Orvalin") {
    attempt([&] { setIcon(loadPicture(resources::trayicon)); });
    Text1.Move(120, 120, 3240, 285);
    Text1.setLocked(true);

    launchpath.Click = [this] { launchpath_Click(); };
    qlpselected.Click = [this](int i) { qlpselected_Click(i); };
    backtoorvalin.Click = [this] { backtoorvalin_Click(); };
    help.Click = [this] { help_Click(); };
    closer.Click = [this] { closer_Click(); };
}

void Form4::Load() {
    attempt([&] { Hide(); });

    // Element 0 exists from the design and only takes the first caption.
    attempt([&] {
        const ListBox& programs = form1().List1;
        for (int k = 0; k < programs.ListCount(); ++k) {
            // A missing element is loaded before it gets its caption, and a failure for one
            // program still leaves the next ones to be tried.
            attempt([&] {
                if (!qlpselected.exists(k)) qlpselected.Load(k);
            });
            attempt([&] { qlpselected(k).setCaption(programs.List(k)); });
        }
    });

    attempt([&] { Text1.setText(form1().Text3.Text()); });

    attempt([&] {
        const std::string line = Text1.Text();
        launchpath.setCaption(line.empty() ? "&Launch (No Command)" : "&Launch (" + line + ")");
    });

    attempt([&] {
        trayicon.cbSize = sizeof(NOTIFYICONDATA);
        trayicon.hWnd = hWnd();
        // The form's icon handle also serves as the icon's id; the delete in the menu commands
        // passes this same record, so it names the same icon.
        trayicon.uID = hIcon();
        trayicon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
        // This makes the icon's mouse events reach MouseMove, with the real mouse message carried
        // in x.
        trayicon.uCallbackMessage = WM_MOUSEMOVE;
        trayicon.hIcon = hIcon();
        // At most 63 bytes go in. An 80-character line is cut to 63, and its NUL lands on the last
        // of the 64 bytes; the line "abc" gets its NUL at index 3, with spaces after it.
        const std::string tip = text::toAnsi(text::left(Text1.Text(), tiplength)).substr(0, tiplength);
        std::memset(trayicon.szTip, ' ', sizeof trayicon.szTip);
        std::memcpy(trayicon.szTip, tip.data(), tip.size());
        trayicon.szTip[tip.size()] = '\0';
    });

    // With no icon anywhere the hidden main window could never be reached again.
    const bool added = attempt([&] {
        if (!Shell_NotifyIconA(NIM_ADD, trayicon)) throw Failure("the icon could not be added");
    });
    if (!added) leavetraymode();
}

void Form4::MouseMove(int, int, double x, double) {
    // The mouse message came as a position in pixels and arrives in twips; rounding takes away
    // what the floating-point round trip may leave.
    const long message = std::lround(x / Screen::TwipsPerPixelX());
    if (message == WM_LBUTTONUP || message == WM_RBUTTONUP) PopupMenu(option);
}
