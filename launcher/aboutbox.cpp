/*
 * Builds the about box: a fixed dialog with no control box, the product label, an image, a rule,
 * two credit lines and an OK button. The constructor lays everything out in twips and wires the
 * button. Load then takes the caption and the icon from the main window and centres the box. Every
 * step that can fail runs inside attempt, so a failure skips only that step. OK unloads the form.
 */
#include "launcher/aboutbox.h"

#include "launcher/form1.h"
#include "platform/failure.h"
#include "resources/resources.h"

using namespace platform;

FormSlot<AboutBox> aboutbox;

namespace {
const Form::Design design{.caption = "About",
                          .border = Form::Border::FixedDialog,
                          .innerWidth = 4260,
                          .innerHeight = 2475,
                          .controlBox = false,
                          .showInTaskbar = false};

const Font productfont{"Arial Black", 12, true};
const Font creditfont{"Arial", 8.25, false};

// All three layers share caption, font, alignment and a 3165 by 345 size, so only position and
// colour tell them apart. The face at 960,60 sits 30 twips from the light edge at 930,90 and from
// the dark edge at 990,30.
void productlabel(Label& l, double left, double top, Color text) {
    l.setCaption("Orvalin V.4");
    l.setFont(productfont);
    l.setAlignment(Alignment::Right);
    l.setForeColor(text);
    l.Move(left, top, 3165, 345);
}

void creditlabel(Label& l, const char* caption, double top) {
    l.setCaption(caption);
    l.setFont(creditfont);
    l.setAlignment(Alignment::Right);
    l.Move(960, top, 3135, 405);
}
} // namespace

AboutBox::AboutBox()
    : Form("AboutBox", design), Image1(*this, "Image1"), Label2_0(*this, "Label2_0"),
      Label2_1(*this, "Label2_1"), Label2_2(*this, "Label2_2"), Line1(*this, "Line1"),
      Label1_1(*this, "Label1_1"), Label1_0(*this, "Label1_0"), Command1(*this, "Command1") {
    // A band picture that fails to load leaves the form without it, and construction goes on.
    attempt([&] { setPicture(loadPicture(resources::aboutband)); });

    Image1.Move(180, 90, 480, 480);

    // Three copies of one text, each 30 twips off the next, give the label its raised look.
    productlabel(Label2_0, 930, 90, 0xFFFFFF);
    Label2_0.setBackColor(SystemColor::ButtonFace);
    productlabel(Label2_1, 990, 30, SystemColor::AppWorkspace);
    Label2_1.setTransparent(true);
    productlabel(Label2_2, 960, 60, SystemColor::ButtonFace);
    Label2_2.setTransparent(true);

    Line1.setPoints(2790, 1500, 4080, 1500);
    Line1.setBorderWidth(2);
    Line1.setBorderColor(SystemColor::WindowText);

    creditlabel(Label1_1, "Written by the Orvalin developers", 510);
    creditlabel(Label1_0, "Pictures and help: the Orvalin developers", 930);

    Command1.setCaption("OK");
    Command1.Move(2610, 2040, 1485, 345);
    // Enter presses OK, the only stop in the tab order.
    setDefaultButton(&Command1);
    setTabOrder({&Command1});

    Command1.Click = [this] { Command1_Click(); };
}

void AboutBox::Load() {
    // form1() loads the main window if it isn't loaded yet, so the box can open before it.
    attempt([&] { setCaption("About " + form1().Caption()); });
    attempt([&] { Image1.setPicture(form1().Icon()); });
    attempt([&] { centre(); });
}

void AboutBox::Command1_Click() { Unload(); }
