/*
 * Builds the main window's design. It places the buttons, lists and text boxes, and hides the
 * index 0 templates of the option panel. It sets the tab order and wires each control's event to
 * its handler in the other form1 files. Every resource picture loads under attempt, so a missing
 * one only leaves that control blank.
 */
#include "launcher/form1.h"

#include "platform/failure.h"
#include "resources/resources.h"

using namespace platform;

FormSlot<Form1> form1;

namespace {
const Form::Design design{.caption = "Orvalin",
                          .border = Form::Border::FixedSingle,
                          .innerWidth = 8520,
                          .innerHeight = 4710,
                          .minButton = true,
                          .showInTaskbar = false};

// Every command button is 885 by 585, on a grid of four columns 930 twips apart (4740, 5670, 6600,
// 7530) and two rows at 90 and 720.
void button(CommandButton& b, const char* caption, double left, double top, bool enabled = true) {
    b.setCaption(caption);
    b.Move(left, top, 885, 585);
    b.setEnabled(enabled);
}

} // namespace

Form1::Form1()
    : Form("Form1", design), Picture1(*this, "Picture1"), Image1(Picture1, "Image1"),
      Image2(Picture1, "Image2"), Command1(*this, "Command1"), Command2(*this, "Command2"),
      Command3(*this, "Command3"), Command4(*this, "Command4"), Command5(*this, "Command5"),
      Command6(*this, "Command6"), Command7(*this, "Command7"), Command8(*this, "Command8"),
      Command9(*this, "Command9"), Command10(*this, "Command10"), Label2_0(*this, "Label2_0"),
      Label2_1(*this, "Label2_1"), Label3_0(*this, "Label3_0"), Label3_1(*this, "Label3_1"),
      Text1(*this, "Text1"), Text3(*this, "Text3"), Check2(*this, "Check2"), List1(*this, "List1", true),
      File1(*this, "File1"), File2(*this, "File2"), Frame1(*this, "Frame1"), Option1(*this, "Option1"),
      Check1(*this, "Check1"), Label1(*this, "Label1"), Text2(*this, "Text2") {
    attempt([&] { setIcon(loadPicture(resources::icon)); });

    Picture1.Move(0, 0, 4560, 2610);
    Picture1.setAutoSize(true);
    attempt([&] { Picture1.setPicture(loadPicture(resources::background)); });
    Image1.setStretch(true);
    Image1.Move(-30, 0, 2145, 2565);
    attempt([&] { Image1.setPicture(loadPicture(resources::defaultpicture)); });
    Image2.setStretch(true);
    Image2.Move(90, 420, 2295, 1575);

    // Launch, Edit and Kill start disabled; loadconfig enables all three once a .qlp file is
    // loaded.
    button(Command1, "&Launch", 4740, 90, false);
    Command1.setFont(Font{"Arial", 9.75, true});
    button(Command3, "Add &Program...", 5670, 90);
    button(Command5, "&Edit .qlp File...", 6600, 90, false);
    button(Command9, "&Help...", 7530, 90);
    button(Command6, "&Kill .qlp File", 4740, 720, false);
    button(Command8, "&Shrink", 5670, 720);
    button(Command4, "&About...", 6600, 720);
    button(Command2, "E&xit", 7530, 720);
    // Enter launches.
    setDefaultButton(&Command1);

    // Stays hidden until loadconfig finds the variable cartridge keyword as the cartridge
    // location.
    Command7.setCaption("...");
    Command7.Move(8130, 2280, 285, 225);
    Command7.setVisible(false);
    Command10.setCaption("...");
    Command10.Move(6180, 2280, 285, 225);

    Check2.setCaption("Put Switches in &Middle of Command Line");
    Check2.Move(4740, 1380, 3375, 285);
    // Ticked, fillincommandline puts the switches before the cartridge; unticked, the cartridge
    // goes first.
    Check2.setValue(CheckBox::Ticked);
    Label3_1.design("Command Line:", 4740, 1740, 1155, 225);
    Text3.Move(4740, 1950, 3675, 285);
    // Shows the composed line, which fillincommandline rewrites whole on each change.
    Text3.setLocked(true);
    Text3.setBackColor(SystemColor::ButtonFace);

    Label2_1.design("Program Select:", 4740, 2310, 1185, 225);
    List1.Move(4740, 2520, 1725, 2010);
    Label2_0.design("Cartridge Slot:", 6570, 2310, 1125, 285);
    File1.Move(6570, 2520, 1845, 2010);
    // Holds until a .qlp file's cartridge pattern replaces it.
    File1.setPattern("*abc*.abc");
    // Hidden, it lists the .qlp files: its path is the config folder, and its files give List1 its
    // program names.
    File2.Move(4200, 2220, 285, 255);
    File2.setVisible(false);
    File2.setPattern("*.qlp");

    Label3_0.design("Program Location:", 60, 2670, 1500, 225);
    Text1.Move(60, 2880, 4515, 285);
    Text1.setLocked(true);

    // Index 0 of each array is a hidden template: panelbuild loads indices from 1 and stacks each
    // under the one before, so these positions are where the stacks start. panelreset puts
    // Frame1(0) and Option1(0) back at these same places.
    Check1(0).Move(60, 2970, 1635, 255);
    Check1(0).setVisible(false);
    Option1(0).Move(1770, 3000, 1485, 285);
    Option1(0).setVisible(false);
    Frame1(0).Move(1740, 2880, 1545, 375);
    Frame1(0).setVisible(false);
    Label1(0).Move(3330, 2820, 1335, 225);
    Label1(0).setVisible(false);
    Text2(0).Move(3300, 3000, 1365, 285);
    Text2(0).setVisible(false);

    // The hidden File2 and the panel's loaded controls are not in this list.
    setTabOrder({&Command1, &Command3, &Command5, &Command9, &Command6, &Command8, &Command4, &Command2,
                 &Check2, &Text3, &Command10, &List1, &Command7, &File1, &Text1});

    // ---- events ----
    List1.Click = [this] { List1_Click(); };
    File1.Click = [this] { File1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    // Array events pass the index; the compose handlers ignore it and rebuild the whole line.
    Check1.Click = [this](int i) { Check1_Click(i); };
    Option1.Click = [this](int i) { Option1_Click(i); };
    Text2.Change = [this](int i) { Text2_Change(i); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    // On each tick, once a second, Timer1_Timer grows the newest frame to its last option and the
    // window to that frame.
    Timer1.setInterval(1000);
}
