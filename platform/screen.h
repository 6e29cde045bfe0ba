#pragma once
// The screen object and yielding to pending events.

namespace platform {

namespace Screen {
// 1440 / the screen's logical DPI.
double TwipsPerPixelX();
double TwipsPerPixelY();
double Width();  // twips
double Height(); // twips
enum MousePointerKind { Default = 0, Hourglass = 11 };
int MousePointer();
void setMousePointer(int pointer);
} // namespace Screen

// Runs pending input, paints, timer ticks and resizes, then returns.
void doEvents();

// Pixels for a twips value, rounded.
int toPixels(double twips);
double toTwips(int pixels);

} // namespace platform
