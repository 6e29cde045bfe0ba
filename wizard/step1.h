#pragma once
// Wizard page 1: the program name and the three header values. It writes nothing itself:
// "Next>>" hands the four values to page 2 through the wizard globals.
#include "platform/controls.h"
#include "platform/form.h"

class Step1 : public platform::Form {
public:
    Step1();

    // ---- design ----
    platform::Label Label1; // "Program Name: (Required)"
    platform::TextBox Text1;
    platform::Label Label2; // "Program Location: (Required)"
    platform::TextBox Text2;
    platform::Label Label3; // "Cartridge Location: (Optional)"
    platform::TextBox Text3;
    platform::CheckBox Check1; // "Variable Path"
    platform::Label Label5;    // "Cartridge File Types: (Optional)"
    platform::TextBox Text4;
    platform::Frame Frame1; // the information panel
    platform::Label Label4;
    platform::CommandButton Command1; // "<<Back"
    platform::CommandButton Command3; // "Next>>"
    platform::CommandButton Command2; // "E&xit"

    // ---- events ----
    void Load() override;
    void Check1_Click();
    void Command3_Click();
    void Command2_Click();
};

// Page 1, loaded on first touch: step1() opens it, step1.peek() looks without loading.
extern platform::FormSlot<Step1> step1;
