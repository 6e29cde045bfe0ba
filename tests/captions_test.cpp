/*
 * Tests how captions are parsed and laid out. A "&" marks the next character as the access key and
 * "&&" shows one "&". Lines break at CR, LF or CR LF and wrap only at blanks, within a width
 * measured with the font's metrics.
 */
#include "platform/captions.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace platform;

TEST(Captions, AmpersandMarksTheAccessKeyAndTwoShowOne) {
    struct Case {
        const char* caption;
        const char* shown;
        qsizetype key;
    };
    // In "&&&x" the pair shows one "&" and the third marks "x" at index 1, while a trailing "&"
    // has nothing to mark.
    const Case cases[] = {
        {"&Speed", "Speed", 0}, {"S&low motion", "Slow motion", 1}, {"R&&D", "R&D", -1},
        {"&&&x", "&x", 1},      {"E&xit & go", "Exit  go", 1},      {"trailing&", "trailing", -1},
        {"", "", -1},
    };
    for (const Case& c : cases) {
        const ShownCaption s = showncaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(s.text.toStdString(), c.shown) << c.caption;
        EXPECT_EQ(s.accessKey, c.key) << c.caption;
    }
}

TEST(Captions, LinesBreakAtLineEndsAndWrapOnlyAtBlanks) {
    const QFontMetrics fm(QApplication::font());
    const int path = fm.horizontalAdvance("'c:\\dos\\game.exe'");
    struct Case {
        QString text;
        int width;
        bool wrap;
        QStringList lines;
    };
    // "a\r\rb" gives an empty middle line, so two CRs are never taken as one line end. At a width
    // of exactly the path's advance, the quoted path fits a line of its own.
    const Case cases[] = {
        {"a\r\nb\rc\nd", 1000, true, {"a", "b", "c", "d"}},
        {"a\r\rb", 1000, true, {"a", "", "b"}},
        {"Example: 'c:\\dos\\game.exe'", path, true, {"Example:", "'c:\\dos\\game.exe'"}},
        {"Example: 'c:\\dos\\game.exe'", path, false, {"Example: 'c:\\dos\\game.exe'"}},
        {"one  two", fm.horizontalAdvance("one"), true, {"one", "two"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(captionlines(c.text, fm, c.width, c.wrap), c.lines) << c.text.toStdString();

    // A word wider than the box is never parted: it keeps a line of its own, clipped when drawn.
    const QString word(200, QLatin1Char('w'));
    EXPECT_EQ(captionlines("a " + word + " b", fm, 50, true), (QStringList{"a", word, "b"}));
}

TEST(Captions, AHugeCaptionIsLaidOutWhole) {
    const QFontMetrics fm(QApplication::font());
    QString huge;
    for (int i = 0; i < 8000; ++i)
        huge += QStringLiteral("word ");
    huge += QString(60000, QLatin1Char('x'));
    const QStringList lines = captionlines(huge, fm, 100, true);
    qsizetype kept = 0;
    for (const QString& l : lines)
        kept += l.size() - l.count(QLatin1Char(' '));
    // Every non-blank character must survive: 8000 four-letter words plus the 60000-character run,
    // none lost however long the text.
    EXPECT_EQ(kept, 8000 * 4 + 60000);
}
