#pragma once
// Driving the wizard as a user does: real clicks, typing and mouse moves on shown pages, with
// drive C: as the config folder unless a test points the main window elsewhere.
#include "launcher/form1.h"
#include "tests/support.h"
#include "wizard/globals.h"
#include "wizard/step1.h"
#include "wizard/steps.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <string>

namespace testsupport {

class WizardTest : public DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        // The globals live for the whole run; each case starts as a fresh run does.
        addprogramname.clear();
        addprogramlocation.clear();
        addcartridgelocation.clear();
        addcartridgetypes.clear();
    }
    void TearDown() override {
        for (platform::Form* page : {(platform::Form*)step1.peek(), (platform::Form*)step2.peek(),
                                     (platform::Form*)step3.peek(), (platform::Form*)step4.peek()})
            if (page) page->Unload();
        DriveTest::TearDown();
    }

    static void click(platform::Control& c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }
    // Into the box as the user types after clicking into it, so the box has the focus.
    static void type(platform::TextBox& box, const std::string& text) {
        box.SetFocus();
        QTest::keyClicks(box.widget(), QString::fromStdString(text));
    }
    // Into the box as the user pastes with Ctrl+V at the cursor.
    static void paste(platform::TextBox& box, const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        box.SetFocus();
        QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
    }
    // The mouse moves onto the control; a pointer already resting there moves within it.
    static void hover(platform::Control& c) {
        QWidget* w = c.widget();
        QPoint at = w->rect().center();
        if (QCursor::pos() == w->mapToGlobal(at)) at += QPoint(1, 1);
        QTest::mouseMove(w, at);
    }
    // Lets unloaded pages go, as the event loop does between a user's clicks.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // "Add &Program..." on the main window, then page 1 filled in and passed with "Next>>".
    Step2& passpage1(const std::string& name, const std::string& location = "c:\\emu\\emu.exe",
                     const std::string& cartridges = "", const std::string& types = "") {
        click(form1().Command3);
        Step1& p1 = step1();
        p1.Text1.setText(name);
        p1.Text2.setText(location);
        p1.Text3.setText(cartridges);
        p1.Text4.setText(types);
        click(p1.Command3);
        settle();
        EXPECT_FALSE(step1.loaded()) << "page 1 is still open";
        return step2();
    }
    std::string qlp(const std::string& relative) const { return readFile(host(relative)); }
};

} // namespace testsupport
