#include "wizard/steps.h"

#include "launcher/qlpfile/qlpfile.h"
#include "platform/failure.h"
#include "wizard/globals.h"
#include "wizard/hovertexts.h"
#include "wizard/qlpname.h"
#include "wizard/step1.h"

using namespace platform;

platform::FormSlot<Step2> step2;
platform::FormSlot<Step3> step3;
platform::FormSlot<Step4> step4;

// ---------------------------------------------------------------- page 2

Step2::Step2()
    : EntryPage({2, 225, 3255, "Reference", "Next>>", hovertexts::checkpage, hovertexts::savecheck,
                 qlp::checkentry}),
      Check1(Frame2, "Check1") {
    Check1.setCaption("This is a check box");
    Check1.Move(120, 420, 2235, 255);
    taborder({&Check1});
}

void Step2::Load() {
    // Every later page of this pass writes to the file named here, whatever changes meanwhile.
    // The header is written to a new file that replaces the old one only once it is whole, so a
    // write that fails leaves a file of that name as it was; the saves then try it again.
    attempt([&] { qlpfile = wizardqlpname(addprogramname); });
    header = Header{addprogramlocation, addcartridgelocation, addcartridgetypes};
    headerpending = true;
    headerlanded();
    takeplace();
}

Form* Step2::previous() const { return step1.peek(); }
EntryPage* Step2::next() { return &step3(); }

// ---------------------------------------------------------------- page 3

Step3::Step3()
    : EntryPage({3, 195, 1815, "Reference (this is a Framebox)", "Next>>", hovertexts::optionpage,
                 hovertexts::saveoption, qlp::optionentry}),
      Option1_0(Frame2, "Option1_0"), Option1_1(Frame2, "Option1_1"), Check1(*this, "Check1") {
    Option1_0.setCaption("This is an option button");
    Option1_0.Move(120, 300, 2475, 195);
    Option1_1.setCaption("This is also an option button");
    Option1_1.Move(120, 600, 2475, 195);
    Option1_0.setValue(true);
    Check1.setCaption("Make a Framebox");
    Check1.Move(3240, 480, 1365, 345);
    taborder({&Option1_0, &Option1_1, &Check1});
    Check1.Click = [this] { Check1_Click(); };
}

void Step3::Check1_Click() {
    if (Check1.Value() == CheckBox::Ticked) {
        Text1.setEnabled(false);
        Text1.setText(std::string(qlp::frameboxline));
    } else {
        Text1.setEnabled(true);
        Text1.setText("");
    }
}

void Step3::saved() {
    Text1.setEnabled(true);
    Check1.setValue(CheckBox::Unticked);
}

Form* Step3::previous() const { return step2.peek(); }
EntryPage* Step3::next() { return &step4(); }

// ---------------------------------------------------------------- page 4

Step4::Step4()
    : EntryPage(
          {4, 195, 3255, "Reference", "Finish", hovertexts::textpage, hovertexts::savetext, qlp::textentry}),
      Label3(Frame2, "Label3"), Text3(Frame2, "Text3") {
    Label3.setCaption("This is a text box:");
    Label3.Move(150, 240, 1695, 165);
    Text3.Move(150, 450, 2925, 285);
    Text3.setText("(Your Text Here)");
    taborder({&Text3});
}

Form* Step4::previous() const { return step3.peek(); }
