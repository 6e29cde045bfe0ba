#include "platform/form.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

// Holds nest, and a hold may outlive its form (a form can unload while a load yields).
TEST(FormPainting, HoldsNestAndMayOutliveTheirForm) {
    auto form = std::make_unique<Form>("F", Form::Design{});
    QWidget* window = form->client();
    {
        const auto outer = form->holdPainting();
        {
            const auto inner = form->holdPainting();
            EXPECT_FALSE(window->updatesEnabled());
        }
        EXPECT_FALSE(window->updatesEnabled());
    }
    EXPECT_TRUE(window->updatesEnabled());

    const auto held = form->holdPainting();
    form.reset();
}

// The title bar asks the window manager for the buttons of the design and no others; a window
// of no border has no title bar at all.
TEST(FormHints, TheTitleBarAsksForTheDesignsButtonsOnly) {
    using B = Form::Border;
    const struct {
        const char* what;
        Form::Design design;
        bool title, close, minimise, maximise;
    } cases[] = {
        {"main window",
         {.caption = "F", .border = B::FixedSingle, .minButton = true, .showInTaskbar = false},
         true,
         true,
         true,
         false},
        {"wizard page", {.caption = "F", .border = B::FixedDialog}, true, true, false, false},
        {"first wizard page",
         {.caption = "F", .border = B::FixedDialog, .showInTaskbar = false},
         true,
         true,
         false,
         false},
        {"about box",
         {.caption = "F", .border = B::FixedDialog, .controlBox = false, .showInTaskbar = false},
         true,
         false,
         false,
         false},
        {"folder selector",
         {.caption = "F", .border = B::FixedToolWindow, .showInTaskbar = false},
         true,
         true,
         false,
         false},
        {"tray form",
         {.caption = "F", .border = B::None, .controlBox = false, .showInTaskbar = false},
         false,
         false,
         false,
         false},
        {"both buttons",
         {.caption = "F", .border = B::FixedSingle, .minButton = true, .maxButton = true},
         true,
         true,
         true,
         true},
    };
    for (const auto& c : cases) {
        Form form("F", c.design);
        const Qt::WindowFlags flags = form.client()->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << c.what; // only what is asked for
        EXPECT_EQ(bool(flags & Qt::WindowTitleHint), c.title) << c.what;
        EXPECT_EQ(bool(flags & Qt::FramelessWindowHint), !c.title) << c.what;
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close) << c.what;
        EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), c.close) << c.what;
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise) << c.what;
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise) << c.what;
        EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint) << c.what;
    }
}

// A modal show holds the caller until the form unloads, whether it is shown from a handler of a
// running loop (as the forms show one another) or with none running, and the unloaded form is
// deleted once a loop gets to it, with the show's own loop gone.
TEST(FormModal, ReturnsWhenTheFormUnloadsAndTheFormGoesAfter) {
    for (const bool fromAHandler : {true, false}) {
        auto* form = new Form("M", Form::Design{});
        QPointer<QWidget> window = form->client();
        bool modalWhileShown = false, returned = false;
        auto show = [&] {
            QTimer::singleShot(0, [&] {
                modalWhileShown = QApplication::activeModalWidget() == window;
                form->Unload();
            });
            form->Show(Form::Modal);
            returned = true;
        };
        if (fromAHandler) {
            QEventLoop outer;
            QTimer::singleShot(0, [&] {
                show();
                outer.quit();
            });
            outer.exec();
        } else {
            show();
        }
        EXPECT_TRUE(returned) << fromAHandler;
        EXPECT_TRUE(modalWhileShown) << fromAHandler;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << fromAHandler;
    }
}
