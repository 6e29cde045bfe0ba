#include "platform/form.h"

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
