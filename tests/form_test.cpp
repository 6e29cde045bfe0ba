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
