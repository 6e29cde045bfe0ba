#pragma once
// What the four wizard pages share in their design: the window, the strip picture and icon, the
// information panel on the right and the row of buttons along the bottom.
#include "platform/controls.h"
#include "platform/form.h"

#include <string>

namespace pagedesign {

// "Program Addition Wizard - Step n of 4", a fixed dialog 6615 x 4500 inside.
platform::Form::Design window(int page, bool inTaskbar);
// The main window's icon and the strip down the left side.
void decorate(platform::Form& page);
// Frame1 "Information" with Label4 inside it, showing the page's opening text.
void panel(platform::Frame& frame, platform::Label& label, double labelHeight, const std::string& text);
// Shows a field's or button's hover text in the information panel whenever the mouse moves over it.
void hover(platform::Control& control, platform::Label& panel, const std::string& text);
// "<<Back" (disabled for good), "Next>>" or "Finish", "E&xit".
void buttons(platform::CommandButton& back, platform::CommandButton& next, platform::CommandButton& exit,
             const char* nextCaption);

} // namespace pagedesign
