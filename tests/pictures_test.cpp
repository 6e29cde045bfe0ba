// The icons and the main window's background picture as designed.
#include "launcher/form1.h"
#include "platform/screen.h"
#include "resources/resources.h"
#include "tests/support.h"

#include <QImage>
#include <QSet>
#include <string>

namespace {

// The 16 colours of the classic palette.
const QSet<QRgb> classic16{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                           0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

TEST(Icons, Are32By32InTheSixteenClassicColours) {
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
                if (qAlpha(p) == 0) {
                    ++clear;
                    continue;
                }
                EXPECT_EQ(qAlpha(p), 255) << path << " at " << x << "," << y;
                used.insert(p & 0xFFFFFF);
            }
        }
        EXPECT_TRUE(used.subtract(classic16).isEmpty()) << path << ": " << used.size() << " colours outside";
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
    EXPECT_LT(apart, 32 * 32 / 4);
}

class Background : public testsupport::DriveTest {};

TEST_F(Background, ThePictureBoxSizesItselfToItsPicture) {
    const QImage picture(resources::background);
    const Form1& f = form1();
    EXPECT_DOUBLE_EQ(f.Picture1.Width(), platform::toTwips(picture.width()));
    EXPECT_DOUBLE_EQ(f.Picture1.Height(), platform::toTwips(picture.height()));
}

} // namespace
