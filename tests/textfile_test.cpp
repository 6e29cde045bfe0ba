#include "platform/failure.h"
#include "platform/textfile.h"
#include "tests/support.h"

#include <filesystem>
#include <sys/stat.h>

using namespace platform;
using testsupport::readFile;
using testsupport::writeFile;

class TextFiles : public testsupport::DriveTest {
protected:
    std::vector<std::string> lines(const std::string& bytes) {
        writeFile(host("t.txt"), bytes);
        TextReader in("t.txt");
        std::vector<std::string> out;
        while (!in.eof()) out.push_back(in.lineInput());
        return out;
    }
};

TEST_F(TextFiles, ReadsEveryKindOfLineEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(lines("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(lines("a\rb\r"), (V{"a", "b"}));
    EXPECT_EQ(lines("a\r\n\r\n"), (V{"a", ""})); // a second line end is one more, empty line
    EXPECT_EQ(lines(""), V{});
    EXPECT_EQ(lines("x,\"y\""), V{"x,\"y\""}); // whole lines keep commas and quotes
}

TEST_F(TextFiles, DelimitedValuesEndAtACommaOrTheLineEnd) {
    writeFile(host("t.txt"), "c:\\emu\\emu.exe\r\n\r\na,b\r\n\"c,d\" tail\r\nlast");
    TextReader in("t.txt");
    EXPECT_EQ(in.inputValue(), "c:\\emu\\emu.exe");
    EXPECT_EQ(in.inputValue(), "");
    EXPECT_EQ(in.inputValue(), "a");
    EXPECT_EQ(in.inputValue(), "b");
    EXPECT_EQ(in.inputValue(), "c,d");
    EXPECT_EQ(in.lineInput(), "last");
    EXPECT_TRUE(in.eof());
    EXPECT_THROW(in.lineInput(), Failure);
}

TEST_F(TextFiles, ReadsAHugeLineWhole) {
    const std::string big(10 * 1024 * 1024, 'x');
    EXPECT_EQ(lines(big + "\r\nend"), (std::vector<std::string>{big, "end"}));
}

TEST_F(TextFiles, WritesCrLfAndAppends) {
    {
        TextWriter out("new.qlp", TextWriter::Mode::Output);
        out.printLine("one");
        out.printLine("");
        out.close();
    }
    {
        TextWriter out("new.qlp", TextWriter::Mode::Append);
        out.printLine("caf\xC3\xA9");
        out.close();
    }
    EXPECT_EQ(readFile(host("new.qlp")), "one\r\n\r\ncaf\xC3\xA9\r\n");
    TextWriter again("new.qlp", TextWriter::Mode::Output); // output empties the file
    again.close();
    EXPECT_EQ(readFile(host("new.qlp")), "");
}

TEST_F(TextFiles, OpeningFailsForMissingFilesAndFolders) {
    std::filesystem::create_directories(host("dir.qlp"));
    EXPECT_THROW(TextReader("missing.qlp"), Failure);
    EXPECT_THROW(TextReader("dir.qlp"), Failure);
    ASSERT_EQ(::mkfifo(host("pipe.qlp").c_str(), 0600), 0); // would block, or never end
    EXPECT_THROW(TextReader("pipe.qlp"), Failure);
    EXPECT_THROW(TextWriter("dir.qlp", TextWriter::Mode::Append), Failure);
    EXPECT_THROW(TextWriter("C:\\nofolder\\x.qlp", TextWriter::Mode::Output), Failure);
}
