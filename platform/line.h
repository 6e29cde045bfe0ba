#pragma once
// A line drawn on a form between two points given in twips, BorderWidth pixels wide. It takes
// no input: clicks and mouse moves go to whatever lies under it.
#include "platform/controls.h"

namespace platform {

class Line : public Control {
public:
    Line(Container& parent, std::string name);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setPoints(double x1, double y1, double x2, double y2);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // The colour of the line (a system colour or 0xRRGGBB).
    void setBorderColor(Color c) { setForeColor(c); }

private:
    void reshape();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
};

} // namespace platform
