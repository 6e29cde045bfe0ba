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

// The window system keeps window positions and sizes within 16 bits and the toolkit holds them
// to -32767 .. 32767; twips far outside that must still become pixels it can hold.
constexpr int pixelLimit = 32767;

// Every twips-to-pixels conversion goes through these: rounded, then saturated at pixelLimit, so
// no twips value (however large, infinite or NaN, which gives 0) overflows the pixel geometry.
int toPixels(double twips);
struct PixelRect {
    int x, y, width, height;
};
// Edges are rounded, so neighbouring rectangles meet; the size is held between minSize (a
// window of no height is unmapped) and pixelLimit.
PixelRect toPixels(double left, double top, double width, double height, int minSize = 0);
double toTwips(int pixels);

} // namespace platform
