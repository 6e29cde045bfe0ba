#include "launcher/standins.h"
#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/process.h"
#include "tests/support.h"

#include <cstdlib>
#include <filesystem>
#include <linux/capability.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace platform;
using testsupport::writeFile;

namespace {

// Holds this thread to the permissions of files for as long as it lives, as they hold an
// ordinary user: root, as tests often run, passes over them until it gives up that power.
class HeldToPermissions {
public:
    HeldToPermissions() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct less[2] = {saved_[0], saved_[1]};
        less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        held_ = ::syscall(SYS_capset, &header_, less) == 0;
    }
    ~HeldToPermissions() {
        if (held_) ::syscall(SYS_capset, &header_, saved_);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    bool held() const { return held_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool held_ = false;
};

// Folders shut to a mode for as long as it lives, then open again so they can be removed.
class FolderModes {
public:
    FolderModes() = default;
    FolderModes(const FolderModes&) = delete;
    FolderModes& operator=(const FolderModes&) = delete;
    ~FolderModes() {
        for (const auto& f : folders_)
            ::chmod(f.c_str(), 0755);
    }
    void set(const std::string& folder, mode_t mode) {
        ::chmod(folder.c_str(), mode);
        folders_.push_back(folder);
    }

private:
    std::vector<std::string> folders_;
};

std::vector<std::string>* faults = nullptr;
void recordFault(std::string_view what, const SourceLocation&) { faults->emplace_back(what); }

} // namespace

class Processes : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        // Each test sets PATH as it needs; this puts back the one it found.
        const char* found = std::getenv("PATH");
        keep(testsupport::environment("PATH", found ? std::optional<std::string>(found) : std::nullopt));
    }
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
        {"C:\\Program Files\\Emu\\emu.exe -a C:\\roms\\my game.zip",
         "C:\\Program Files\\Emu\\emu.exe",
         {"-a", "C:\\roms\\my game.zip"}},
        {"\"C:\\Program Files\\Emu\\emu.exe\" \"two words\" x",
         "C:\\Program Files\\Emu\\emu.exe",
         {"two words", "x"}},
        {"emu  a\\\\\"b c\"", "emu", {"a\\b c"}},
        {"C:\\nothing\\here.exe  -x", "C:\\nothing\\here.exe", {"-x"}},
        {"prog C:\\roms\\other game.zip",
         "prog",
         {"C:\\roms\\other", "game.zip"}}, // no such file: no joining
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
    const auto help = testsupport::standIn("WinHelpTest", [&](const std::string& tail) {
        got = tail;
        return true;
    });
    EXPECT_NO_THROW(process::shell("winhelptest.exe C:\\my docs\\a b.qlp", 3));
    EXPECT_EQ(got, "C:\\my docs\\a b.qlp");
    EXPECT_TRUE(spawned.empty());
    const auto refusing = testsupport::standIn("refuses", [](const std::string&) { return false; });
    EXPECT_THROW(process::shell("refuses x", 1), Failure);
}

TEST_F(Processes, SaysWhyAProgramDidNotStart) {
    using process::NotStarted;
    writeFile(host("games/readme.txt"), "not a program");
    writeFile(host("games/locked.sh"), "#!/bin/sh\n");                // a script that lost its mode
    writeFile(host("games/locked"), std::string("\177ELF\2\1\1", 7)); // a program that did too
    ::chmod(host("games/locked").c_str(), 0600);
    writeFile(host("notes.txt"), "");
    std::filesystem::create_directories(host("games/emu"));
    ASSERT_EQ(::mkfifo(host("games/pipe").c_str(), 0644), 0);
    ::setenv("PATH", host("nowhere").c_str(), 1);
    struct Case {
        const char* line;
        NotStarted why;
        const char* program; // as written
    } cases[] = {
        {"", NotStarted::EmptyLine, ""},
        {"   ", NotStarted::EmptyLine, ""},
        {"C:\\nowhere\\x.exe -a", NotStarted::NotFound, "C:\\nowhere\\x.exe"},
        {"no-such-program -a", NotStarted::NotFound, "no-such-program"},
        {"\"C:\\games\\my emu.exe\" -a", NotStarted::NotFound, "C:\\games\\my emu.exe"},
        {"C:\\GAMES\\README.TXT", NotStarted::NotAProgram, "C:\\GAMES\\README.TXT"},
        {"notes.txt", NotStarted::NotAProgram, "notes.txt"}, // found in the current folder
        {"C:\\games\\emu\\ x", NotStarted::NotAProgram, "C:\\games\\emu\\"},
        {"C:\\games\\emu", NotStarted::NotAProgram, "C:\\games\\emu"},
        {"C:\\games\\pipe", NotStarted::NotFound, "C:\\games\\pipe"}, // no file in the DOS view, never opened
        {"C:\\games\\locked.sh", NotStarted::NoPermission, "C:\\games\\locked.sh"},
        {"C:\\games\\locked.exe", NotStarted::NoPermission, "C:\\games\\locked.exe"},
    };
    for (const auto& c : cases) {
        const std::optional<process::StartFailure> failure = launchline(c.line);
        ASSERT_TRUE(failure) << c.line;
        EXPECT_EQ(failure->reason, c.why) << c.line;
        EXPECT_EQ(failure->program, c.program) << c.line;
    }
    EXPECT_TRUE(spawned.empty());

    // The first program of the name wins over things of that name that are none.
    executable("games/emu.exe");
    writeFile(host("games/emu/x"), "");
    EXPECT_FALSE(launchline("C:\\games\\emu.exe"));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("games/emu.exe"));
}

