/*
 * Lays out and runs a wizard page that saves Switch and Caption pairs to the pass's .qlp file. The
 * constructor places the controls with the Page's sizes and texts and wires up the clicks and
 * hover texts. Load names the file from addprogramname and moves the page onto the one before.
 * Saving makes sure the header is in the file before each pair. "Next>>" hands the file, the
 * header and the pending flag to the next page before this one unloads.
 */
#include "wizard/entrypage.h"

#include "launcher/qlpfile/qlpfile.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "wizard/globals.h"
#include "wizard/hovertexts.h"
#include "wizard/pagedesign.h"
#include "wizard/qlpname.h"

using namespace platform;

// The form's name follows the page number, so page 3 becomes "step3".
EntryPage::EntryPage(const Page& page)
    : Form("step" + std::to_string(page.number), pagedesign::window(page.number, true)),
      Label1(*this, "Label1"), Text1(*this, "Text1"), Label2(*this, "Label2"), Text2(*this, "Text2"),
      Command5(*this, "Command5"), Frame2(*this, "Frame2"), Frame1(*this, "Frame1"), Label4(Frame1, "Label4"),
      Command1(*this, "Command1"), Command3(*this, "Command3"), Command2(*this, "Command2"),
      entryline_(page.entryline) {
    pagedesign::decorate(*this);
    Label1.design("Switch: (Optional)", 1350, 300, 3255, page.label1Height);
    Text1.Move(1350, 510, page.text1Width, 315);
    Label2.design("Caption: (Optional)", 1350, 1140, 3255, 225);
    Text2.Move(1350, 1350, 3255, 315);
    Command5.setCaption("Save &Control");
    Command5.Move(2250, 1770, 1425, 345);
    setDefaultButton(&Command5);
    Frame2.setCaption(page.reference);
    Frame2.Move(1350, 2820, 3255, 1035);
    pagedesign::panel(Frame1, Label4, 3465, page.opening);
    pagedesign::buttons(Command1, Command3, Command2, page.nextCaption);

    Command5.Click = [this] { Command5_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    pagedesign::hover(Text1, Label4, hovertexts::switchfield);
    pagedesign::hover(Text2, Label4, hovertexts::captionfield);
    pagedesign::hover(Command5, Label4, page.saveHover);
}

void EntryPage::taborder(const std::vector<Control*>& samples) {
    std::vector<Control*> order{&Command1, &Command2, &Command3, &Text1, &Text2, &Command5};
    order.insert(order.end(), samples.begin(), samples.end());
    setTabOrder(order);
}

void EntryPage::Load() {
    attempt([&] { qlpfile = wizardqlpname(addprogramname); });
    takeplace();
}

void EntryPage::takeplace() {
    if (Form* before = previous()) attempt([&] { Move(before->Left(), before->Top()); });
}

bool EntryPage::headerlanded() {
    // With no header taken there is nothing to write, so a pending flag then makes the save fail.
    if (headerpending && header && attempt([&] {
            qlp::writeheader(qlpfile, header->programlocation, header->cartridgelocation,
                             header->cartridgetypes);
        }))
        headerpending = false;
    return !headerpending;
}

bool EntryPage::savepair(const std::string& entry, const std::string& caption) {
    const auto append = [&] { return attempt([&] { qlp::appendentry(qlpfile, entry, caption); }); };
    if (!headerlanded()) return false;
    if (append()) return true;
    // An append makes no file, so one that has gone is begun again: the header, then the pair.
    // Should it go again in between, the append fails once more and the next save begins it anew.
    if (!fs::findFile(qlpfile).empty()) return false;
    headerpending = true;
    return headerlanded() && append();
}

void EntryPage::Command5_Click() {
    // A failed write leaves the boxes as they are, so the next click tries the same pair again.
    if (!savepair(entryline_(Text1.Text()), Text2.Text())) {
        Label4.setCaption(hovertexts::notsaved);
        return;
    }
    Text1.setText("");
    Text2.setText("");
    saved();
}

void EntryPage::Command3_Click() {
    if (EntryPage* page = next()) {
        // next() has already run the page's Load, which named a file of its own; these lines
        // replace it with this pass's file.
        page->qlpfile = qlpfile;
        page->header = header;
        page->headerpending = headerpending;
        page->Show();
    }
    Unload();
}

// E&xit closes only this page; what was saved stays in the file.
void EntryPage::Command2_Click() { Unload(); }
