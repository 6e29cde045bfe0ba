#pragma once
// The folder selector: a small modal dialog whose caption is its mode. "OK" takes the folder that
// the folder list has open: in config mode it becomes the config folder (File2, the current drive
// and directory, the program list); in any other mode the cartridge folder (cartridgepath, File1).
#include "platform/controls.h"
#include "platform/folderlists.h"
#include "platform/form.h"

#include <string>

// The two modes, as the openers on the main window caption the dialog.
inline constexpr const char* configselectorcaption = "Orvalin Config Folder Selector";
inline constexpr const char* cartridgeselectorcaption = "Orvalin Cartridge Folder Selector";

class Form2 : public platform::Form {
public:
    Form2();

    platform::DriveListBox Drive1;
    platform::DirListBox Dir1;
    platform::CommandButton Command1; // "OK"
    platform::CommandButton Command2; // "Cancel"

    void Load() override;
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    // Each applies a folder ending in "\" and tells whether it could; when it can't, nothing
    // outside the dialog has changed.
    bool chooseconfigfolder(const std::string& folder);
    bool choosecartridgefolder(const std::string& folder);
};

// The folder selector, loaded on first touch: form2() loads it, form2.loaded() tells without loading.
extern platform::FormSlot<Form2> form2;
