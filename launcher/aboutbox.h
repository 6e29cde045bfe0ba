#pragma once
// The about box: the product label, the main window's icon and the credits. "&About..." shows
// it modal; "OK" unloads it, so each opening loads it anew.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/line.h"

class AboutBox : public platform::Form {
public:
    AboutBox();

    // ---- design, bottom of the stack first ----
    platform::Image Image1;
    platform::Label Label2_0; // the product label's light edge
    platform::Label Label2_1; // its dark edge
    platform::Label Label2_2; // its face
    platform::Line Line1;
    platform::Label Label1_1; // first credit line
    platform::Label Label1_0; // second credit line
    platform::CommandButton Command1;

    // ---- events ----
    void Load() override;
    void Command1_Click();
};

// The about box, loaded on first touch: aboutbox() loads it, aboutbox.loaded() tells without loading.
extern platform::FormSlot<AboutBox> aboutbox;
