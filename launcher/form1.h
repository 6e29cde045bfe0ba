#pragma once
// The main window. Its code is split by concern:
//   form1.cpp            design, event wiring, the accessor
//   form1_startup.cpp    Load, the program list, refreshlistbox, the click on a program name
//   form1_loader.cpp     loadconfig and the window title
//   form1_panel.cpp      the option panel: reset, build, height fit, timer refit
//   form1_compose.cpp    fillincommandline and the panel's events
//   form1_launch.cpp     "&Launch"
//   form1_commands.cpp   Resize and the other command buttons
//   form1_cartridge.cpp  the cartridge pick and the two folder selector openers
//   form1_addprogram.cpp "Add &Program...", which opens the wizard
#include "launcher/qlpfile/qlpfile.h"
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

#include <string>

class Form1 : public platform::Form {
public:
    Form1();

    // ---- design (containers first: controls inside them go before them) ----
    platform::PictureBox Picture1;
    platform::Image Image1;
    platform::Image Image2;
    platform::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
        Command9, Command10;
    platform::Label Label2_0; // "Cartridge Slot:"
    platform::Label Label2_1; // "Program Select:"
    platform::Label Label3_0; // "Program Location:"
    platform::Label Label3_1; // "Command Line:"
    platform::TextBox Text1;
    platform::TextBox Text3;
    platform::CheckBox Check2;
    platform::ListBox List1;
    platform::FileListBox File1;
    platform::FileListBox File2;
    platform::ControlArray<platform::Frame> Frame1;
    platform::ControlArray<platform::OptionButton> Option1;
    platform::ControlArray<platform::CheckBox> Check1;
    platform::ControlArray<platform::Label> Label1;
    platform::ControlArray<platform::TextBox> Text2;
    platform::Timer Timer1;

    // ---- the loaded .qlp file ----
    std::string configfile;
    std::string programlocation;
    std::string cartridgepattern;
    qlp::EntryTexts switches;
    qlp::EntryTexts captions;
    int entrycount = 0;

    // ---- the option panel ----
    int checkcount = 0, optioncount = 0, textcount = 0, framecount = 0;
    int firstinframe = 0;
    // Each control's own switch, used when the entries are not in the wizard's order and the
    // controls cannot be paired with the switches by position (form1_compose.cpp).
    qlp::EntryTexts checkswitch, optionswitch, textswitch;
    bool byposition = true;

    // ---- public procedures ----
    void fillincommandline();
    void refreshlistbox();
    // Adds the program names of File2's files to List1 (start-up and the config folder selector).
    void fillprogramlist();

    // ---- events ----
    void Load() override;
    void Resize() override;
    void CloseBox() override;
    void List1_Click();
    void loadconfig(); // the click handling of File2
    void Timer1_Timer();
    void Check1_Click(int index);
    void Option1_Click(int index);
    void Text2_Change(int index);
    void Check2_Click();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();

    // ---- steps the loader calls ----
    void panelreset();
    void panelbuild();
    void heightfit();
};

// The main window, loaded on first touch: form1() loads it, form1.peek() looks without loading.
extern platform::FormSlot<Form1> form1;

// The title a .qlp file name gives the window: the name less ".qlp", its first character and
// each one after "-" or a blank in upper case.
std::string maketitle(const std::string& configfile);
