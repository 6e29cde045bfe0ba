// The composed command line: the program, the switches of what is ticked, chosen and filled,
// and the cartridge, in the order Check2 asks for. Rebuilt whole on every change.
#include "launcher/form1.h"

#include "launcher/globals.h"
#include "launcher/qlpfile/qlpfile.h"
#include "platform/failure.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

using namespace platform;

namespace {
// Takes the frame entries out of positions 1 .. total, closing up behind them and leaving the
// freed places at the end empty; later positions stay as they are.
void removeframeentries(qlp::EntryTexts& switches, int total) {
    std::size_t kept = 1;
    for (std::size_t k = 1; k <= std::size_t(total); ++k) {
        if (switches[k] == qlp::frameboxline) continue;
        if (kept != k) switches[kept] = std::move(switches[k]);
        ++kept;
    }
    for (; kept <= std::size_t(total); ++kept)
        switches[kept].clear();
}

// Adds each part to the line after a blank. The parts are all at hand before the line changes, so
// one that can't be had (its attempt skipped) leaves the line as it was.
void addparts(std::string& line, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts)
        line.append(" ").append(part);
}
} // namespace

void Form1::fillincommandline() {
    const int total = std::min(checkcount + framecount + optioncount + textcount, qlp::maxentries);
    attempt([&] { removeframeentries(switches, total); });

    // A file in the wizard's order pairs the controls with the switches by position; any other
    // file pairs each control with the entry that made it.
    auto checksw = [&](int i) {
        return byposition ? switches.at(std::size_t(i)) : checkswitch.at(std::size_t(i));
    };
    auto optionsw = [&](int i) {
        return byposition ? switches.at(std::size_t(checkcount + i)) : optionswitch.at(std::size_t(i));
    };
    auto textsw = [&](int i) {
        return byposition ? switches.at(std::size_t(checkcount + optioncount + i))
                          : textswitch.at(std::size_t(i));
    };

    std::string line = programlocation;
    auto switchpart = [&] {
        for (int i = 1; i <= checkcount; ++i)
            attempt([&] {
                if (Check1(i).Value() == CheckBox::Ticked) addparts(line, {checksw(i)});
            });
        for (int i = 1; i <= optioncount; ++i)
            attempt([&] {
                if (Option1(i).Value()) addparts(line, {optionsw(i)});
            });
        for (int i = 1; i <= textcount; ++i)
            attempt([&] {
                const std::string typed = Text2(i).Text();
                if (!typed.empty()) addparts(line, {textsw(i), typed});
            });
    };
    auto cartridgepart = [&] {
        attempt([&] {
            const std::string cartridge = File1.FileName();
            line += " " + cartridgepath + cartridge;
        });
    };
    if (Check2.Value() == CheckBox::Ticked) {
        switchpart();
        cartridgepart();
    } else {
        cartridgepart();
        switchpart();
    }
    attempt([&] { Text3.setText(line); });
}

void Form1::Check1_Click(int) { fillincommandline(); }
void Form1::Option1_Click(int) { fillincommandline(); }
void Form1::Text2_Change(int) { fillincommandline(); }
void Form1::Check2_Click() { fillincommandline(); }
