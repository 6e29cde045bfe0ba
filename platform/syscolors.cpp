#include "platform/syscolors.h"

#include <QColor>
#include <QPalette>
#include <array>

namespace platform {
namespace {

// The classic standard scheme, by system colour index.
constexpr std::array<std::uint32_t, 25> scheme{
    0xC0C0C0, // scroll bar
    0x008080, // desktop
    0x000080, // active caption
    0x808080, // inactive caption
    0xC0C0C0, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC0C0C0, // active border
    0xC0C0C0, // inactive border
    0x808080, // application workspace
    0x000080, // highlight
    0xFFFFFF, // highlight text
    0xC0C0C0, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC0C0C0, // inactive caption text
    0xFFFFFF, // button highlight
    0x000000, // 3D dark shadow
    0xDFDFDF, // 3D light
    0x000000, // tooltip text
    0xFFFFE1, // tooltip background
};

} // namespace

std::uint32_t rgbOf(Color c) {
    if (!(c & SystemColor::flag)) return c & 0xFFFFFF;
    const std::uint32_t index = c & ~SystemColor::flag;
    return index < scheme.size() ? scheme[index] : scheme[SystemColor::Window & ~SystemColor::flag];
}

QColor qcolorOf(Color c) { return QColor(QRgb(rgbOf(c))); }

QPalette classicPalette() {
    using S = QPalette;
    QPalette p;
    const auto all = [&](S::ColorRole role, Color c) { p.setColor(role, qcolorOf(c)); };
    all(S::Window, SystemColor::ButtonFace);
    all(S::WindowText, SystemColor::WindowText);
    all(S::Base, SystemColor::Window);
    all(S::AlternateBase, SystemColor::Window);
    all(S::Text, SystemColor::WindowText);
    all(S::Button, SystemColor::ButtonFace);
    all(S::ButtonText, SystemColor::ButtonText);
    all(S::Light, SystemColor::ButtonHighlight);
    all(S::Midlight, SystemColor::Light3D);
    all(S::Mid, SystemColor::ButtonShadow);
    all(S::Dark, SystemColor::ButtonShadow);
    all(S::Shadow, SystemColor::DarkShadow3D);
    all(S::Highlight, SystemColor::Highlight);
    all(S::HighlightedText, SystemColor::HighlightText);
    all(S::ToolTipBase, SystemColor::InfoBackground);
    all(S::ToolTipText, SystemColor::InfoText);
    all(S::PlaceholderText, SystemColor::GrayText);
    all(S::BrightText, SystemColor::ButtonHighlight);
    p.setColor(S::Link, QColor(0x00, 0x00, 0xFF));
    p.setColor(S::LinkVisited, QColor(0x80, 0x00, 0x80));
    // Greyed captions are drawn in grey text over a white shadow (the style etches them).
    for (S::ColorRole role : {S::WindowText, S::Text, S::ButtonText})
        p.setColor(S::Disabled, role, qcolorOf(SystemColor::GrayText));
    // A window that is not active keeps its selection in the highlight colour.
    for (S::ColorRole role : {S::Highlight, S::HighlightedText})
        p.setColor(S::Inactive, role, p.color(S::Active, role));
    return p;
}

} // namespace platform
