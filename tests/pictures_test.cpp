// The icons and the main window's background picture as designed.
#include "launcher/form1.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "resources/resources.h"
#include "tests/support.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <string>

namespace {

// The 16 colours of the classic palette.
const QSet<QRgb> classic16{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                           0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

TEST(Icons, Are32By32InTheSixteenClassicColours) {
    // Both the icons the program loads and the icon files in the source tree are checked.
    const std::string source = ORVALIN_SOURCE;
    const std::string icons[] = {resources::icon,
                                 resources::foldericon,
                                 resources::trayicon,
                                 source + "/resources/orvalin.ico",
                                 source + "/resources/folder.ico",
                                 source + "/resources/tray.ico"};
    for (const std::string& path : icons) {
        const QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.size(), QSize(32, 32)) << path;
        QSet<QRgb> used;
        int clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Fully clear pixels are counted and skipped. Every other pixel must be fully
                // opaque, and only its colour, without alpha, is collected.
                if (qAlpha(p) == 0) {
                    ++clear;
                    continue;
                }
                EXPECT_EQ(qAlpha(p), 255) << path << " at " << x << "," << y;
                used.insert(p & 0xFFFFFF);
            }
        }
        // What remains after removing the palette colours is every colour outside it.
        EXPECT_TRUE(used.subtract(classic16).isEmpty()) << path << ": " << used.size() << " colours outside";
        // An icon that is entirely clear would pass the colour check, so at least one pixel must
        // be drawn.
        EXPECT_LT(clear, 32 * 32) << path;
    }
}

TEST(Icons, TheTrayIconIsTheMainIconAFewPixelsApart) {
    const QImage main(resources::icon), tray(resources::trayicon);
    int apart = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            apart += main.pixel(x, y) != tray.pixel(x, y);
    EXPECT_GT(apart, 0);
    // The two icons must differ, but in fewer than a quarter of the pixels (256).
    EXPECT_LT(apart, 32 * 32 / 4);
}

// A notification area's place is often 22 or 24 pixels, or 22 by 20: the icon must show its
// 16-pixel drawing there as drawn, not the 32-pixel one shrunk into hundreds of blended colours.
TEST(Icons, APlaceShowsTheLargestDrawingThatFitsAsDrawn) {
    QImageReader file(QString::fromLatin1(resources::trayicon));
    const QImage large = file.read().convertToFormat(QImage::Format_ARGB32);
    // The tray icon file must hold a second image, and that image must be the 16 by 16 drawing.
    ASSERT_TRUE(file.jumpToNextImage());
    const QImage small = file.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(small.size(), QSize(16, 16));
    const QIcon icon = platform::loadPicture(resources::trayicon).icon();
    struct Case {
        QSize place;
        const QImage* drawing; // null: smaller than every drawing, so the small one shrunk
    } cases[] = {
        {{16, 16}, &small}, {{22, 22}, &small}, {{22, 20}, &small}, {{24, 24}, &small},
        {{31, 31}, &small}, {{32, 32}, &large}, {{48, 48}, &large}, {{12, 12}, nullptr},
    };
    for (const auto& c : cases) {
        // pixmap shows which drawing the icon picks for the place.
        const QImage chosen = icon.pixmap(c.place).toImage().convertToFormat(QImage::Format_ARGB32);
        // As a notification area draws it: painted into its whole place, centred.
        QImage painted(c.place, QImage::Format_ARGB32);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            icon.paint(&painter, painted.rect());
        }
        if (!c.drawing) {
            EXPECT_EQ(chosen.size(), c.place) << c.place.width();
            continue;
        }
        const QImage& drawing = *c.drawing;
        EXPECT_TRUE(chosen == drawing) << c.place.width() << "x" << c.place.height();
        const QSize room = c.place - drawing.size();
        // The drawing is centred in the place. A 22 by 20 place leaves 6 by 4 of room, so a
        // 16-pixel drawing sits at 3, 2.
        const QRect at(QPoint(room.width() / 2, room.height() / 2), drawing.size());
        EXPECT_TRUE(painted.copy(at) == drawing) << c.place.width() << "x" << c.place.height();
        int outside = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                outside += !at.contains(x, y) && qAlpha(painted.pixel(x, y)) != 0;
        // Nothing is painted outside the centred drawing.
        EXPECT_EQ(outside, 0) << c.place.width() << "x" << c.place.height();
    }
}

class Background : public testsupport::DriveTest {};

TEST_F(Background, ThePictureBoxSizesItselfToItsPicture) {
    const QImage picture(resources::background);
    const Form1& f = form1();
    // The picture box's size in twips is the background image's pixel size converted by toTwips.
    EXPECT_DOUBLE_EQ(f.Picture1.Width(), platform::toTwips(picture.width()));
    EXPECT_DOUBLE_EQ(f.Picture1.Height(), platform::toTwips(picture.height()));
}

} // namespace
