/*
 * Lays out and paints form captions that carry access keys. showncaption strips the "&" markers
 * and records where the key falls; captionlines splits the shown text at CR, LF or CR LF and can
 * wrap each paragraph to a width. CaptionView keeps caption, shown text and optional shortcut in
 * step and recomputes its lines at each paint; FrameView draws an etched box whose top line breaks
 * around its title.
 */
#include "platform/captions.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

namespace platform {

// "Save && &Exit" gives the text "Save & Exit" with accessKey 7, the index of "E"; only the first
// single "&" sets accessKey, while it is still negative.
ShownCaption showncaption(const QString& caption) {
    ShownCaption out;
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption[i];
        if (c == QLatin1Char('&')) {
            if (++i == caption.size()) break;
            c = caption[i];
            if (c != QLatin1Char('&') && out.accessKey < 0) out.accessKey = out.text.size();
        }
        out.text += c;
    }
    return out;
}

namespace {
bool isBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Greedy filling, parting only at blanks; a single word wider than the box keeps a line to
// itself and what passes the edge is clipped. Only pieces that may fit are measured, so a
// caption of any length is laid out in time proportional to its length.
void wrapParagraph(const QString& para, const QFontMetrics& fm, int width, QStringList& out) {
    const qsizetype n = para.size();
    // A piece with more characters than the box has pixels is taken as too wide unmeasured.
    const auto fits = [&](qsizetype from, qsizetype to) {
        return to - from <= width && fm.horizontalAdvance(para.mid(from, to - from)) <= width;
    };
    qsizetype start = 0;
    do {
        qsizetype cut = -1; // the end of the longest run of whole words that fits
        for (qsizetype end = start;;) {
            // Each pass extends the piece to the next blank or the end and stops at the first that
            // does not fit: for "ab cd ef" where only "ab cd" fits, cut goes 2, then 5, the line
            // is "ab cd" and the next start is 6.
            qsizetype next = para.indexOf(QLatin1Char(' '), end);
            if (next < 0) next = n;
            if (!fits(start, next)) break;
            cut = next;
            if (next == n) break;
            end = next + 1;
        }
        // An empty paragraph also ends here, as one empty line, so blank lines keep their height.
        if (cut == n) {
            out << para.mid(start);
            return;
        }
        if (cut > start) {
            qsizetype last = cut;
            // Trailing blanks are dropped from this line and the blanks after the cut are skipped,
            // so later lines never start with one.
            while (last > start && para[last - 1] == QLatin1Char(' '))
                --last;
            out << para.mid(start, last - start);
            start = cut;
            while (start < n && para[start] == QLatin1Char(' '))
                ++start;
        } else {
            // A word wider than the box stands whole on its own line and is clipped at the edge.
            qsizetype end = para.indexOf(QLatin1Char(' '), start);
            if (end < 0) end = n;
            out << para.mid(start, end - start);
            start = end;
            while (start < n && para[start] == QLatin1Char(' '))
                ++start;
        }
    } while (start < n);
}
} // namespace

QStringList captionlines(const QString& shown, const QFontMetrics& fm, int width, bool wrap) {
    QStringList out;
    qsizetype from = 0;
    // i runs one past the end so the last paragraph is emitted too; "a\n" gives "a" and an empty
    // line.
    for (qsizetype i = 0; i <= shown.size(); ++i) {
        if (i < shown.size() && !isBreak(shown[i])) continue;
        const QString para = shown.mid(from, i - from);
        if (wrap && width > 0)
            wrapParagraph(para, fm, width, out);
        else
            out << para;
        // CR LF is one break.
        if (i + 1 < shown.size() && shown[i] == QLatin1Char('\r') && shown[i + 1] == QLatin1Char('\n')) ++i;
        from = i + 1;
    }
    return out;
}

// ---------------------------------------------------------------- CaptionView

