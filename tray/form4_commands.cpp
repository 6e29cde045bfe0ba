#include "tray/form4.h"

#include "launcher/form1.h"
#include "launcher/standins.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/notifyicon.h"
#include "platform/process.h"
#include "tray/globals.h"

using namespace platform;

void Form4::launchpath_Click() {
    // A program that can't start is told once the config folder is current again, as the main
    // window's "&Launch" does; the empty line of "&Launch (No Command)" starts nothing and says
    // nothing. Tray mode goes on.
    std::optional<process::StartFailure> notstarted;
    attempt([&] { notstarted = launchline(Text1.Text()); });
    attempt([&] { fs::chDir(form1().File2.Path()); });
    if (notstarted) tellnotstarted(*notstarted);
}

void Form4::qlpselected_Click(int index) {
    // With no program listed, "[qlp Files]" names none: it only goes back to the main window,
    // where a config folder can be chosen.
    attempt([&] {
        ListBox& programs = form1().List1;
        if (index < programs.ListCount()) programs.setListIndex(index);
    });
    backtoorvalin_Click();
}

void Form4::backtoorvalin_Click() {
    attempt([&] { Shell_NotifyIconA(NIM_DELETE, trayicon); });
    leavetraymode();
}

void Form4::leavetraymode() {
    attempt([&] { form1().Show(); });
    Unload();
}

// The same help, and the same word when it can't be shown, as the main window's "&Help...".
void Form4::help_Click() { runwinhelp(); }

void Form4::closer_Click() {
    attempt([&] { Shell_NotifyIconA(NIM_DELETE, trayicon); });
    process::endProcess();
}
