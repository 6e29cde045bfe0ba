// Every caption of every form's design fits the place its design gives it, in the forms' face.
#include "launcher/aboutbox.h"
#include "launcher/form1.h"
#include "launcher/form2.h"
#include "platform/application.h"
#include "platform/captions.h"
#include "platform/formsface.h"
#include "tests/wizardfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<QString> words(const QStringList& lines) {
    std::vector<QString> out;
    for (const QString& l : lines)
        for (const QString& w : l.split(QRegularExpression(QStringLiteral("[ \r\n]+")), Qt::SkipEmptyParts))
            out.push_back(w);
    return out;
}

// Whether the ink of the lines stays inside a box of the height: top-aligned lines from its top,
// centred ones centred (they may overflow it by a little leading, never by ink).
bool inkFits(const QStringList& lines, const QFontMetrics& fm, int height, bool centred) {
    if (lines.isEmpty()) return true;
    const int n = int(lines.size()), ls = fm.lineSpacing();
    const int baseline = (centred ? (height - n * ls) / 2 : 0) + fm.ascent();
    return baseline + fm.tightBoundingRect(lines.first()).top() >= 0 &&
           baseline + (n - 1) * ls + fm.tightBoundingRect(lines.last()).bottom() < height;
}

// The captions of one form that do not fit, each with its form and control.
std::vector<std::string> clipped(const Form& form) {
    std::vector<std::string> out;
    const auto fail = [&](const QWidget* w, const QString& caption) {
        out.push_back(form.Name() + "." + w->objectName().toStdString() + " \"" + caption.toStdString() +
                      "\"");
    };
    for (QWidget* w : form.client()->findChildren<QWidget*>()) {
        const QFontMetrics fm = w->fontMetrics();
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.rect = b->rect();
            const bool check = qobject_cast<QCheckBox*>(w);
            const QRect room = b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
            // A caption too wide for one line wraps at blanks, its lines centred on their ink.
            const QString shown = showncaption(b->text()).text;
            const QStringList lines = captionlines(shown, fm, room.width(), true);
            bool fits = words(lines) == words({shown});
            for (const QString& l : lines)
                fits = fits && fm.horizontalAdvance(l) <= room.width();
            fits = fits && inkFits(lines, fm, room.height(), true);
            if (!fits) fail(w, b->text());
        } else if (auto* v = dynamic_cast<CaptionView*>(w); v && !v->isHidden()) {
            const QStringList lines = v->lines();
            bool fits = words(lines) == words({showncaption(v->caption()).text});
            for (const QString& l : lines)
                fits = fits && fm.horizontalAdvance(l) <= v->width();
            fits = fits && inkFits(lines, fm, v->height(), v->alignment() & Qt::AlignVCenter);
            if (!fits)
                fail(v->parentWidget() && qobject_cast<QAbstractButton*>(v->parentWidget())
                         ? v->parentWidget()
                         : v,
                     v->caption());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (8 + fm.horizontalAdvance(showncaption(g->title()).text) + 2 > g->width()) fail(w, g->title());
        }
    }
    return out;
}

class Designs : public testsupport::WizardTest {};

TEST_F(Designs, EveryCaptionFitsItsControlInTheFormsFace) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family().toStdString(), formsFace())
        << "tools/deps.sh installs it";
    std::vector<std::string> bad;
    const auto check = [&](const Form& f) {
        const std::vector<std::string> more = clipped(f);
        bad.insert(bad.end(), more.begin(), more.end());
    };
    check(form1());
    check(form2());
    check(aboutbox());
    aboutbox().Unload();
    form2().Unload();
    click(form1().Command3);
    check(step1());
    Step2& p2 = passpage1("Game");
    check(p2);
    click(p2.Command3);
    settle();
    check(step3());
    click(step3().Command3);
    settle();
    check(step4());
    EXPECT_EQ(bad, std::vector<std::string>{});
}

} // namespace
