/*
 * Checks how qlp::read parses a .qlp file and how the format helpers behave. A file is read as
 * three header lines (program, cartridge location, cartridge pattern), then alternating entry and
 * caption lines ending in CRLF. The pair count is capped, memory use stays bounded on huge files,
 * and Windows-1252 bytes are decoded to UTF-8. The QlpRead fixture writes raw bytes into the
 * DriveTest root and reads them back by bare name; the QlpFormat tests call
 * normalisecartridgepath, kindof and switchof directly.
 */
#include "launcher/qlpfile/qlpfile.h"
#include "platform/textfile.h"
#include "tests/support.h"

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using testsupport::writeFile;

class QlpRead : public testsupport::DriveTest {
protected:
    // The bare name resolves because DriveTest::SetUp makes the temporary root the current folder
    // and drive C.
    qlp::Contents read(const std::string& bytes) {
        writeFile(host("t.qlp"), bytes);
        return qlp::read("t.qlp");
    }
};

TEST_F(QlpRead, ReadsHeaderAndPairs) {
    const auto c =
        read("c:\\emu\\emu.exe\r\nc:\\roms\r\n*.zip;*.7z\r\ncheck  /a\r\nA, \"quoted\"\r\nframebox\r\n\r\n");
    EXPECT_EQ(c.programlocation, "c:\\emu\\emu.exe");
    EXPECT_EQ(c.cartridgelocation, "c:\\roms");
    EXPECT_EQ(c.cartridgepattern, "*.zip;*.7z");
    // Entries and captions are parallel vectors: the blank line after "framebox" becomes its
    // caption, and the caption "A, \"quoted\"" keeps its comma and quotes whole.
    EXPECT_EQ(c.entries, (std::vector<std::string>{"check  /a", "framebox"}));
    EXPECT_EQ(c.captions, (std::vector<std::string>{"A, \"quoted\"", ""}));
}

TEST_F(QlpRead, ShortAndOddFiles) {
    // Three header lines and nothing more give no pairs.
    auto c = read("a\r\nb\r\nc\r\n");
    EXPECT_TRUE(c.entries.empty());

    c = read("a\r\n");
    EXPECT_EQ(c.programlocation, "a");
    EXPECT_FALSE(c.cartridgelocation.has_value());
    EXPECT_FALSE(c.cartridgepattern.has_value());

    c = read("a,b\r\nc\r\nd\r\ne\r\n"); // a comma in line 1 shifts every header value
    // "a,b" splits into a and b, so the lines c, d and e each move up one role: pattern, entry,
    // caption.
    EXPECT_EQ(c.programlocation, "a");
    EXPECT_EQ(c.cartridgelocation, "b");
    EXPECT_EQ(c.cartridgepattern, "c");
    EXPECT_EQ(c.entries, (std::vector<std::string>{"d"}));
    EXPECT_EQ(c.captions, (std::vector<std::string>{"e"}));

    c = read("a\r\nb\r\nc\r\noption x"); // odd line count: the last caption is empty
    EXPECT_EQ(c.entries, (std::vector<std::string>{"option x"}));
    EXPECT_EQ(c.captions, (std::vector<std::string>{""}));

    c = read("a\r\nb\r\nc\r\ncheck x\r\nX\r\n\r\n"); // a trailing empty line is an entry of no kind
    // The two entries are "check x" and the empty line, which counts as an entry even with no
    // kind.
    EXPECT_EQ(c.entries.size(), 2u);

    // Both a missing file and a directory give an empty result rather than an error.
    EXPECT_FALSE(qlp::read("missing.qlp").programlocation.has_value());
    std::filesystem::create_directories(host("dir.qlp"));
    EXPECT_FALSE(qlp::read("dir.qlp").programlocation.has_value());
}

TEST_F(QlpRead, StopsAfterTheFiveHundredthPair) {
    // Program "p" with an empty location and pattern, followed by 5000 pairs numbered from 1.
    std::string bytes = "p\r\n\r\n\r\n";
    for (int i = 1; i <= 5000; ++i)
        bytes += "check /" + std::to_string(i) + "\r\ncap\r\n";
    const auto c = read(bytes);
    ASSERT_EQ(c.entries.size(), 500u);
    EXPECT_EQ(c.entries.back(), "check /500");
}

