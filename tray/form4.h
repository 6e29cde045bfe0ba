#pragma once
// The tray form: loaded and never shown, it puts Orvalin's icon in the notification area and
// opens its menu as a popup when a mouse button is released over the icon.
//   form4.cpp           design, Load (menu, command line, icon), the icon's callback
//   form4_commands.cpp  the menu's commands
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

class Form4 : public platform::Form {
public:
    Form4();

    // ---- design ----
    platform::TextBox Text1; // the command line as copied at load; locked
    platform::Menu option;   // "Option", seen only as the popup menu
    platform::Menu launchpath;
    platform::Menu dash;
    platform::Menu qlpselect; // "Select &Program"
    platform::MenuArray qlpselected;
    platform::Menu backtoorvalin;
    platform::Menu help;
    platform::Menu dash2;
    platform::Menu closer;

    // ---- events ----
    void Load() override;
    void MouseMove(int button, int shift, double x, double y) override;
    void launchpath_Click();
    void qlpselected_Click(int index);
    void backtoorvalin_Click();
    void help_Click();
    void closer_Click();

private:
    // Shows the main window and unloads the tray form; the icon is gone already.
    void leavetraymode();
};

// The tray form, loaded on first touch: form4() loads it, form4.peek() looks without loading.
extern platform::FormSlot<Form4> form4;
