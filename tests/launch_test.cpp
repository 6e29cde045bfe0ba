#include "launcher/form1.h"
#include "platform/dosfs.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "tests/support.h"

#include <QCoreApplication>
#include <chrono>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using testsupport::readFile;
using testsupport::writeFile;

namespace {
std::string cwd() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? buf : "";
}

// Children of this process that have ended but were never reaped.
int zombiechildren() {
    int zombies = 0;
    DIR* proc = ::opendir("/proc");
    if (!proc) return 0;
    while (dirent* e = ::readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...; comm may hold blanks and brackets, so read after the last ')'.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        long ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 && ppid == ::getpid() &&
            state == 'Z')
            ++zombies;
    }
    ::closedir(proc);
    return zombies;
}
} // namespace

// The config folder is C:\config, not the drive's root, so a launch that wrongly leaves the
// directory at the root, or never changes it, shows.
class Launch : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        std::filesystem::create_directories(host("config"));
        fs::chDir("C:\\config");
    }

    void executable(const std::string& rel, const std::string& script = "#!/bin/sh\n") {
        writeFile(host(rel), script);
        ::chmod(host(rel).c_str(), 0755);
    }

    // Writes the .qlp file into the config folder and picks it in the program list.
    Form1& pick(const std::vector<std::string>& lines) {
        writeLines("config/prog.qlp", lines);
        Form1& f = form1();
        f.refreshlistbox();
        f.List1.setListIndex(0);
        return f;
    }

    void pickcartridge(Form1& f, const std::string& name) {
        for (int i = 0; i < f.File1.ListCount(); ++i)
            if (f.File1.List(i) == name) f.File1.setListIndex(i);
        ASSERT_EQ(f.File1.FileName(), name);
    }

    void expectbackinconfig(const std::string& context) {
        EXPECT_EQ(cwd(), host("config")) << context;
        EXPECT_EQ(fs::curDir(), "C:\\config") << context;
    }
};

TEST_F(Launch, RunsFromTheFolderBeforeTheLastBackslash) {
    executable("games/emu/run.sh");
    executable("run.sh");
    executable("config/run.sh");
    struct Case {
        const char* location;
        std::string folder; // where the program starts
        std::string program;
    } cases[] = {
        {"C:\\games\\emu\\run.sh", host("games/emu"), host("games/emu/run.sh")},
        {"C:\\run.sh", root, host("run.sh")}, // the drive's root, with its "\"
        {"run.sh", host("config"), host("config/run.sh")},
        {"C:run.sh", host("config"), host("config/run.sh")},
        // Only "\" parts folders here; the program itself is still found through the drive map.
        {"C:/games/emu/run.sh", host("config"), host("games/emu/run.sh")},
    };
    for (const auto& c : cases) {
        spawned.clear();
        Form1& f = pick({c.location, "", ""});
        f.Command1.press();
        ASSERT_EQ(spawned.size(), 1u) << c.location;
        EXPECT_EQ(spawned[0].folder, c.folder) << c.location;
        EXPECT_EQ(spawned[0].program, c.program) << c.location;
        EXPECT_TRUE(spawned[0].args.empty()) << c.location;
        EXPECT_EQ(spawned[0].windowStyle, process::NormalFocus) << c.location;
        EXPECT_EQ(f.Text3.Text(), std::string(c.location) + " ") << c.location;
        expectbackinconfig(c.location);
    }
}

