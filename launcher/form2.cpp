#include "launcher/form2.h"

#include "launcher/form1.h"
#include "launcher/globals.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "resources/resources.h"

using namespace platform;

FormSlot<Form2> form2;

namespace {
const Form::Design design{.caption = "Orvalin Folder Selector",
                          .border = Form::Border::FixedToolWindow,
                          .innerWidth = 3195,
                          .innerHeight = 4260,
                          .showInTaskbar = false};
} // namespace

Form2::Form2()
    : Form("Form2", design), Drive1(*this, "Drive1"), Dir1(*this, "Dir1"), Command1(*this, "Command1"),
      Command2(*this, "Command2") {
    attempt([&] { setIcon(loadPicture(resources::foldericon)); });
    attempt([&] { Drive1.setDrivePicture(loadPicture(resources::drive)); });
    attempt([&] {
        Dir1.setFolderPictures(loadPicture(resources::folderopen), loadPicture(resources::folderclosed));
    });
    Drive1.Move(90, 90, 3015, 315);
    Dir1.Move(90, 480, 3015, 3180);
    Command1.setCaption("OK");
    Command1.Move(90, 3720, 1245, 435);
    Command2.setCaption("Cancel");
    Command2.Move(1860, 3720, 1245, 435);
    // Enter takes the open folder; Esc is no way out here, only "Cancel" and the close box are.
    setDefaultButton(&Command1);
    setTabOrder({&Drive1, &Dir1, &Command1, &Command2});

    Drive1.Change = [this] { Drive1_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form2::Load() { centre(); }

void Form2::Drive1_Change() {
    // A drive that can't be read leaves the folder list where it was.
    attempt([&] { Dir1.setPath(Drive1.Drive()); });
}

void Form2::Command1_Click() {
    const std::string folder = fs::withClosingBackslash(Dir1.Path());
    const bool applied =
        Caption() == configselectorcaption ? chooseconfigfolder(folder) : choosecartridgefolder(folder);
    // A folder that has gone since it was opened is not taken: the user picks another or cancels.
    if (applied) Unload();
}

void Form2::Command2_Click() { Unload(); }

bool Form2::choosecartridgefolder(const std::string& folder) {
    Form1& main = form1();
    // The list first: cartridgepath follows only once the list shows the folder, so the two never part.
    if (!attempt([&] { main.File1.setPath(folder); })) return false;
    cartridgepath = folder;
    return true;
}

bool Form2::chooseconfigfolder(const std::string& folder) {
    Form1& main = form1();
    const std::string listedbefore = main.File2.Path();
    if (!attempt([&] { main.File2.setPath(folder); })) return false;
    const std::string listed = fs::withClosingBackslash(main.File2.Path());
    const char drivebefore = fs::curDrive();
    const std::string dirbefore = fs::curDir(drivebefore);
    const bool current = attempt([&] {
        fs::chDrive(text::left(listed, 3));
        fs::chDir(listed);
    });
    if (!current) {
        // The config folder is both File2's folder and the current directory; put both back.
        attempt([&] { fs::chDrive(std::string(1, drivebefore)); });
        attempt([&] { fs::chDir(dirbefore); });
        attempt([&] { main.File2.setPath(listedbefore); });
        return false;
    }
    main.List1.Clear();
    main.fillprogramlist();
    return true;
}