// A folder on the way that may not be entered or read hides the program: that is a missing
// permission, not a missing program, and the user is told so.
TEST_F(Processes, AProgramInAFolderThatMayNotBeEnteredLacksPermission) {
    using process::NotStarted;
    for (const char* name : {"shut/emu", "unread/emu", "unsearched/emu", "pathshut/tool"})
        executable(name);
    ::setenv("PATH", host("pathshut").c_str(), 1);
    FolderModes modes;
    modes.set(host("shut"), 0);
    modes.set(host("unread"), 0311);     // entered, not read: an exact name only
    modes.set(host("unsearched"), 0644); // read, not entered
    modes.set(host("pathshut"), 0);
    HeldToPermissions held;
    if (!held.held() && ::geteuid() == 0) GTEST_SKIP() << "root here passes over every permission";
    struct Case {
        const char* line;
        std::optional<NotStarted> why; // nothing: it starts
    } cases[] = {
        {"C:\\shut\\emu -x", NotStarted::NoPermission},
        {"C:\\shut\\emu.exe", NotStarted::NoPermission},
        {"C:\\shut\\sub\\emu", NotStarted::NoPermission},
        {"C:\\unsearched\\EMU", NotStarted::NoPermission},
        {"C:\\unsearched\\missing", NotStarted::NotFound}, // the folder's names say it isn't there
        {"C:\\unread\\EMU", NotStarted::NoPermission},     // another case needs the folder's names
        {"C:\\unread\\emu", std::nullopt},
        {"tool", NotStarted::NoPermission}, // on PATH, in a folder that may not be entered
    };
    for (const auto& c : cases) {
        spawned.clear();
        const std::optional<process::StartFailure> failure = launchline(c.line);
        if (!c.why) {
            EXPECT_FALSE(failure) << c.line << ": " << failure->what();
            EXPECT_EQ(spawned.size(), 1u) << c.line;
            continue;
        }
        ASSERT_TRUE(failure) << c.line;
        EXPECT_EQ(failure->reason, *c.why) << c.line;
    }
    const std::optional<process::StartFailure> failure = launchline("C:\\shut\\emu -x");
    ASSERT_TRUE(failure);
    tellnotstarted(*failure);
    EXPECT_EQ(messages,
              std::vector<std::string>{
                  "The program could not be started:\nC:\\shut\\emu\n\nThere is no permission to run it."});
}

