#include "platform/classicstyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// The option button, 12 x 12 pixels, drawn pixel for pixel: a round well whose outer rim is
// shadow grey above and left and white below and right, whose inner rim is black above and left
// and 3D light below and right. '.' is the background; ' ' and '*' the inside, '*' also the dot.
constexpr std::array<std::string_view, 12> optionpicture{
    "....dddd....", //
    "..ddkkkkdd..", //
    ".dkk    kkw.", //
    ".dk      lw.", //
    "dk   **   lw", //
    "dk  ****  lw", //
    "dk  ****  lw", //
    "dk   **   lw", //
    ".dk      lw.", //
    ".dkl    llw.", //
    "..wwllllww..", //
    "....wwww....", //
};

void drawOptionButton(const QStyleOption& o, QPainter& p) {
    const QPalette& pal = o.palette;
    const bool enabled = o.state & QStyle::State_Enabled;
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    // Pressed or disabled, the well is the button face, as a check box's is.
    const QColor inside =
        pal.color(group, enabled && !(o.state & QStyle::State_Sunken) ? QPalette::Base : QPalette::Button);
    const QColor dot = o.state & QStyle::State_On ? pal.color(group, QPalette::Text) : inside;
    const std::pair<char, QColor> parts[] = {
        {'d', pal.color(group, QPalette::Dark)},
        {'k', pal.color(group, QPalette::Shadow)},
        {'w', pal.color(group, QPalette::Light)},
        {'l', pal.color(group, QPalette::Midlight)},
        {' ', inside},
        {'*', dot},
    };
    const QPoint at = o.rect.topLeft();
    for (int y = 0; y < int(optionpicture.size()); ++y)
        for (int x = 0; x < int(optionpicture[y].size()); ++x)
            for (const auto& [part, colour] : parts)
                if (optionpicture[y][x] == part) p.fillRect(QRect(at + QPoint(x, y), QSize(1, 1)), colour);
}

// The forms' widths in twips were made for the classic dialog face with its 13-pixel check
// boxes and option buttons, the caption 4 pixels beside them; the option button's 12-pixel
// picture stands in the top left of its 13-pixel cell.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr,
                    const QWidget* w = nullptr) const override {
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(m, o, w);
        }
    }

    int styleHint(StyleHint h, const QStyleOption* o = nullptr, const QWidget* w = nullptr,
                  QStyleHintReturn* r = nullptr) const override {
        switch (h) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        case SH_MessageBox_CenterButtons:
            return 1;
        // Access keys are always underlined.
        case SH_UnderlineShortcut:
            return 1;
        case SH_ComboBox_Popup:
            return 0;
        default:
            return QProxyStyle::styleHint(h, o, w, r);
        }
    }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p,
                       const QWidget* w = nullptr) const override {
        if (e == PE_IndicatorRadioButton && o && p) {
            drawOptionButton(*o, *p);
            return;
        }
        QProxyStyle::drawPrimitive(e, o, p, w);
    }

    // The default button wears a black frame round its bevel; pressed, the bevel inside goes flat
    // with a shadow line.
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                     const QWidget* w = nullptr) const override {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
        if (e != CE_PushButtonBevel || !b || !(b->features & QStyleOptionButton::DefaultButton)) {
            QProxyStyle::drawControl(e, o, p, w);
            return;
        }
        const QRect outer = b->rect.adjusted(0, 0, -1, -1);
        p->save();
        p->setPen(b->palette.color(QPalette::Shadow));
        p->setBrush(b->palette.button());
        p->drawRect(outer);
        if (b->state & State_Sunken) {
            p->setPen(b->palette.color(QPalette::Dark));
            p->drawRect(outer.adjusted(1, 1, -1, -1));
            p->restore();
            return;
        }
        p->restore();
        QStyleOptionButton inner(*b);
        inner.rect = b->rect.adjusted(1, 1, -1, -1);
        inner.features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
        QProxyStyle::drawControl(e, &inner, p, w);
    }

    // A disabled caption is etched: grey text over its white shadow one pixel down and right.
    void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole role = QPalette::NoRole) const override {
        if (enabled || text.isEmpty()) {
            QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, role);
            return;
        }
        QPalette shadow = pal;
        const QPalette::ColorRole pen = role == QPalette::NoRole ? QPalette::WindowText : role;
        shadow.setColor(QPalette::Disabled, pen, pal.color(QPalette::Disabled, QPalette::Light));
        QProxyStyle::drawItemText(p, rect.translated(1, 1), flags, shadow, false, text, pen);
        QPalette grey = pal;
        grey.setColor(QPalette::Disabled, pen, pal.color(QPalette::Disabled, QPalette::Dark));
        QProxyStyle::drawItemText(p, rect, flags, grey, false, text, pen);
    }
};

} // namespace

QStyle* newClassicStyle() { return new ClassicStyle; }

bool styleChosenByUser(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "-style") == 0 || std::strcmp(a, "--style") == 0 ||
            std::strncmp(a, "-style=", 7) == 0 || std::strncmp(a, "--style=", 8) == 0)
            return true;
    }
    return false;
}

} // namespace platform