TEST_F(Launch, StartsLinesAsQlpFilesFromWindowsWriteThem) {
    executable("Program Files/My Emu/emu");
    executable("emu/emu");
    writeFile(host("carts/game"), "");
    writeFile(host("carts/game 2.zip"), "");
    // A relative cartridge folder is read from the program's folder, where the line runs; the
    // list shows the one under the config folder, current when the file was loaded.
    writeFile(host("emu/roms/x.zip"), "");
    writeFile(host("config/roms/x.zip"), "");
    struct Case {
        std::vector<std::string> qlp;
        const char* cartridge; // picked in the list, or none
        std::string program, folder;
        std::vector<std::string> args;
    } cases[] = {
        {{"C:\\Program Files\\My Emu\\emu.exe", "", "", "check -a", "A"},
         nullptr,
         host("Program Files/My Emu/emu"),
         host("Program Files/My Emu"),
         {"-a"}},
        {{"C:\\emu\\emu", "C:\\carts", "*.zip"},
         "game 2.zip",
         host("emu/emu"),
         host("emu"),
         {host("carts/game 2.zip")}},
        {{"C:\\emu\\emu", "roms\\", "*.zip"},
         "x.zip",
         host("emu/emu"),
         host("emu"),
         {host("emu/roms/x.zip")}},
    };
    for (const auto& c : cases) {
        spawned.clear();
        Form1& f = pick(c.qlp);
        if (f.checkcount >= 1) f.Check1(1).setValue(1);
        if (c.cartridge) pickcartridge(f, c.cartridge);
        f.Command1.press();
        ASSERT_EQ(spawned.size(), 1u) << c.qlp[0];
        EXPECT_EQ(spawned[0].program, c.program) << c.qlp[0];
        EXPECT_EQ(spawned[0].folder, c.folder) << c.qlp[0];
        EXPECT_EQ(spawned[0].args, c.args) << c.qlp[0];
        expectbackinconfig(c.qlp[0]);
    }
}

TEST_F(Launch, ComposesAgainBeforeRunning) {
    executable("emu/emu");
    Form1& f = pick({"C:\\emu\\emu", "", "", "check -fast", "Fast"});
    f.Text3.setText("stale");
    // Ticked without its click handling, so only the launch's own composition can see it.
    f.Check1.Click = nullptr;
    f.Check1(1).setValue(1);
    f.Command1.press();
    EXPECT_EQ(f.Text3.Text(), "C:\\emu\\emu -fast ");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].args, (std::vector<std::string>{"-fast"}));
}

TEST_F(Launch, RemovesOneLeadingBlankOnly) {
    // An empty program location and a ticked empty switch compose two leading blanks and the
    // cartridge; the run line keeps the second blank, which the split then passes over.
    executable("rec.sh");
    executable("config/rec.sh");
    Form1& f = pick({"", "", "*.sh", "check ", "Empty"});
    f.Check1(1).setValue(1);
    pickcartridge(f, "rec.sh");
    ASSERT_EQ(f.Text3.Text(), "  rec.sh");
    f.Command1.press();
    EXPECT_EQ(f.Text3.Text(), " rec.sh");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("config/rec.sh"));
    EXPECT_EQ(spawned[0].folder, host("config"));
}

TEST_F(Launch, ASingleBlankLineStartsNothing) {
    Form1& f = pick({"", "", ""});
    ASSERT_EQ(f.Text3.Text(), " ");
    f.Command1.press();
    EXPECT_EQ(f.Text3.Text(), "");
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(messages.empty()); // no program was named, so none failed
    expectbackinconfig("empty line");
}

// The user is told which program did not start and why, once the config folder is current
// again (the message waits for a click while other handlers run); nothing else changes.
TEST_F(Launch, AProgramThatCannotStartIsToldAndChangesNothingElse) {
    writeFile(host("games/readme.txt"), "not a program");
    writeFile(host("games/emu/locked.sh"), "#!/bin/sh\n");
    std::filesystem::create_directories(host("games/emu"));
    struct Shown {
        std::string text, title, folder;
    };
    std::vector<Shown> shown;
    const auto presenter =
        testsupport::messagePresenter([&](const std::string& text, const std::string& title) {
            shown.push_back({text, title, cwd()});
        });
    struct Case {
        const char* location;
        const char* why;
    } cases[] = {
        {"C:\\games\\emu\\missing.exe", "No program of that name was found."},
        {"C:\\nowhere\\x.exe", "No program of that name was found."},
        {"C:\\games\\readme.txt", "It is not a program that can be run here."},
        {"C:\\games\\emu\\", "It is not a program that can be run here."},
        {"C:\\games\\emu\\locked.sh", "There is no permission to run it."},
    };
    for (const auto& c : cases) {
        shown.clear();
        Form1& f = pick({c.location, "", "", "check -x", "X"});
        f.Check1(1).setValue(1);
        const std::string composed = f.Text3.Text();
        const std::string caption = f.Caption();
        f.Command1.press();
        EXPECT_TRUE(spawned.empty()) << c.location;
        ASSERT_EQ(shown.size(), 1u) << c.location;
        EXPECT_EQ(shown[0].text,
                  "The program could not be started:\n" + std::string(c.location) + "\n\n" + c.why);
        EXPECT_EQ(shown[0].title, "Orvalin") << c.location;
        EXPECT_EQ(shown[0].folder, host("config")) << c.location;
        EXPECT_EQ(f.Text3.Text(), composed) << c.location;
        EXPECT_EQ(f.Caption(), caption) << c.location;
        EXPECT_EQ(f.Check1(1).Value(), 1) << c.location;
        EXPECT_TRUE(f.Command1.Enabled()) << c.location;
        expectbackinconfig(c.location);
    }
}

