// The classic look: the standard colour scheme, the dialog face, and what a grabbed form shows.
#include "launcher/aboutbox.h"
#include "launcher/form1.h"
#include "platform/classicstyle.h"
#include "platform/formsface.h"
#include "platform/helpviewer.h"
#include "platform/screen.h"
#include "platform/syscolors.h"
#include "resources/resources.h"
#include "tests/support.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>

using namespace platform;

namespace {

// RGB32 drops alpha differences between grabs. Callers still mask with 0xFFFFFF before comparing.
QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Collects the distinct RGB values in r, with both edges inclusive. r must lie inside the image.
QSet<QRgb> coloursIn(const QImage& image, const QRect& r) {
    QSet<QRgb> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out.insert(image.pixel(x, y) & 0xFFFFFF);
    return out;
}

// The last case is a plain RGB value rather than a system colour name; it must pass through
// unchanged.
TEST(SystemColours, EachNameHasItsClassicColour) {
    const struct {
        Color name;
        std::uint32_t rgb;
    } cases[] = {
        {SystemColor::ButtonFace, 0xC0C0C0},    {SystemColor::ButtonHighlight, 0xFFFFFF},
        {SystemColor::Light3D, 0xDFDFDF},       {SystemColor::ButtonShadow, 0x808080},
        {SystemColor::DarkShadow3D, 0x000000},  {SystemColor::Window, 0xFFFFFF},
        {SystemColor::WindowText, 0x000000},    {SystemColor::Highlight, 0x000080},
        {SystemColor::HighlightText, 0xFFFFFF}, {SystemColor::GrayText, 0x808080},
        {SystemColor::AppWorkspace, 0x808080},  {SystemColor::InfoBackground, 0xFFFFE1},
        {SystemColor::InfoText, 0x000000},      {SystemColor::Menu, 0xC0C0C0},
        {SystemColor::ButtonText, 0x000000},    {0x123456, 0x123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rgbOf(c.name), c.rgb) << std::hex << c.name;
}

TEST(SystemColours, TheApplicationPaletteIsBuiltFromThem) {
    const QPalette p = QApplication::palette();
    EXPECT_EQ(p.color(QPalette::Window).rgb() & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(p.color(QPalette::Base).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(p.color(QPalette::Highlight).rgb() & 0xFFFFFF, 0x000080u);
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText).rgb() & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(p.color(QPalette::ToolTipBase).rgb() & 0xFFFFFF, 0xFFFFE1u);
}

// The guard from testsupport::formsFace points the face at a missing file until the closing brace.
// Inside, formsFace() and the application font fall back, with antialiasing still off. After the
// brace the classic family must be back.
TEST(FormsFace, IsTheClassicFaceWhenItsFileIsThereAndTheFallbackOtherwise) {
    const QString classic = QFontInfo(QApplication::font()).family();
    EXPECT_EQ(classic.toStdString(), "MS Sans Serif") << "tools/deps.sh installs " << classicFaceFile;
    EXPECT_EQ(QApplication::font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);

    {
        const auto missing = testsupport::formsFace(testing::TempDir() + "no such face.ttf");
        EXPECT_EQ(formsFace(), fallbackFace);
        EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), fallbackFace);
        EXPECT_EQ(QApplication::font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), classic);
}

// The classic 3D colours an option button may be drawn in, with the face round it.
const QSet<QRgb> optioncolours{rgbOf(SystemColor::ButtonFace),   rgbOf(SystemColor::ButtonShadow),
                               rgbOf(SystemColor::DarkShadow3D), rgbOf(SystemColor::ButtonHighlight),
                               rgbOf(SystemColor::Light3D),      rgbOf(SystemColor::Window),
                               rgbOf(SystemColor::WindowText),   rgbOf(SystemColor::GrayText)};

// An option button's picture as the style draws it into its 13-pixel cell on the button face.
QImage optionpicture(QStyle::State state) {
    // The cell is filled with the face first, so any pixel the style leaves alone reads as face.
    // The bounding-box check below relies on that.
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(qcolorOf(SystemColor::ButtonFace));
    QStyleOptionButton o;
    o.rect = image.rect();
    o.palette = QApplication::palette();
    o.state = state;
    QPainter p(&image);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &o, &p);
    return image;
}

