#include "wizard/step1.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/messagebox.h"
#include "wizard/globals.h"
#include "wizard/hovertexts.h"
#include "wizard/pagedesign.h"
#include "wizard/qlpname.h"
#include "wizard/steps.h"

platform::FormSlot<Step1> step1;

namespace {
// Page 2 begins the program's file anew as it opens, so a file of that name is given up only
// when the user says so; "&No", the default, keeps it and this page.
bool mayreplace(const std::string& programname) {
    std::string found;
    platform::attempt([&] { found = platform::fs::findFile(wizardqlpname(programname)); });
    if (found.empty()) return true;
    return platform::askYesNo("The config folder already holds the program file \"" + found +
                                  "\".\n\nReplace it with a new file for this program? All it holds now "
                                  "will be lost.",
                              "Program Addition Wizard");
}
} // namespace

Step1::Step1()
    : Form("step1", pagedesign::window(1, false)), Label1(*this, "Label1"), Text1(*this, "Text1"),
      Label2(*this, "Label2"), Text2(*this, "Text2"), Label3(*this, "Label3"), Text3(*this, "Text3"),
      Check1(*this, "Check1"), Label5(*this, "Label5"), Text4(*this, "Text4"), Frame1(*this, "Frame1"),
      Label4(Frame1, "Label4"), Command1(*this, "Command1"), Command3(*this, "Command3"),
      Command2(*this, "Command2") {
    pagedesign::decorate(*this);
    Label1.design("Program Name: (Required)", 1350, 120, 3225, 225);
    Text1.Move(1350, 360, 3225, 315);
    Label2.design("Program Location: (Required)", 1350, 840, 3225, 225);
    Text2.Move(1350, 1080, 3225, 315);
    Label3.design("Cartridge Location: (Optional)", 1350, 1560, 3225, 225);
    Text3.Move(1350, 1800, 1815, 315);
    Check1.setCaption("Variable Path");
    Check1.Move(3210, 1860, 1395, 225);
    Label5.design("Cartridge File Types: (Optional)", 1350, 2280, 3225, 255);
    Text4.Move(1350, 2520, 3225, 315);
    pagedesign::panel(Frame1, Label4, 3435, hovertexts::welcome);
    pagedesign::buttons(Command1, Command3, Command2, "Next>>");
    // "<<Back" is disabled, so the page opens with the focus on "E&xit".
    setTabOrder({&Command1, &Command2, &Command3, &Text1, &Text2, &Text3, &Text4, &Check1});

    Check1.Click = [this] { Check1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    pagedesign::hover(Text1, Label4, hovertexts::programname);
    pagedesign::hover(Text2, Label4, hovertexts::programlocation);
    pagedesign::hover(Text3, Label4, hovertexts::cartridgelocation);
    pagedesign::hover(Text4, Label4, hovertexts::cartridgetypes);
}

void Step1::Load() {
    Text1.setText(addprogramname);
    Text2.setText(addprogramlocation);
    Text3.setText(addcartridgelocation);
    Text4.setText(addcartridgetypes);
    centre();
}

void Step1::Check1_Click() {
    if (Check1.Value() == platform::CheckBox::Ticked) {
        Text3.setEnabled(false);
        Text3.setText("variable");
    } else {
        Text3.setEnabled(true);
        Text3.setText("");
    }
}

void Step1::Command3_Click() {
    // An open page 2 only comes forward and writes nothing, so there is nothing to ask.
    if (!step2.loaded() && !mayreplace(Text1.Text())) return;
    addprogramname = Text1.Text();
    addprogramlocation = Text2.Text();
    addcartridgelocation = Text3.Text();
    addcartridgetypes = Text4.Text();
    // Page 2 places itself where this page stands, so this page goes only after it is shown.
    step2().Show();
    Unload();
}

void Step1::Command2_Click() { Unload(); }