CaptionView::CaptionView(bool leadsOn, QWidget* parent) : QWidget(parent) {
    if (!leadsOn) return;
    key_ = new QShortcut(this);
    key_->setContext(Qt::WindowShortcut);
    // The ambiguous signal moves focus as well, so a key shared with another shortcut in the
    // window still acts.
    QObject::connect(key_, &QShortcut::activated, this, [this] { focusNext(); });
    QObject::connect(key_, &QShortcut::activatedAmbiguously, this, [this] { focusNext(); });
}

void CaptionView::setCaption(const QString& caption) {
    caption_ = caption;
    shown_ = showncaption(caption);
    if (key_) {
        key_->setKey(QKeySequence::mnemonic(caption));
    }
    updateGeometry();
    update();
}

void CaptionView::setAlignment(Qt::Alignment a) {
    align_ = a;
    update();
}

void CaptionView::setWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    update();
}

QStringList CaptionView::lines() const { return captionlines(shown_.text, fontMetrics(), width(), wrap_); }

int CaptionView::textTop() const {
    // With a height of 40 and two lines of spacing 15 the text starts at 5; text taller than the
    // view gives a negative top.
    if (!(align_ & Qt::AlignVCenter)) return 0;
    return (height() - int(lines().size()) * fontMetrics().lineSpacing()) / 2;
}

QSize CaptionView::sizeHint() const {
    // Measured unwrapped: the widest line between explicit breaks, one line spacing per line.
    const QStringList all = captionlines(shown_.text, fontMetrics(), 0, false);
    int w = 0;
    for (const QString& l : all)
        w = std::max(w, fontMetrics().horizontalAdvance(l));
    return {w, int(all.size()) * fontMetrics().lineSpacing()};
}

void CaptionView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const QStringList all = lines();
    const int step = fm.lineSpacing();
    int y = textTop();
    const Qt::Alignment h = align_ & Qt::AlignHorizontal_Mask;
    qsizetype at = 0; // where the line starts in the shown text
    for (const QString& line : all) {
        // Lines appear in the shown text in order with only blanks or breaks between them, so
        // searching from at finds each line's start and lets accessKey be mapped onto it.
        at = shown_.text.indexOf(line, at);
        QString marked = line;
        // A literal "&" is doubled for TextShowMnemonic and a single "&" goes before the key:
        // "Save & Exit" with key 7 draws as "Save && &Exit".
        marked.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (shown_.accessKey >= at && shown_.accessKey < at + line.size()) {
            const qsizetype k = shown_.accessKey - at;
            marked = line.left(k).replace(QLatin1Char('&'), QLatin1String("&&")) + QLatin1Char('&') +
                     line.mid(k).replace(QLatin1Char('&'), QLatin1String("&&"));
        }
        at += line.size();
        style()->drawItemText(&p, QRect(0, y, width(), step), int(h | Qt::AlignTop | Qt::TextShowMnemonic),
                              palette(), isEnabled(), marked, foregroundRole());
        y += step;
        if (y >= height()) break;
    }
}

void CaptionView::focusNext() {
    // The focus chain is walked once round; the first visible, enabled widget of this window that
    // takes Tab focus gets the focus, and nothing happens when there is none.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != window()) continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

// ---------------------------------------------------------------- FrameView

int FrameView::topLine() const { return fontMetrics().height() / 2; }

void FrameView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const ShownCaption shown = showncaption(title());
    const int indent = 8, gap = 2;
    const QRect text(indent, 0, std::min(fm.horizontalAdvance(shown.text), std::max(0, width() - 2 * indent)),
                     fm.height());
    // The top line stops short of the caption on both sides.
    QRegion lines(rect());
    if (!shown.text.isEmpty()) lines -= text.adjusted(-gap, 0, gap, 0);
    p.setClipRegion(lines);
    // The box starts half a font height down, so the title sits across its top line; the Dark and
    // Light rectangles one pixel apart give the etched edge.
    const QRect box = rect().adjusted(0, topLine(), -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    p.setClipping(false);
    // The raw title, not shown.text, is drawn so TextShowMnemonic underlines its access key;
    // shown.text only sizes the gap.
    if (!shown.text.isEmpty())
        style()->drawItemText(&p, text, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic), palette(),
                              isEnabled(), title(), QPalette::WindowText);
}

} // namespace platform