TEST(OptionButton, IsTheClassicTwelvePixelPictureInTheSystemColours) {
    const QImage off = optionpicture(QStyle::State_Enabled);
    const QImage on = optionpicture(QStyle::State_Enabled | QStyle::State_On);
    // State_On without State_Enabled: the chosen button greyed.
    const QImage greyed = optionpicture(QStyle::State_On);
    const QRgb face = rgbOf(SystemColor::ButtonFace);
    for (const QImage& image : {off, on, greyed}) {
        const QSet<QRgb> used = coloursIn(image, image.rect());
        EXPECT_LE(used.size(), 5);
        EXPECT_TRUE(QSet<QRgb>(used).subtract(optioncolours).isEmpty());
        // The picture takes 12 x 12 of the cell; its 13th row and column are the face.
        QRect drawn;
        // Grows drawn to the bounding box of every pixel that is not the face.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != face) drawn |= QRect(x, y, 1, 1);
        EXPECT_EQ(drawn, QRect(0, 0, 12, 12));
        // Lit from the top left: shadow above, white below.
        EXPECT_EQ(image.pixel(5, 0) & 0xFFFFFF, rgbOf(SystemColor::ButtonShadow));
        EXPECT_EQ(image.pixel(5, 11) & 0xFFFFFF, rgbOf(SystemColor::ButtonHighlight));
    }
    // Chosen differs from unchosen by the dot alone: a round dot of 12 pixels in the middle.
    int dot = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            if (on.pixel(x, y) != off.pixel(x, y)) {
                ++dot;
                EXPECT_TRUE(QRect(4, 4, 4, 4).contains(x, y)) << x << "," << y;
                EXPECT_EQ(on.pixel(x, y) & 0xFFFFFF, rgbOf(SystemColor::WindowText));
                EXPECT_EQ(off.pixel(x, y) & 0xFFFFFF, rgbOf(SystemColor::Window));
            }
    EXPECT_EQ(dot, 12);
    // Disabled, the well is the face and the dot grey.
    EXPECT_EQ(greyed.pixel(3, 3) & 0xFFFFFF, face);
    EXPECT_EQ(greyed.pixel(5, 5) & 0xFFFFFF, rgbOf(SystemColor::GrayText));
}

// The installed style must be a proxy over the "windows" base. Per the cases, a style argument
// counts whether split, joined by "=" or with two dashes, and even after a file name; "-wex" does
// not.
TEST(Style, TheClassicOneUnlessTheUserPicksAnother) {
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name().toLower().toStdString(), "windows");
    const struct {
        std::vector<const char*> args;
        bool chosen;
    } cases[] = {
        {{"orvalin"}, false},
        {{"orvalin", "-wex"}, false},
        {{"orvalin", "-style", "fusion"}, true},
        {{"orvalin", "-style=fusion"}, true},
        {{"orvalin", "--style=fusion"}, true},
        {{"orvalin", "game.qlp", "-style", "fusion"}, true},
    };
    // The variable is cleared for the argument cases and then set to fusion, where a bare argv
    // alone counts as the user's choice.
    const auto unset = testsupport::environment("QT_STYLE_OVERRIDE", std::nullopt);
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(styleChosenByUser(int(argv.size()), argv.data()), c.chosen) << c.args.back();
    }
    const auto fusion = testsupport::environment("QT_STYLE_OVERRIDE", "fusion");
    char name[] = "orvalin";
    char* alone[] = {name};
    EXPECT_TRUE(styleChosenByUser(1, alone));
}

class Look : public testsupport::DriveTest {};

