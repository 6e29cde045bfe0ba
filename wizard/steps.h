#pragma once
// Wizard pages 2 to 4, each with the samples of its kind of entry:
//   step2  check boxes; its Load writes the header of the pass's .qlp file
//   step3  option buttons and frameboxes, with "Make a Framebox"
//   step4  text boxes; "Finish" ends the wizard
#include "wizard/entrypage.h"

class Step2 : public EntryPage {
public:
    Step2();
    platform::CheckBox Check1; // sample "This is a check box"
    void Load() override;

protected:
    platform::Form* previous() const override;
    EntryPage* next() override;
};

class Step3 : public EntryPage {
public:
    Step3();
    platform::OptionButton Option1_0; // sample "This is an option button"
    platform::OptionButton Option1_1; // sample "This is also an option button"
    platform::CheckBox Check1;        // "Make a Framebox"
    void Check1_Click();

protected:
    platform::Form* previous() const override;
    EntryPage* next() override;
    void saved() override;
};

class Step4 : public EntryPage {
public:
    Step4();
    platform::Label Label3;  // sample "This is a text box:"
    platform::TextBox Text3; // sample holding "(Your Text Here)"

protected:
    platform::Form* previous() const override;
};

// The pages, loaded on first touch: step2() opens page 2, step2.peek() looks without loading.
extern platform::FormSlot<Step2> step2;
extern platform::FormSlot<Step3> step3;
extern platform::FormSlot<Step4> step4;
