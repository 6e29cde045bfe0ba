#include "launcher/form1.h"

#include "launcher/globals.h"
#include "launcher/qlpfile/qlpfile.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/text.h"

using namespace platform;

std::string cartridgepath;

std::string maketitle(const std::string& configfile) {
    std::string title = qlp::programname(configfile);
    // Only ASCII letters change case; bytes of other characters never equal "-" or a blank.
    bool raise = true;
    for (char& ch : title) {
        if (raise && ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        raise = ch == '-' || ch == ' ';
    }
    return title;
}

void Form1::loadconfig() {
    if (Screen::MousePointer() == Screen::Hourglass) return;
    // The height fit's resize handling yields, and painting the tall half-fitted window at each
    // yield would cost more than building it: the window paints once, when the load is done.
    const auto held = holdPainting();
    Screen::setMousePointer(Screen::Hourglass);
    // A failed step is skipped, these first ones as well: none may end the process or leave the
    // hourglass showing.
    attempt([&] { Command7.setVisible(false); });
    attempt([&] { File1.setPath("C:\\"); });

    attempt([&] { panelreset(); });
    for (int i = 1; i <= entrycount; ++i) {
        switches[std::size_t(i)].clear();
        captions[std::size_t(i)].clear();
    }
    entrycount = 0;
    attempt([&] { setCaption("Orvalin - " + maketitle(configfile)); });
    attempt([&] {
        Command1.setEnabled(true);
        Command5.setEnabled(true);
        Command6.setEnabled(true);
    });

    const qlp::Contents file = qlp::read(configfile);
    if (file.programlocation) programlocation = *file.programlocation;
    if (file.cartridgelocation) cartridgepath = *file.cartridgelocation;
    if (file.cartridgepattern) cartridgepattern = *file.cartridgepattern;
    for (std::size_t k = 0; k < file.entries.size(); ++k) {
        ++entrycount;
        switches[std::size_t(entrycount)] = file.entries[k];
        captions[std::size_t(entrycount)] = file.captions[k];
    }

    if (cartridgepath == qlp::variablekeyword) attempt([&] { Command7.setVisible(true); });
    cartridgepath = qlp::normalisecartridgepath(cartridgepath);
    attempt([&] { Text1.setText(programlocation); });
    if (!cartridgepath.empty()) attempt([&] { File1.setPath(cartridgepath); });
    if (!cartridgepattern.empty()) attempt([&] { File1.setPattern(cartridgepattern); });
    attempt([&] { panelbuild(); });
    attempt([&] { heightfit(); });
    Screen::setMousePointer(Screen::Default);
}