// One program file gives List1 a row to select. The window colour is sampled two pixels in from
// the bottom-right corner.
TEST_F(Look, TheMainWindowIsButtonFaceAndItsTextUnsmoothed) {
    writeLines("dosbox.qlp", {"c:\\dosbox", "", ""});
    Form1& f = form1();
    f.Show();
    f.List1.setListIndex(0);
    const QImage window = grab(f.client());
    EXPECT_EQ(window.pixel(window.width() - 2, window.height() - 2) & 0xFFFFFF, 0xC0C0C0u);

    // Smoothing would add shades between the ink and the face.
    const QImage label = grab(f.Label3_1.widget());
    // Exactly two colours, ink and face; any smoothed edge would add a third.
    EXPECT_EQ(coloursIn(label, label.rect()), (QSet<QRgb>{0x000000, 0xC0C0C0}));

    // The default button, enabled, wears a black frame round its bevel; the others don't.
    ASSERT_TRUE(f.Command1.Enabled());
    const QImage launch = grab(f.Command1.widget());
    const QRect edge = launch.rect();
    // Four one-pixel strips along the top, left, bottom and right edges; each must be black alone.
    for (const QRect& side :
         {QRect(edge.topLeft(), QSize(edge.width(), 1)), QRect(edge.topLeft(), QSize(1, edge.height())),
          QRect(edge.bottomLeft(), QSize(edge.width(), 1)), QRect(edge.topRight(), QSize(1, edge.height()))})
        EXPECT_EQ(coloursIn(launch, side), QSet<QRgb>{0x000000});
    const QImage add = grab(f.Command3.widget());
    EXPECT_EQ(add.pixel(add.width() / 2, 0) & 0xFFFFFF, 0xFFFFFFu); // a raised bevel's light edge
}

TEST_F(Look, AnOptionButtonOnAFormIsUnsmoothed) {
    // A frame with two options, the second chosen below, so both the chosen and the unchosen
    // picture are grabbed.
    writeLines("dosbox.qlp",
               {"c:\\dosbox", "", "", "framebox", "Machine", "option -a", "A", "option -b", "B"});
    Form1& f = form1();
    f.Show();
    f.List1.setListIndex(0);
    f.Option1(2).setValue(true);
    for (int i : {1, 2}) {
        const QImage button = grab(f.Option1(i).widget());
        QSet<QRgb> used = coloursIn(button, button.rect());
        EXPECT_TRUE(used.contains(rgbOf(SystemColor::ButtonShadow))) << i; // the picture is there
        EXPECT_TRUE(used.subtract(optioncolours).isEmpty()) << i;
    }
}

TEST_F(Look, TheAboutBoxEngravesItsTitleInTheSystemColours) {
    QImage box;
    QRect title;
    // Queued before the press that shows the box. When events run, the callback grabs the box and
    // unloads it. If the box is not loaded then, box stays null and the assert below fails.
    QTimer::singleShot(0, [&] {
        if (!aboutbox.loaded()) return;
        AboutBox& a = aboutbox();
        box = grab(a.client());
        title = a.Label2_0.widget()->geometry().united(a.Label2_1.widget()->geometry());
        a.Unload();
    });
    form1().Command4.press();
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box.pixel(box.width() - 2, box.height() / 2) & 0xFFFFFF, 0xC0C0C0u);
    // The title area must hold white, grey and the face.
    const QSet<QRgb> strokes = coloursIn(box, title);
    EXPECT_TRUE(strokes.contains(0xFFFFFF));
    EXPECT_TRUE(strokes.contains(0x808080));
    EXPECT_TRUE(strokes.contains(0xC0C0C0));
}

// 40 programs give the list more rows than it can show. The row height comes from the first row's
// size hint.
TEST_F(Look, AListShowsWholeRowsOnly) {
    for (int i = 0; i < 40; ++i)
        writeLines("program " + std::to_string(100 + i) + ".qlp", {"c:\\x", "", ""});
    Form1& f = form1();
    f.Show();
    const int row = static_cast<QListView*>(f.List1.widget())->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // Both lists must show whole rows. With rows of 16 and a design height of 100 pixels, the list
    // must be taller than 84 and at most 100 pixels, with its viewport a multiple of 16.
    for (const ListBox* box : {(const ListBox*)&f.List1, (const ListBox*)&f.File1}) {
        const auto* list = static_cast<const QListView*>(box->widget());
        EXPECT_EQ(list->viewport()->height() % row, 0) << box->Name();
        EXPECT_GT(list->viewport()->height(), 0) << box->Name();
        // No taller than the design's height, which reads back as set, and short of it by less than a row.
        EXPECT_LE(list->height(), toPixels(box->Height())) << box->Name();
        EXPECT_GT(list->height(), toPixels(box->Height()) - row) << box->Name();
    }
}