namespace {
// ru_maxrss is the peak resident size (KiB on Linux); it only grows, so a difference bounds what
// the read added.
long peakKiB() {
    rusage u;
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
} // namespace

// A gigabyte of zeros (a sparse file) with no line end before its last bytes reads as one cut
// header value and the line after it, in memory that doesn't grow with the file.
TEST_F(QlpRead, AHugeFileTakesLittleMemory) {
    writeFile(host("big.qlp"), "");
    // Extends the empty file to 2^30 zero bytes without writing them, so it is sparse.
    ASSERT_EQ(::truncate(host("big.qlp").c_str(), 1L << 30), 0);
    {
        std::ofstream tail(host("big.qlp"), std::ios::binary | std::ios::app);
        tail << "\r\nc:\\after\r\n";
    }
    const long before = peakKiB();
    const auto c = qlp::read("big.qlp");
    // 64 * 1024 KiB is 64 MiB, far below the 1 GiB file.
    EXPECT_LT(peakKiB() - before, 64 * 1024);
    ASSERT_TRUE(c.programlocation.has_value());
    // The first header value is cut at maxLine, and the rest of the zero run up to its CRLF is
    // dropped.
    EXPECT_EQ(c.programlocation->size(), platform::TextReader::maxLine);
    EXPECT_EQ(c.programlocation->find_first_not_of('\0'), std::string::npos);
    EXPECT_EQ(c.cartridgelocation, "c:\\after");
    EXPECT_FALSE(c.cartridgepattern.has_value());
}

TEST_F(QlpRead, DecodesWindows1252) {
    const auto c = read("c:\\jeux\\caf\xE9.exe\r\n\r\n\r\ncheck x\r\nT\xEAte\r\n");
    // The single byte 0xE9 comes back as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(c.programlocation, "c:\\jeux\\caf\xC3\xA9.exe");
    EXPECT_EQ(c.captions[0], "T\xC3\xAAte");
}

TEST(QlpFormat, CartridgeLocationNormalisation) {
    // The match is case-sensitive: only lowercase "variable" clears the location, while "Variable"
    // is treated as a folder.
    EXPECT_EQ(qlp::normalisecartridgepath("variable"), "");
    EXPECT_EQ(qlp::normalisecartridgepath("Variable"), "Variable\\");
    // A path gains one trailing backslash unless it already ends with one; an empty path stays
    // empty.
    EXPECT_EQ(qlp::normalisecartridgepath("c:\\games"), "c:\\games\\");
    EXPECT_EQ(qlp::normalisecartridgepath("c:\\games\\"), "c:\\games\\");
    EXPECT_EQ(qlp::normalisecartridgepath(""), "");
}

TEST(QlpFormat, EntryKindsAndSwitches) {
    // The kind word must start the line in lowercase; "framebox" must be the whole line. The
    // switch drops the word and one following character: "checkbox" gives "ox", "check  /a" gives
    // " /a". Kind None leaves the whole line as the switch.
    struct Case {
        const char* line;
        qlp::Kind kind;
        const char* sw;
    } cases[] = {
        {"framebox", qlp::Kind::Frame, "framebox"},
        {"option /x", qlp::Kind::Option, "/x"},
        {"option", qlp::Kind::Option, ""},
        {"option textmode", qlp::Kind::Option, "textmode"},
        {"text checkout", qlp::Kind::Text, "checkout"},
        {"checkbox", qlp::Kind::Check, "ox"},
        {"check  /a", qlp::Kind::Check, " /a"},
        {"Option /x", qlp::Kind::None, "Option /x"},
        {" check /x", qlp::Kind::None, " check /x"},
        {"framebox ", qlp::Kind::None, "framebox "},
        {"", qlp::Kind::None, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qlp::kindof(c.line), c.kind) << c.line;
        EXPECT_EQ(qlp::switchof(c.line, c.kind), c.sw) << c.line;
    }
}