TEST_F(Launch, AConfigFolderThatIsGoneLeavesTheProgramFolderCurrent) {
    executable("emu/emu");
    Form1& f = pick({"C:\\emu\\emu", "", ""});
    ::chdir(root.c_str());
    fs::chDir("C:\\");
    std::filesystem::remove_all(host("config"));
    f.Command1.press();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(cwd(), host("emu"));
}

// A drive root given relative to where Orvalin started stays where it was read: every launch
// moves the process's folder, and the root must not move with it.
TEST_F(Launch, ARelativeDriveRootStillLaunchesAfterAFirstLaunch) {
    executable("emu/emu");
    writeFile(host("carts/x.zip"), "");
    ASSERT_EQ(::chdir(host("config").c_str()), 0);
    const auto variable = testsupport::environment("ORVALIN_DRIVES", "C=..;D=;E=../carts/");
    const auto drives = testsupport::environmentDriveMap();
    EXPECT_EQ(fs::hostRoot('C'), root);
    EXPECT_EQ(fs::hostRoot('E'), host("carts"));
    EXPECT_EQ(fs::drives(), (std::vector<char>{'C', 'E'})); // "D=" is no drive
    EXPECT_EQ(fs::curDir(), "C:\\config");

    for (int run = 0; run < 2; ++run) {
        spawned.clear();
        Form1& f = pick({"C:\\emu\\emu", "E:\\", "*.zip"});
        pickcartridge(f, "x.zip");
        f.Command1.press();
        ASSERT_EQ(spawned.size(), 1u) << run;
        EXPECT_EQ(spawned[0].program, host("emu/emu")) << run;
        EXPECT_EQ(spawned[0].folder, host("emu")) << run;
        EXPECT_EQ(spawned[0].args, std::vector<std::string>{host("carts/x.zip")}) << run;
        expectbackinconfig("launch " + std::to_string(run + 1));
    }
}

// Host names that Windows can't hold are never offered: picked, the cartridge below would reach
// the program as four arguments, a"b.rom as the other file ab.rom, and the program sub\victim
// would load and delete sub/victim.qlp.
TEST_F(Launch, NamesWindowsCannotHoldAreNeverOfferedSoNeverStartedOrDeleted) {
    executable("emu/emu");
    for (const char* name :
         {"a\\\" --exec=touch PWNED9 \\\".rom", "a\"b.rom", "ab.rom", "ok.rom", "tab\t.rom"})
        writeFile(host(std::string("carts/") + name), "");
    writeLines("config/sub\\victim.qlp", {"C:\\emu\\emu", "", ""});
    writeLines("config/sub/victim.qlp", {"C:\\emu\\emu", "", ""});
    Form1& f = pick({"C:\\emu\\emu", "C:\\carts", "*.rom"});

    std::vector<std::string> cartridges;
    for (int i = 0; i < f.File1.ListCount(); ++i)
        cartridges.push_back(f.File1.List(i));
    EXPECT_EQ(cartridges, (std::vector<std::string>{"ab.rom", "ok.rom"}));
    for (const auto& name : cartridges) {
        spawned.clear();
        pickcartridge(f, name);
        f.Command1.press();
        ASSERT_EQ(spawned.size(), 1u) << name;
        EXPECT_EQ(spawned[0].args, (std::vector<std::string>{host("carts/" + name)})) << name;
    }

    // Every program the list offers, loaded and deleted in turn.
    for (int left = f.List1.ListCount(); left > 0; --left) {
        f.List1.setListIndex(0);
        f.Command6.press();
    }
    EXPECT_FALSE(std::filesystem::exists(host("config/prog.qlp")));
    EXPECT_EQ(readFile(host("config/sub/victim.qlp")), "C:\\emu\\emu\r\n\r\n\r\n");
    EXPECT_TRUE(std::filesystem::exists(host("config/sub\\victim.qlp")));
}

