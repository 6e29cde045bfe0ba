#include "platform/failure.h"
#include "platform/process.h"
#include "tests/support.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using namespace platform;
using testsupport::writeFile;

class Processes : public testsupport::DriveTest {
protected:
    void executable(const std::string& rel) {
        writeFile(host(rel), "#!/bin/sh\n");
        ::chmod(host(rel).c_str(), 0755);
    }
};

TEST_F(Processes, SplitsLikeWindows) {
    executable("Program Files/Emu/emu.exe");
    writeFile(host("roms/my game.zip"), "");
    struct Case {
        const char* line;
        const char* program;
        std::vector<std::string> args;
    } cases[] = {
        {"C:\\Program Files\\Emu\\emu.exe -a C:\\roms\\my game.zip", "C:\\Program Files\\Emu\\emu.exe",
         {"-a", "C:\\roms\\my game.zip"}},
        {"\"C:\\Program Files\\Emu\\emu.exe\" \"two words\" x", "C:\\Program Files\\Emu\\emu.exe", {"two words", "x"}},
        {"emu  a\\\\\"b c\"", "emu", {"a\\b c"}},
        {"C:\\nothing\\here.exe  -x", "C:\\nothing\\here.exe", {"-x"}},
        {"prog C:\\roms\\other game.zip", "prog", {"C:\\roms\\other", "game.zip"}}, // no such file: no joining
        {"", "", {}},
    };
    for (const auto& c : cases) {
        const auto s = process::split(c.line);
        EXPECT_EQ(s.program, c.program) << c.line;
        EXPECT_EQ(s.args, c.args) << c.line;
    }
}

TEST_F(Processes, ShellResolvesProgramsAndMapsPathArguments) {
    executable("emu/EMU");
    writeFile(host("roms/x;rm -rf ~.zip"), "");
    process::shell("c:\\emu\\emu.exe -v C:\\ROMS\\x;rm -rf ~.zip $(id)", process::NormalFocus);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("emu/EMU"));
    EXPECT_EQ(spawned[0].args, (std::vector<std::string>{"-v", host("roms/x;rm -rf ~.zip"), "$(id)"}));
    EXPECT_EQ(spawned[0].folder, root);

    // A drive the map doesn't know: the path goes over as it was written.
    process::shell("c:\\emu\\emu.exe D:\\ROMS\\", process::NormalFocus);
    EXPECT_EQ(spawned.back().args, std::vector<std::string>{"D:\\ROMS\\"});

    // A bare name comes from the current folder first, then from PATH, ".exe" dropped.
    process::shell("sh.exe -c true", process::NormalFocus);
    EXPECT_EQ(spawned.back().program.substr(spawned.back().program.size() - 3), "/sh");
    EXPECT_THROW(process::shell("no-such-program-anywhere", 1), Failure);
    EXPECT_THROW(process::shell("", 1), Failure);
    EXPECT_THROW(process::shell("C:\\roms\\x;rm -rf ~.zip", 1), Failure); // not executable
}

TEST_F(Processes, StandInsTakeTheWholeTailForMissingPrograms) {
    std::string got;
    process::setStandIn("WinHelpTest", [&](const std::string& tail) {
        got = tail;
        return true;
    });
    EXPECT_NO_THROW(process::shell("winhelptest.exe C:\\my docs\\a b.qlp", 3));
    EXPECT_EQ(got, "C:\\my docs\\a b.qlp");
    EXPECT_TRUE(spawned.empty());
    process::setStandIn("refuses", [](const std::string&) { return false; });
    EXPECT_THROW(process::shell("refuses x", 1), Failure);
}

TEST(RealProcesses, StartsWithoutAShellAndLeavesNoZombie) {
    const std::string dir = std::filesystem::temp_directory_path() / ("orvalin-real-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/out";
    // Renamed into place once written, so the file is whole once it is there.
    const std::string script = "echo \"$0\" > " + out + ".tmp && mv " + out + ".tmp " + out;
    const long pid = process::spawn({"/bin/sh", {"-c", script, "$(id)"}, dir, 1});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) ::usleep(10000);
    EXPECT_EQ(testsupport::readFile(out), "$(id)\n");
    // Reaped by the platform: the pid is gone, not a zombie.
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        gone = ::kill(pid_t(pid), 0) != 0;
        if (!gone) ::usleep(10000);
    }
    EXPECT_TRUE(gone);
    std::filesystem::remove_all(dir);
}