// The font a block's first run of text is drawn in, as its layout has it, and the height of the
// block's first line.
struct Drawn {
    QFont font;
    qreal lineHeight;
};
// Gives a line height of 0 when the block has no layout or no lines yet. The document must be laid
// out first.
Drawn drawn(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    return {block.begin().fragment().charFormat().font(),
            layout && layout->lineCount() ? layout->lineAt(0).height() : 0.0};
}

// The viewer is found among the top-level widgets by its object name. Empty blocks are skipped.
// Headings are taken by heading level, and body text is any non-list block whose first run is not
// bold.
TEST(HelpWindow, IsADocumentWithBoldLargerHeadings) {
    ASSERT_TRUE(showHelpWindow(":/help/Orvalin.html"));
    QTextBrowser* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpViewer") viewer = qobject_cast<QTextBrowser*>(w);
    ASSERT_NE(viewer, nullptr);
    QTextDocument* doc = viewer->document();
    doc->documentLayout()->documentSize(); // lays the page out

    std::vector<Drawn> headings, body;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text().trimmed().isEmpty()) continue;
        if (b.blockFormat().headingLevel() > 0)
            headings.push_back(drawn(b));
        else if (!b.textList() && !drawn(b).font.bold())
            body.push_back(drawn(b));
    }
    ASSERT_GE(headings.size(), 6u);
    ASSERT_FALSE(body.empty());

    // Body text is measured from the first body block: not the forms face, one of two families,
    // and within half a point of helpPoints.
    const QFontInfo text(body.front().font);
    EXPECT_NE(text.family().toStdString(), formsFace());
    EXPECT_TRUE(text.family() == "Liberation Sans" || text.family() == "DejaVu Sans")
        << text.family().toStdString();
    EXPECT_NEAR(text.pointSizeF(), helpPoints, 0.5); // whole pixels
    EXPECT_FALSE(text.bold());
    // Every heading must be bold, larger in points, and have a taller first line than that first
    // body block.
    for (const Drawn& h : headings) {
        const QFontInfo heading(h.font);
        EXPECT_TRUE(heading.bold()) << heading.family().toStdString();
        EXPECT_GT(heading.pointSizeF(), text.pointSizeF());
        EXPECT_GT(h.lineHeight, body.front().lineHeight);
    }
    viewer->close();
}

// Only opaque or partly opaque pixels are checked. Each picture must use at least one colour, all
// from the 16 listed.
TEST(SmallPictures, AreSixteenPixelDrawingsInTheClassicColours) {
    const QSet<QRgb> classic16{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // The tray file must hold two images; the second, read after the jump, is the 16-pixel one.
    QImageReader tray(QString::fromLatin1(resources::trayicon));
    ASSERT_EQ(tray.imageCount(), 2);
    ASSERT_TRUE(tray.jumpToNextImage());
    const QImage traySmall = tray.read();
    for (const QImage& image : {QImage(resources::folderclosed), QImage(resources::folderopen),
                                QImage(resources::drive), traySmall}) {
        ASSERT_EQ(image.size(), QSize(16, 16));
        QSet<QRgb> used;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(image.pixel(x, y))) used.insert(image.pixel(x, y) & 0xFFFFFF);
        EXPECT_FALSE(used.isEmpty());
        EXPECT_TRUE(used.subtract(classic16).isEmpty());
    }
    // A 16-pixel place takes the 16-pixel drawing rather than shrinking the big one.
    const QIcon icon = platform::loadPicture(resources::trayicon).icon();
    // The 16-pixel request must give that second image exactly. Both sides are converted to ARGB32
    // so the formats match.
    const QImage shown = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(shown == traySmall.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
