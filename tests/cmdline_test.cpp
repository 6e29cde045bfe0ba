// Command lines as users and .qlp files write them, against small trees of host files: which
// program starts and what each argument becomes.
#include "launcher/standins.h"
#include "platform/desktop.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/pathlookup.h"
#include "platform/process.h"
#include "tests/support.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testsupport::writeFile;

namespace {
struct Case {
    std::string line;
    std::string program;           // host path, relative to drive C:'s folder
    std::vector<std::string> args; // host paths start with "@", relative to drive C:'s folder
};
} // namespace

class CommandLines : public testsupport::DriveTest {
protected:
    void executable(const std::string& rel) {
        writeFile(host(rel), "#!/bin/sh\n");
        ::chmod(host(rel).c_str(), 0755);
    }
    // Empty files, and folders where the name ends in "/".
    void files(const std::vector<std::string>& rels) {
        for (const auto& rel : rels) {
            if (rel.ends_with('/'))
                std::filesystem::create_directories(host(rel));
            else
                writeFile(host(rel), "");
        }
    }
    std::string expected(const std::string& arg) const {
        if (!arg.starts_with('@')) return arg;
        std::string rel = arg.substr(1);
        return rel.empty() ? root : host(rel);
    }
    void run(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            spawned.clear();
            ASSERT_NO_THROW(process::shell(c.line, process::NormalFocus)) << c.line;
            ASSERT_EQ(spawned.size(), 1u) << c.line;
            EXPECT_EQ(spawned[0].program, host(c.program)) << c.line;
            std::vector<std::string> args;
            for (const auto& a : c.args)
                args.push_back(expected(a));
            EXPECT_EQ(spawned[0].args, args) << c.line;
        }
    }
};

TEST_F(CommandLines, AnUnquotedProgramPathWithBlanksIsFoundWithOrWithoutExe) {
    executable("Program Files/My Emu/emu");
    executable("Program Files/Tools/run.exe");
    files({"roms/x.zip"});
    run({
        {"C:\\Program Files\\My Emu\\emu.exe -a", "Program Files/My Emu/emu", {"-a"}},
        {"c:\\program files\\my emu\\EMU.EXE", "Program Files/My Emu/emu", {}},
        {"C:/Program Files/My Emu/emu.exe -a C:\\roms\\x.zip",
         "Program Files/My Emu/emu",
         {"-a", "@roms/x.zip"}},
        {"C:\\Program Files\\My Emu\\emu -a", "Program Files/My Emu/emu", {"-a"}},
        {"C:\\Program Files\\Tools\\run.exe x", "Program Files/Tools/run.exe", {"x"}},
    });
    const auto s = process::split("C:\\Program Files\\My Emu\\emu.exe -a");
    EXPECT_EQ(s.program, "C:\\Program Files\\My Emu\\emu.exe");
    EXPECT_EQ(s.tail, "-a");
}

TEST_F(CommandLines, APathArgumentWithBlanksIsTheLongestJoinThatNamesSomething) {
    executable("emu/emu");
    files({"carts/game", "carts/game 2.zip", "carts/Game 2.zip.bak/", "My Games/x 1.zip",
           "carts/two  blanks.zip"});
    run({
        {"C:\\emu\\emu C:\\carts\\game 2.zip", "emu/emu", {"@carts/game 2.zip"}},
        {"C:\\emu\\emu C:\\carts\\game 2.zip -x", "emu/emu", {"@carts/game 2.zip", "-x"}},
        {"C:\\emu\\emu C:\\CARTS\\GAME 2.ZIP", "emu/emu", {"@carts/game 2.zip"}},
        {"C:\\emu\\emu C:\\carts\\game -x", "emu/emu", {"@carts/game", "-x"}},
        {"C:\\emu\\emu C:\\carts\\game 2.zip.bak\\", "emu/emu", {"@carts/Game 2.zip.bak"}},
        {"C:\\emu\\emu -f C:\\My Games\\ x", "emu/emu", {"-f", "@My Games", "x"}},
        {"C:\\emu\\emu C:\\My Games\\x 1.zip", "emu/emu", {"@My Games/x 1.zip"}},
        {"C:\\emu\\emu C:\\carts\\two  blanks.zip", "emu/emu", {"@carts/two  blanks.zip"}},
        // A quoted word is whole as it stands and never part of a longer path.
        {"C:\\emu\\emu \"C:\\carts\\game\" 2.zip", "emu/emu", {"@carts/game", "2.zip"}},
        {"C:\\emu\\emu C:\\carts\\game \"2.zip\"", "emu/emu", {"@carts/game", "2.zip"}},
    });
}

TEST_F(CommandLines, PathsOfEveryKindThatNameSomethingGoOverAsHostPaths) {
    executable("emu/emu");
    files({"emu/roms/x.zip", "emu/save/", "games/x.zip", "d/sub/roms/y.zip", "roms/x.zip"});
    const auto drives = testsupport::driveMap({{'C', root}, {'D', host("d")}});
    fs::chDir("C:\\emu");
    fs::chDir("D:\\sub");
    run({
        {"emu.exe roms\\x.zip", "emu/emu", {"@emu/roms/x.zip"}},
        {"emu roms/X.ZIP", "emu/emu", {"@emu/roms/x.zip"}},
        {"emu C:roms\\x.zip", "emu/emu", {"@emu/roms/x.zip"}},
        {"emu D:roms\\y.zip", "emu/emu", {"@d/sub/roms/y.zip"}},
        {"emu \\games\\x.zip /games/x.zip", "emu/emu", {"@games/x.zip", "@games/x.zip"}},
        {"emu ..\\games\\x.zip save .", "emu/emu", {"@games/x.zip", "@emu/save", "@emu"}},
        // ".." is read from the text wherever it stands: the folder it leaves need not exist.
        {"emu missing\\.. save\\..\\..", "emu/emu", {"@emu", "@"}},
        // Switches, text and paths that name nothing stay as written; an absolute path on a
        // mapped drive still goes through the drive map, one on another drive does not.
        {"emu /fast -c text roms\\missing.zip \\nowhere\\x.zip",
         "emu/emu",
         {"/fast", "-c", "text", "roms\\missing.zip", "\\nowhere\\x.zip"}},
        {"emu C:\\new\\out.sav E:\\x.zip \"\"", "emu/emu", {"@new/out.sav", "E:\\x.zip", ""}},
    });

    // A host path typed where the drive map has C: at the host's root, with the loader's "\".
    const auto hostRoot = testsupport::driveMap({{'C', "/"}});
    run({{"emu " + root + "/games\\x.zip", "emu/emu", {"@games/x.zip"}}});
}

