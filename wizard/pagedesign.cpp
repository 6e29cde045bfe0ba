/*
 * Gives the four wizard pages one shared look: each page builds its form from window, then calls
 * decorate, panel and buttons on its own controls, and hover links each field to its panel text.
 */
#include "wizard/pagedesign.h"

#include "platform/failure.h"
#include "platform/picture.h"
#include "resources/resources.h"

using namespace platform;

namespace pagedesign {

Form::Design window(int page, bool inTaskbar) {
    // Only the step number changes, so window(3, false) is captioned "Program Addition Wizard -
    // Step 3 of 4".
    return {.caption = "Program Addition Wizard - Step " + std::to_string(page) + " of 4",
            .border = Form::Border::FixedDialog,
            .innerWidth = 6615,
            .innerHeight = 4500,
            .showInTaskbar = inTaskbar};
}

void hover(Control& control, Label& panel, const std::string& text) {
    // Both references are kept, so the panel and text must outlive the control; a later call on
    // the same control replaces this handler.
    control.MouseMove = [&panel, &text](int, int, double, double) { panel.setCaption(text); };
}

void decorate(Form& page) {
    // A missing picture costs only the decoration.
    attempt([&] { page.setIcon(loadPicture(resources::icon)); });
    attempt([&] { page.setPicture(loadPicture(resources::wizardstrip)); });
}

void panel(Frame& frame, Label& label, double labelHeight, const std::string& text) {
    frame.setCaption("Information");
    frame.Move(4680, 0, 1845, 3855);
    label.Move(120, 300, 1635, labelHeight);
    label.setCaption(text);
}

void buttons(CommandButton& back, CommandButton& next, CommandButton& exit, const char* nextCaption) {
    back.setCaption("<<Back");
    back.Move(90, 4050, 975, 375);
    back.setEnabled(false);
    next.setCaption(nextCaption);
    next.Move(1080, 4050, 975, 375);
    exit.setCaption("E&xit");
    exit.Move(5550, 4020, 975, 375);
}

} // namespace pagedesign
