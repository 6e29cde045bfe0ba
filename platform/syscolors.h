#pragma once
// The system colours that designs name ("the button face", "the application workspace"), the
// classic standard scheme that gives each its colour, and the application palette built from it.
#include <cstdint>

class QColor;
class QPalette;

namespace platform {

using Color = std::uint32_t; // 0xRRGGBB, or one of the system colours below

// A system colour is its index in the scheme with the top bit set, as designs store it.
namespace SystemColor {
constexpr Color flag = 0x80000000u;
constexpr Color ScrollBar = flag | 0;
constexpr Color Desktop = flag | 1;
constexpr Color ActiveCaption = flag | 2;
constexpr Color InactiveCaption = flag | 3;
constexpr Color Menu = flag | 4;
constexpr Color Window = flag | 5;
constexpr Color WindowFrame = flag | 6;
constexpr Color MenuText = flag | 7;
constexpr Color WindowText = flag | 8;
constexpr Color CaptionText = flag | 9;
constexpr Color ActiveBorder = flag | 10;
constexpr Color InactiveBorder = flag | 11;
constexpr Color AppWorkspace = flag | 12;
constexpr Color Highlight = flag | 13;
constexpr Color HighlightText = flag | 14;
constexpr Color ButtonFace = flag | 15;
constexpr Color ButtonShadow = flag | 16;
constexpr Color GrayText = flag | 17;
constexpr Color ButtonText = flag | 18;
constexpr Color InactiveCaptionText = flag | 19;
constexpr Color ButtonHighlight = flag | 20;
constexpr Color DarkShadow3D = flag | 21;
constexpr Color Light3D = flag | 22;
constexpr Color InfoText = flag | 23;
constexpr Color InfoBackground = flag | 24;
} // namespace SystemColor

// 0xRRGGBB of a colour; a system colour through the scheme, an unknown one as the window's.
std::uint32_t rgbOf(Color c);
QColor qcolorOf(Color c);

// The palette that draws every form in the scheme's colours.
QPalette classicPalette();

} // namespace platform