TEST_F(CommandLines, AnExactNameWinsOverOnesThatDifferInCase) {
    executable("emu/emu");
    files({"carts/Game.zip", "carts/game.zip", "carts/GAME.ZIP", "carts/Other one.zip"});
    // The first argument has the folder listed; the others are then found in that listing.
    run({{"C:\\emu\\emu C:\\carts\\other one.zip C:\\carts\\game.zip C:\\carts\\Game.zip C:\\carts\\GAME.ZIP",
          "emu/emu",
          {"@carts/Other one.zip", "@carts/game.zip", "@carts/Game.zip", "@carts/GAME.ZIP"}}});
    // Names from Windows that are not UTF-8 are written in UTF-8 on the line: each still reaches
    // its own file, not the first that differs in case.
    files({"carts/CAF\xC9.zip", "carts/caf\xE9.zip", "carts/Caf\xE9.zip"});
    run({{"C:\\emu\\emu C:\\carts\\Caf\xC3\xA9.zip C:\\carts\\caf\xC3\xA9.zip C:\\carts\\CAF\xC3\x89.zip",
          "emu/emu",
          {"@carts/Caf\xE9.zip", "@carts/caf\xE9.zip", "@carts/CAF\xC9.zip"}}});
}

TEST_F(CommandLines, NamesWindowsCannotHoldNeverNameAFile) {
    executable("emu/emu");
    files({"carts/a:b c.rom", "carts/x|y.rom", "carts/q\"r.rom", "carts/qr.rom", "carts/A<B.rom",
           "carts/trail.zip ", "carts/trail.zip", "carts/dot."});
    run({
        {"C:\\emu\\emu \"C:\\carts\\trail.zip \"", "emu/emu", {"C:\\carts\\trail.zip "}},
        {"C:\\emu\\emu C:\\carts\\dot.", "emu/emu", {"C:\\carts\\dot."}},
        {"C:\\emu\\emu C:\\carts\\dot.\\..\\trail.zip", "emu/emu", {"@carts/trail.zip"}},
        {"C:\\emu\\emu C:\\carts\\a:b c.rom", "emu/emu", {"C:\\carts\\a:b", "c.rom"}},
        {"C:\\emu\\emu C:\\carts\\x|y.rom", "emu/emu", {"C:\\carts\\x|y.rom"}},
        {"C:\\emu\\emu C:\\carts\\q\\\"r.rom", "emu/emu", {"C:\\carts\\q\"r.rom"}},
        {"C:\\emu\\emu C:\\carts\\a<b.rom", "emu/emu", {"C:\\carts\\a<b.rom"}},
    });
}

TEST_F(CommandLines, SystemProgramsComeFromPathOrTheirStandInsNeverTheCurrentFolder) {
    executable("WinHelp");
    executable("notepad");
    executable("bin/winhelp");
    std::vector<std::string> stoodIn;
    auto record = [&](const std::string& tail) {
        stoodIn.push_back(tail);
        return true;
    };
    const auto help = testsupport::standIn("WinHelp", record);
    const auto editor = testsupport::standIn("notepad", record);

    const auto bin = testsupport::environment("PATH", host("bin"));
    process::shellSystem("WinHelp Orvalin.hlp", process::MaximizedFocus);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("bin/winhelp"));
    EXPECT_EQ(spawned[0].args, std::vector<std::string>{"Orvalin.hlp"});

    // Empty and relative PATH entries mean the current folder too.
    spawned.clear();
    const auto relative = testsupport::environment("PATH", ":.:bin/..");
    process::shellSystem("WinHelp Orvalin.hlp", process::MaximizedFocus);
    process::shellSystem("notepad.exe C:\\my docs\\a b.qlp", process::NormalFocus);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(stoodIn, (std::vector<std::string>{"Orvalin.hlp", "C:\\my docs\\a b.qlp"}));

    // A program that a .qlp file names is still taken from the current folder.
    process::shell("WinHelp Orvalin.hlp", process::NormalFocus);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("WinHelp"));
}

TEST_F(CommandLines, AFolderReadForAnEarlierLineShowsLaterChanges) {
    executable("emu/emu");
    files({"carts/Old Game.zip"});
    // Old enough by the listings' clock that its listing serves later lines while the folder
    // shows no change.
    const auto aged =
        testsupport::listingClock([] { return std::chrono::system_clock::now() + std::chrono::seconds(5); });
    run({{"C:\\emu\\emu C:\\carts\\old game.zip", "emu/emu", {"@carts/Old Game.zip"}}});
    files({"carts/New Game.zip"});
    std::filesystem::remove(host("carts/Old Game.zip"));
    run({
        {"C:\\emu\\emu C:\\carts\\new game.zip", "emu/emu", {"@carts/New Game.zip"}},
        {"C:\\emu\\emu C:\\carts\\old game.zip", "emu/emu", {"@carts/old", "game.zip"}},
    });
}
