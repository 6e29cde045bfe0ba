#pragma once
// The classic 3D look of every form: raised and sunken bevels, the default button's black
// frame, dotted focus rectangles, etched grey captions on disabled controls, grey menus, and
// message boxes with the style's picture and plain buttons centred under the text.
class QStyle;

namespace platform {

QStyle* newClassicStyle();

// Whether the user picked a style of their own, with Qt's -style switch (before the toolkit
// takes it off the arguments) or QT_STYLE_OVERRIDE.
bool styleChosenByUser(int argc, char** argv);

} // namespace platform