// Real processes from here on: a script of the test's own records where it ran and what it got,
// in a file named by its process id, renamed into place once whole.
class RealLaunch : public Launch {
protected:
    void SetUp() override {
        Launch::SetUp();
        keep(testsupport::spawner({}));
        executable("games/emu/rec.sh",
                   "#!/bin/sh\n"
                   "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.tmp.$$\"\n"
                   "[ -e \"$0.hold\" ] && while [ ! -e \"$0.go\" ]; do sleep 0.01; done\n"
                   "mv \"$0.tmp.$$\" \"$0.out.$$\"\n");
    }

    std::vector<std::string> outputs() const {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(host("games/emu")))
            if (e.path().filename().string().starts_with("rec.sh.out.")) found.push_back(e.path());
        return found;
    }

    // Waits for the given number of finished runs; their records, in no particular order.
    std::vector<std::string> records(std::size_t runs) const {
        for (int i = 0; i < 500 && outputs().size() < runs; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> out;
        for (const auto& o : outputs())
            out.push_back(readFile(o));
        return out;
    }
};

TEST_F(RealLaunch, StartsInTheProgramFolderWithTheComposedArguments) {
    Form1& f = pick({"C:\\games\\emu\\rec.sh", "", "", "check -a", "A", "text --name", "Name"});
    f.Check1(1).setValue(1);
    f.Text2(1).setText("two words");
    f.Command1.press();
    EXPECT_EQ(records(1), (std::vector<std::string>{host("games/emu") + "\n-a\n--name\ntwo\nwords\n"}));
    expectbackinconfig("real launch");
}

TEST_F(RealLaunch, CartridgeNamesStayOneArgumentAndNeverACommand) {
    const std::vector<std::string> names{"x;rm -rf ~.zip", "$(touch pwned).zip", "two  blanks & `id`.zip"};
    for (const auto& name : names)
        writeFile(host("carts/" + name), "");
    Form1& f = pick({"C:\\games\\emu\\rec.sh", "C:\\carts", "*.zip"});
    for (const auto& name : names) {
        for (const auto& o : outputs())
            std::filesystem::remove(o);
        pickcartridge(f, name);
        f.Command1.press();
        EXPECT_EQ(records(1),
                  (std::vector<std::string>{host("games/emu") + "\n" + host("carts/" + name) + "\n"}))
            << name;
    }
    EXPECT_FALSE(std::filesystem::exists(host("games/emu/pwned")));
    EXPECT_FALSE(std::filesystem::exists(host("config/pwned")));
}

TEST_F(RealLaunch, TwoClicksStartTwoProcessesThatNobodyWaitsFor) {
    // Both runs are held until the test lets them go: had a click waited, it would not return.
    writeFile(host("games/emu/rec.sh.hold"), "");
    Form1& f = pick({"C:\\games\\emu\\rec.sh", "", ""});
    f.Command1.press();
    f.Command1.press();
    EXPECT_TRUE(outputs().empty());
    writeFile(host("games/emu/rec.sh.go"), "");
    EXPECT_EQ(records(2).size(), 2u);
    int zombies = 1;
    for (int i = 0; i < 500 && zombies; ++i) {
        zombies = zombiechildren();
        if (zombies) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(zombies, 0);
}
