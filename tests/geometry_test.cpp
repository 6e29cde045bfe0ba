/*
 * Checks toPixels, which turns twips into whole pixels at the screen's scale. Single values round
 * to the nearest pixel, saturate at ±32767 and give 0 for NaN. Rectangles convert each edge on its
 * own and take sizes from the rounded edges, clamped to the limit and raised to a minimum size.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>
#include <limits>

using namespace platform;

namespace {
// Builds inputs from pixel counts through the screen's own scale, so the cases hold whatever that
// scale is.
double twips(double pixels) { return pixels * Screen::TwipsPerPixelX(); }
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Rounding is to nearest in both signs: 100.5 px gives 101 and -100.6 px gives -101; the range is
// symmetric, so -32768 px gives -32767.
TEST(Geometry, TwipsBecomePixelsRoundedAndSaturated) {
    const struct {
        double twips;
        int pixels;
    } cases[] = {
        {0, 0},
        {twips(100), 100},
        {twips(100.4), 100},
        {twips(100.5), 101},
        {twips(-100.6), -101},
        {twips(32767.4), 32767},
        {twips(32768), 32767},
        {twips(-32768), -32767},
        {1e300, 32767},
        {-1e300, -32767},
        {inf, 32767},
        {-inf, -32767},
        {nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toPixels(c.twips), c.pixels) << c.twips;
}

// The left edge at 32000 px plus a width of 1000 px puts the right edge at 33000 px, clamped to
// 32767 px, giving a width of 767 px; the top at -33000 px clamps to -32767 px while the bottom
// stays at -32500 px, giving a height of 267 px.
TEST(Geometry, RectanglesKeepTheirEdgesAndSizesWithinTheLimits) {
    const struct {
        double left, top, width, height;
        int minSize;
        PixelRect pixels;
    } cases[] = {
        {twips(10), twips(20), twips(30), twips(40), 0, {10, 20, 30, 40}},
        // Edges round on their own, so a rectangle ends where its neighbour starts.
        {twips(10.4), twips(0), twips(0.4), twips(0.6), 0, {10, 0, 1, 1}},
        {0, 0, 0, 0, 0, {0, 0, 0, 0}},
        {0, 0, 0, 0, 1, {0, 0, 1, 1}},
        {twips(32000), twips(-33000), twips(1000), twips(500), 0, {32000, -32767, 767, 267}},
        {-1e13, -1e13, 2e13, 1e300, 1, {-32767, -32767, 32767, 32767}},
        {twips(5), twips(5), inf, nan, 0, {5, 5, 32762, 0}},
        {twips(5), twips(5), inf, nan, 1, {5, 5, 32762, 1}},
    };
    // The last four cases show sizes capped at 32767 and a NaN height coming out as 0, or as 1
    // when minSize is 1.
    for (const auto& c : cases) {
        const PixelRect r = toPixels(c.left, c.top, c.width, c.height, c.minSize);
        const std::string what = std::to_string(c.left) + ", " + std::to_string(c.top) + ", " +
                                 std::to_string(c.width) + ", " + std::to_string(c.height);
        EXPECT_EQ(r.x, c.pixels.x) << what;
        EXPECT_EQ(r.y, c.pixels.y) << what;
        EXPECT_EQ(r.width, c.pixels.width) << what;
        EXPECT_EQ(r.height, c.pixels.height) << what;
    }
}
