/*
 * Tests the about box opened from the main window: its caption, modality, placement, icon, keys,
 * window flags and drawing. Each test opens the box and runs its checks while the box is shown,
 * then unloads it so the press returns.
 */
#include "launcher/aboutbox.h"
#include "launcher/form1.h"
#include "platform/screen.h"
#include "tests/support.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace platform;

class About : public testsupport::DriveTest {
protected:
    // Opens the box with "&About..." and runs `inside` while it is shown modal. The box is
    // closed afterwards whatever `inside` did, so a failing check never leaves the test hanging.
    void whileopen(const std::function<void(AboutBox&)>& inside) {
        bool ran = false;
        // The zero-delay timer fires inside the modal loop that press() enters, so the checks see
        // the box while it is shown.
        QTimer::singleShot(0, [&] {
            ran = true;
            if (aboutbox.loaded()) inside(aboutbox());
            aboutbox.unload();
        });
        form1().Command4.press();
        // ran proves the timer fired before press() returned, and loaded() being false proves the
        // box was closed.
        EXPECT_TRUE(ran);
        EXPECT_FALSE(aboutbox.loaded());
    }
};

TEST_F(About, TakesTheMainWindowsCaptionAtEachOpening) {
    // Selecting the entry this file adds changes the caption at the next opening, so the box must
    // read it anew each time.
    writeLines("dosbox-x test.qlp", {"c:\\dosbox", "", ""});
    std::string caption;
    whileopen([&](AboutBox& box) { caption = box.Caption(); });
    EXPECT_EQ(caption, "About Orvalin");

    form1().List1.setListIndex(0);
    whileopen([&](AboutBox& box) { caption = box.Caption(); });
    EXPECT_EQ(caption, "About Orvalin - Dosbox-X Test");
}

TEST_F(About, IsModalCentredAndShowsTheIcon) {
    whileopen([&](AboutBox& box) {
        EXPECT_EQ(QApplication::activeModalWidget(), box.client());
        EXPECT_EQ(box.Left(), (Screen::Width() - box.Width()) / 2);
        EXPECT_EQ(box.Top(), (Screen::Height() - box.Height()) / 2);
        EXPECT_EQ(box.ScaleWidth(), 4260);
        ASSERT_FALSE(box.Image1.picture().empty());
        // An equal cacheKey means the box shows the form's own icon pixmap, not merely an equal
        // image.
        EXPECT_EQ(box.Image1.picture().pixmap().cacheKey(), form1().Icon().pixmap().cacheKey());
    });
}

TEST_F(About, EscDoesNothingAndEnterPressesOk) {
    bool openafteresc = false;
    whileopen([&](AboutBox& box) {
        QWidget* ok = box.Command1.widget();
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        openafteresc = aboutbox.loaded() && box.Visible();
        QTest::keyClick(ok, Qt::Key_Return);
        EXPECT_FALSE(aboutbox.loaded());
    });
    EXPECT_TRUE(openafteresc);
}

TEST_F(About, HasNoCloseBoxAndOkClosesIt) {
    whileopen([&](AboutBox& box) {
        EXPECT_FALSE(box.client()->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(box.client()->windowFlags() & Qt::WindowSystemMenuHint);
        QTest::mouseClick(box.Command1.widget(), Qt::LeftButton);
        EXPECT_FALSE(aboutbox.loaded());
    });
}

TEST_F(About, DrawsTheGreyBandAndTheLine) {
    QImage shot;
    QColor linecolour;
    whileopen([&](AboutBox& box) {
        shot = box.client()->grab().toImage();
        linecolour = box.client()->palette().color(QPalette::WindowText);
    });
    ASSERT_FALSE(shot.isNull());
    // The band: 54 pixels wide, black at the top, white at the bottom, one grey per row.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(53, 164), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(10, 80), shot.pixelColor(53, 80));
    EXPECT_NE(shot.pixelColor(54, 164), QColor(255, 255, 255));
    // The line, 2 pixels thick, along y = 1500 twips from x = 2790 to 4080.
    const int y = toPixels(1500);
    const QColor onLine = shot.pixelColor(toPixels(3400), y);
    EXPECT_TRUE(onLine == linecolour || shot.pixelColor(toPixels(3400), y - 1) == linecolour);
    EXPECT_NE(shot.pixelColor(toPixels(3400), y + 4), linecolour);
    // x = 2700 lies left of the line's start at 2790, so no line colour may appear there.
    EXPECT_NE(shot.pixelColor(toPixels(2700), y), linecolour);
}