// Only a stand-in's own "no" is a failure to start; anything it throws goes on as it is, so a
// fault of ours inside it reaches the fault hook of the attempt that ran it.
TEST_F(Processes, OnlyAStandInsOwnNoIsAFailureToStart) {
    ::setenv("PATH", host("nowhere").c_str(), 1);
    struct Case {
        const char* name;
        process::StandIn standIn;
        bool went;       // the attempt went through
        bool notStarted; // a failure to start came back
        std::vector<std::string> faults;
    } cases[] = {
        {"starts", [](const std::string&) { return true; }, true, false, {}},
        {"says no", [](const std::string&) { return false; }, false, true, {}},
        {"has a fault",
         [](const std::string&) -> bool { throw std::logic_error("bad index"); },
         false,
         false,
         {"bad index"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> hooked;
        faults = &hooked;
        const auto hook = testsupport::faultHook(recordFault);
        const auto standIn = testsupport::standIn("standin", c.standIn);
        bool notStarted = false;
        const bool went = attempt([&] {
            try {
                process::shellSystem("standin x.qlp", process::NormalFocus);
            } catch (const process::StartFailure&) {
                notStarted = true;
                throw;
            }
        });
        EXPECT_EQ(went, c.went) << c.name;
        EXPECT_EQ(notStarted, c.notStarted) << c.name;
        EXPECT_EQ(hooked, c.faults) << c.name;
    }
}

// The one search, for the system's programs: only absolute folders of PATH, only programs.
TEST_F(Processes, SystemProgramsComeOnlyFromAbsolutePathFolders) {
    using process::NotStarted;
    for (const char* name : {"WinHelp", "gedit", "bin/WinHelp", "bin/gedit"})
        executable(name); // the current folder's are never taken, however PATH names it
    for (const char* name : {"plain/WinHelp", "plain/gedit"})
        writeFile(host(name), "#!/bin/sh\n");
    for (const char* name : {"dirs/WinHelp", "dirs/gedit"})
        std::filesystem::create_directories(host(name));
    std::vector<std::string> stoodIn;
    const auto help = testsupport::standIn("WinHelp", [&](const std::string& tail) {
        stoodIn.push_back(tail);
        return true;
    });
    struct Case {
        std::optional<std::string> path; // unset when none
        std::string found;               // the folder both come from, or none
        NotStarted why;                  // when none: what the search says
    } cases[] = {
        {"", "", NotStarted::NotFound},
        {".", "", NotStarted::NotFound},
        {":.:bin:bin/..:./bin", "", NotStarted::NotFound},
        {host("plain"), "", NotStarted::NoPermission},
        {host("dirs"), "", NotStarted::NotAProgram},
        {host("dirs") + ":" + host("plain"), "", NotStarted::NotAProgram},
        {host("plain") + ":" + host("dirs") + "::.:" + host("bin"), host("bin"), NotStarted::NotFound},
        {std::nullopt, "", NotStarted::NotFound},
    };
    for (const auto& c : cases) {
        const std::string shown = c.path ? "\"" + *c.path + "\"" : "unset";
        if (c.path)
            ::setenv("PATH", c.path->c_str(), 1);
        else
            ::unsetenv("PATH");
        spawned.clear();
        stoodIn.clear();
        process::shellSystem("WinHelp Orvalin.hlp", process::MaximizedFocus);
        const bool editor = openInDesktopEditor(host("a.qlp"));
        if (!c.found.empty()) {
            ASSERT_EQ(spawned.size(), 2u) << shown;
            EXPECT_EQ(spawned[0].program, c.found + "/WinHelp") << shown;
            EXPECT_EQ(spawned[1].program, c.found + "/gedit") << shown;
            EXPECT_TRUE(stoodIn.empty()) << shown;
            continue;
        }
        EXPECT_EQ(stoodIn, std::vector<std::string>{"Orvalin.hlp"}) << shown;
        try {
            process::findProgram("WinHelp", process::Search::PathOnly);
            ADD_FAILURE() << shown;
        } catch (const process::StartFailure& failure) {
            EXPECT_EQ(failure.reason, c.why) << shown;
        }
        if (c.path) {
            EXPECT_FALSE(editor) << shown;
            EXPECT_TRUE(spawned.empty()) << shown;
        }
        // Unset, PATH stands for the system's folders, where the desktop may have an editor.
        for (const auto& l : spawned)
            EXPECT_FALSE(l.program.starts_with(root)) << shown << ": " << l.program;
    }
}

// A program the user launches by a bare name comes from the current folder first, then PATH.
TEST_F(Processes, LaunchedBareNamesComeFromTheCurrentFolderThenPath) {
    executable("bin/emu");
    executable("bin/tool");
    executable("tool");
    writeFile(host("emu"), "not a program"); // passed over for the one on PATH
    executable("sub/only");
    struct Case {
        std::string path;
        const char* line;
        std::string program; // empty: not found
    } cases[] = {
        {host("bin"), "tool.exe", host("tool")},
        {host("bin"), "emu", host("bin/emu")},
        {":." + std::string(":") + host("bin"), "EMU.EXE", host("bin/emu")},
        {"sub", "only", ""}, // a relative PATH folder is not searched
        {"", "tool", host("tool")},
    };
    for (const auto& c : cases) {
        ::setenv("PATH", c.path.c_str(), 1);
        spawned.clear();
        const std::optional<process::StartFailure> failure = launchline(c.line);
        if (c.program.empty()) {
            ASSERT_TRUE(failure) << c.line;
            EXPECT_EQ(failure->reason, process::NotStarted::NotFound) << c.line;
            continue;
        }
        ASSERT_FALSE(failure) << c.line << ": " << failure->what();
        ASSERT_EQ(spawned.size(), 1u) << c.line;
        EXPECT_EQ(spawned[0].program, c.program) << c.line;
    }
}

TEST_F(Processes, TheSystemsOwnRefusalsAreNotPrograms) {
    // Found and marked as programs, yet no program the system can start.
    writeFile(host("garbage"), "MZ\x90\0 a Windows program");
    writeFile(host("orphan.sh"), "#!/no/such/interpreter\n");
    for (const char* name : {"garbage", "orphan.sh"})
        ::chmod(host(name).c_str(), 0755);
    const auto real = testsupport::spawner({});
    for (const char* line : {"C:\\garbage -x", "C:\\orphan.sh"}) {
        const std::optional<process::StartFailure> failure = launchline(line);
        ASSERT_TRUE(failure) << line;
        EXPECT_EQ(failure->reason, process::NotStarted::NotAProgram) << line << ": " << failure->what();
        EXPECT_EQ(failure->program, std::string(line).substr(0, std::string(line).find(' '))) << line;
    }
}

TEST(RealProcesses, StartsWithoutAShellAndLeavesNoZombie) {
    const std::string dir =
        std::filesystem::temp_directory_path() / ("orvalin-real-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/out";
    // Renamed into place once written, so the file is whole once it is there.
    const std::string script = "echo \"$0\" > " + out + ".tmp && mv " + out + ".tmp " + out;
    const long pid = process::spawn({"/bin/sh", {"-c", script, "$(id)"}, dir, 1});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        ::usleep(10000);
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
