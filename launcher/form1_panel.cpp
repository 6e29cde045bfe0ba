// The option panel: the controls of the loaded .qlp file, stacked under their template elements,
// and the window height that fits them. Every step that fails is skipped and the next one runs,
// so a damaged panel never stops a load.
#include "launcher/form1.h"

#include "launcher/qlpfile/qlpfile.h"
#include "platform/failure.h"

#include <algorithm>

using namespace platform;

namespace {
constexpr double designheight = 5115;

// The rank of a kind in the wizard's order: check boxes, option buttons, text boxes.
int wizardrank(qlp::Kind kind) {
    switch (kind) {
    case qlp::Kind::Check:
        return 0;
    case qlp::Kind::Option:
        return 1;
    case qlp::Kind::Text:
        return 2;
    default:
        return -1;
    }
}

bool reaches(const Control& c, double height) { return c.Top() + c.Height() >= height; }
} // namespace

void Form1::panelreset() {
    attempt([&] { Frame1(0).Move(1740, 2880); });
    firstinframe = 0;
    // The template goes home before the frames are unloaded, which would take it with them.
    attempt([&] { Option1(0).setContainer(*this); });
    attempt([&] { Option1(0).Move(1770, 3000); });
    for (int c = 1; c <= checkcount; ++c)
        attempt([&] { Check1.Unload(c); });
    for (int t = 1; t <= textcount; ++t) {
        attempt([&] { Text2.Unload(t); });
        attempt([&] { Label1.Unload(t); });
    }
    for (int o = 1; o <= optioncount; ++o)
        attempt([&] { Option1.Unload(o); });
    for (int f = 1; f <= framecount; ++f)
        attempt([&] { Frame1.Unload(f); });
    checkcount = 0;
    optioncount = 0;
    textcount = 0;
    framecount = 0;
    byposition = true;
}

void Form1::panelbuild() {
    int lastrank = 0;
    for (int k = 1; k <= entrycount && k <= qlp::maxentries; ++k) {
        std::string& entry = switches[std::size_t(k)];
        const std::string& caption = captions[std::size_t(k)];
        const qlp::Kind kind = qlp::kindof(entry);
        if (kind != qlp::Kind::Frame) {
            const int rank = wizardrank(kind);
            if (rank < lastrank) byposition = false;
            lastrank = std::max(lastrank, rank);
        }
        if (kind == qlp::Kind::Option || kind == qlp::Kind::Text || kind == qlp::Kind::Check)
            entry = qlp::switchof(entry, kind);

        switch (kind) {
        case qlp::Kind::Frame: {
            const int f = ++framecount;
            attempt([&] { Frame1.Load(f); });
            attempt([&] { Frame1(f).Move(Frame1(f).Left(), Frame1(f - 1).Top() + Frame1(f - 1).Height()); });
            attempt([&] { Frame1(f).setCaption(caption); });
            attempt([&] { Frame1(f).setVisible(true); });
            attempt([&] { Option1(0).setContainer(Frame1(f)); });
            attempt([&] { Option1(0).Move(30, 0); });
            firstinframe = 1;
            break;
        }
        case qlp::Kind::Option: {
            const int o = ++optioncount;
            optionswitch[std::size_t(o)] = entry;
            attempt([&] { Option1.Load(o); });
            if (firstinframe == 1) {
                attempt([&] { Option1(o).Move(Option1(0).Left(), Option1(0).Top() + Option1(0).Height()); });
                firstinframe = 2;
            } else {
                attempt([&] {
                    Option1(o).Move(Option1(o).Left(), Option1(o - 1).Top() + Option1(o - 1).Height());
                });
            }
            attempt([&] { Option1(o).setCaption(caption); });
            attempt([&] { Option1(o).setVisible(true); });
            attempt([&] {
                // The frame's own Top over 10 is the margin under its newest option.
                OptionButton& option = Option1(o);
                Frame& frame = Frame1(framecount);
                if (frame.Visible() && reaches(option, frame.Height()))
                    frame.setHeight(frame.Top() / 10 + option.Top() + option.Height());
            });
            if (framecount == 0) {
                // The first frame stacks under the last free option, and the timer measures it.
                attempt([&] { Frame1(0).setHeight(Option1(o).Height()); });
                attempt([&] { Frame1(0).setTop(Option1(o).Top()); });
            }
            break;
        }
        case qlp::Kind::Text: {
            const int t = ++textcount;
            textswitch[std::size_t(t)] = entry;
            attempt([&] { Label1.Load(t); });
            attempt([&] { Text2.Load(t); });
            attempt([&] { Label1(t).Move(Label1(t).Left(), Text2(t - 1).Top() + Text2(t - 1).Height()); });
            attempt([&] { Text2(t).Move(Text2(t).Left(), Label1(t).Top() + Label1(t).Height()); });
            attempt([&] { Label1(t).setCaption(caption + ":"); });
            attempt([&] { Label1(t).setVisible(true); });
            attempt([&] { Text2(t).setVisible(true); });
            break;
        }
        case qlp::Kind::Check: {
            const int c = ++checkcount;
            checkswitch[std::size_t(c)] = entry;
            attempt([&] { Check1.Load(c); });
            attempt([&] { Check1(c).Move(Check1(c).Left(), Check1(c - 1).Top() + Check1(c - 1).Height()); });
            attempt([&] { Check1(c).setCaption(caption); });
            attempt([&] { Check1(c).setVisible(true); });
            break;
        }
        case qlp::Kind::None:
            // A line of no known kind makes no control, and the controls can no longer be
            // paired with the switches by position.
            byposition = false;
            break;
        }
    }
}

void Form1::heightfit() {
    attempt([&] { setHeight(designheight); });
    // Each rule reads the window afresh: the height before it may have re-centred the window.
    auto fit = [&](const Control& last) {
        if (reaches(last, ScaleHeight())) setHeight(Top() / 4 + last.Top() + last.Height() + 200);
    };
    attempt([&] { fit(Check1(checkcount)); });
    attempt([&] { fit(Option1(optioncount)); });
    attempt([&] { fit(Text2(textcount)); });
    attempt([&] { fit(Frame1(framecount)); });
}

void Form1::Timer1_Timer() {
    const int f = framecount, o = optioncount;
    attempt([&] {
        Frame& frame = Frame1(f);
        if (o == 0 || !frame.Visible()) return;
        OptionButton& option = Option1(o);
        // Only an option made after this frame's framebox entry lies in it.
        if (&option.container() != static_cast<Container*>(&frame)) return;
        if (reaches(option, frame.Height()))
            frame.setHeight(frame.Top() / 10 + option.Top() + option.Height());
    });
    attempt([&] {
        const Frame& frame = Frame1(f);
        if (reaches(frame, ScaleHeight())) setHeight(Top() / 4 + frame.Top() + frame.Height() + 200);
    });
}
