#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/textfile.h"
#include "tests/support.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testsupport::readFile;
using testsupport::writeFile;

class TextFiles : public testsupport::DriveTest {
protected:
    std::vector<std::string> lines(const std::string& bytes) {
        writeFile(host("t.txt"), bytes);
        TextReader in("t.txt");
        std::vector<std::string> out;
        while (!in.eof())
            out.push_back(in.lineInput());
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

// Lines are cut at 64 KiB: the rest of a longer line is skipped and the next line read as usual.
TEST_F(TextFiles, CutsEveryLineAt64KiB) {
    using V = std::vector<std::string>;
    const std::size_t max = TextReader::maxLine;
    const std::string full(max, 'x');
    const std::string e = "\xC3\xA9"; // a two-byte character
    struct Case {
        const char* what;
        std::string bytes;
        V lines;
    } cases[] = {
        {"10 MB line", std::string(10 << 20, 'x') + "\r\nend", V{full, "end"}},
        {"exactly the limit", full + "\r\nb", V{full, "b"}},
        {"one byte over", full + "y\nb\n", V{full, "b"}},
        {"CR LF after the cut is one line end", full + "yyy\r\n\r\nb", V{full, "", "b"}},
        {"last line without a line end", "a\r\n" + full + "yyy", V{"a", full}},
        // A character the cut would split is left out whole, so the line stays UTF-8.
        {"cut inside a character", std::string(max - 1, 'x') + e + "\r\nb",
         V{std::string(max - 1, 'x'), "b"}},
        {"cut after two bytes of three", std::string(max - 2, 'x') + "\xE2\x82\xAC\r\nb",
         V{std::string(max - 2, 'x'), "b"}},
        {"character just before the cut", std::string(max - 2, 'x') + e + "y\r\nb",
         V{std::string(max - 2, 'x') + e, "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.bytes), c.lines) << c.what;
}

TEST_F(TextFiles, DelimitedValuesAreCutWithTheirLine) {
    const std::size_t max = TextReader::maxLine;
    // What stands past the cut is gone, commas too: the next value comes from the next line.
    writeFile(host("t.txt"), std::string(max + 10, 'a') + ",b\r\na," + std::string(max, 'b') + ",c\r\n\"" +
                                 std::string(max * 2, 'q') + "\",d\r\nlast");
    TextReader in("t.txt");
    EXPECT_EQ(in.inputValue(), std::string(max, 'a'));
    EXPECT_EQ(in.inputValue(), "a");
    EXPECT_EQ(in.inputValue(), std::string(max - 2, 'b'));
    EXPECT_EQ(in.inputValue(), std::string(max - 1, 'q'));
    EXPECT_EQ(in.lineInput(), "last");
    EXPECT_TRUE(in.eof());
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
    EXPECT_THROW(TextWriter("C:\\nofolder\\x.qlp", TextWriter::Mode::Output), Failure);
    // An append makes no file: one that is missing would get lines without what comes before them.
    try {
        TextWriter("missing.qlp", TextWriter::Mode::Append);
        ADD_FAILURE() << "an append opened a missing file";
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), "file not found");
    }
    EXPECT_FALSE(std::filesystem::exists(host("missing.qlp")));
}

// A file that can't be opened or read fails with the cause the system gave, by its classic name.
TEST_F(TextFiles, FailuresNameTheirCause) {
    std::filesystem::create_directories(host("dir.qlp"));
    writeFile(host("empty.qlp"), "");
    writeFile(host("locked.qlp"), "x");
    ASSERT_EQ(::chmod(host("locked.qlp").c_str(), 0), 0);
    // Nothing is mapped at address 0, so reading a process's memory from there fails with an I/O error.
    const auto map = testsupport::driveMap({{'C', root}, {'D', "/proc/self"}});
    struct Case {
        const char* path;
        bool read; // the failure comes from reading a line, not from opening
        const char* cause;
        bool rootPasses = false;
    } cases[] = {
        {"missing.qlp", false, "file not found"},      {"C:\\nofolder\\x.qlp", false, "path not found"},
        {"empty.qlp\\x.qlp", false, "path not found"}, // a file where a folder should be
        {"dir.qlp", false, "path/file access error"},  {"locked.qlp", false, "permission denied", true},
        {"empty.qlp", true, "input past end of file"}, {"D:\\mem", true, "device I/O error"},
    };
    for (const Case& c : cases) {
        if (c.rootPasses && ::geteuid() == 0) continue; // root reads it all the same
        std::string cause = "nothing failed";
        try {
            TextReader in(c.path);
            if (c.read)
                in.lineInput();
            else
                cause = "opened";
        } catch (const Failure& f) {
            cause = f.what();
        }
        EXPECT_EQ(cause, c.cause) << c.path;
    }
}

// A pipe, a folder or a device is never written: opening one for writing fails at once, even a
// pipe that nobody reads (which would otherwise wait for a reader for good).
TEST_F(TextFiles, WritesGoOnlyToOrdinaryFiles) {
    std::filesystem::create_directories(host("dir.qlp"));
    ASSERT_EQ(::mkfifo(host("pipe.qlp").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(host("read pipe.qlp").c_str(), 0600), 0);
    const int reader = ::open(host("read pipe.qlp").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto drives = testsupport::driveMap({{'C', root}, {'D', "/dev"}});
    for (const char* path : {"pipe.qlp", "read pipe.qlp", "dir.qlp", "D:\\null"}) {
        for (auto mode : {TextWriter::Mode::Output, TextWriter::Mode::Append}) {
            EXPECT_THROW(
                {
                    TextWriter out(path, mode);
                    out.printLine("x");
                    out.close();
                },
                Failure)
                << path;
        }
    }
    char got[8];
    EXPECT_LE(::read(reader, got, sizeof got), 0); // nothing reached the reader
    ::close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo(host("pipe.qlp")));
}

// A write that fails part way leaves the file exactly as it was before the writer opened it, and
// nothing of the write beside it.
TEST_F(TextFiles, AFailedWriteLeavesTheFileAsItWas) {
    const std::string before = "head\r\n";
    struct Case {
        const char* what;
        TextWriter::Mode mode;
        std::size_t room; // bytes the disk still takes
        std::string after;
    } cases[] = {
        {"break inside the first line", TextWriter::Mode::Append, 3, before},
        {"break right after the first line end", TextWriter::Mode::Append, 7, before},
        {"break inside the second line", TextWriter::Mode::Append, 9, before},
        {"output, the file it would replace", TextWriter::Mode::Output, 3, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(host("t.qlp"), before);
        {
            testsupport::DiskRoom full(before.size() + c.room);
            EXPECT_THROW(
                {
                    TextWriter out("t.qlp", c.mode);
                    out.printLine("check");
                    out.printLine("caption");
                    out.close();
                },
                Failure);
        }
        EXPECT_EQ(readFile(host("t.qlp")), c.after);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
        // With room again the same write lands whole.
        TextWriter out("t.qlp", TextWriter::Mode::Append);
        out.printLine("check");
        out.printLine("caption");
        out.close();
        EXPECT_EQ(readFile(host("t.qlp")), c.after + "check\r\ncaption\r\n");
    }
}

// Output replaces the name: a symbolic link of that name becomes an ordinary file, and the file
// it pointed to, wherever it lies, keeps what it held. A replaced file keeps its permissions.
TEST_F(TextFiles, OutputReplacesALinkAndLeavesItsTarget) {
    writeFile(host("outside/theirs.txt"), "theirs\r\n");
    std::filesystem::create_symlink(host("outside/theirs.txt"), host("link.qlp"));
    writeFile(host("mine.qlp"), "old\r\n");
    ::chmod(host("mine.qlp").c_str(), 0640);
    for (const char* name : {"link.qlp", "mine.qlp"}) {
        TextWriter out(name, TextWriter::Mode::Output);
        out.printLine("new");
        out.close();
        EXPECT_EQ(readFile(host(name)), "new\r\n") << name;
    }
    EXPECT_FALSE(std::filesystem::is_symlink(host("link.qlp")));
    EXPECT_EQ(readFile(host("outside/theirs.txt")), "theirs\r\n");
    EXPECT_EQ(std::filesystem::status(host("mine.qlp")).permissions(), std::filesystem::perms(0640));
}

// A writer dropped before its close (the caller failed between its lines) writes nothing.
TEST_F(TextFiles, AWriterLeftUnclosedWritesNothing) {
    writeFile(host("t.qlp"), "head\r\n");
    {
        TextWriter out("t.qlp", TextWriter::Mode::Append);
        out.printLine("check /half");
    }
    EXPECT_EQ(readFile(host("t.qlp")), "head\r\n");
}
