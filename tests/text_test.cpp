/*
 * Checks the text helpers. They count characters rather than bytes, and a negative length fails.
 * Bytes that are not valid UTF-8 are read as Windows-1252. Valid UTF-8 and embedded NULs pass
 * through as they are.
 */
#include "platform/failure.h"
#include "platform/text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Text, CountsCharactersNotBytes) {
    // The two-byte character counts once, so nine bytes make eight characters.
    EXPECT_EQ(text::len("caf\xC3\xA9.qlp"), 8u);
    EXPECT_EQ(text::left("caf\xC3\xA9.qlp", 4), "caf\xC3\xA9");
    EXPECT_EQ(text::right("gam\xC3\xA9.zip", 3), "zip");
    EXPECT_EQ(text::mid("option /x", 8), "/x");
    EXPECT_THROW(text::left("abc", -1), Failure);
}

TEST(Text, DecodesWindows1252WhenNotUtf8) {
    EXPECT_EQ(text::decode("caf\xE9"), "caf\xC3\xA9");     // é
    EXPECT_EQ(text::decode("\x80 5"), "\xE2\x82\xAC 5");   // euro sign
    EXPECT_EQ(text::decode("caf\xC3\xA9"), "caf\xC3\xA9"); // already UTF-8
    EXPECT_EQ(text::decode(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_FALSE(text::isUtf8("\xC3"));     // cut short
    EXPECT_FALSE(text::isUtf8("\xC0\xAF")); // overlong
}
