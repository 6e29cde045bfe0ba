#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/wildcards.h"
#include "tests/support.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testsupport::writeFile;

class DosFs : public testsupport::DriveTest {};

TEST_F(DosFs, MapsDrivesAndFindsNamesWithoutRegardToCase) {
    writeFile(host("Games/Pac Man/PACMAN.EXE"), "x");
    EXPECT_EQ(fs::toHost("C:\\games\\pac man\\pacman.exe"), host("Games/Pac Man/PACMAN.EXE"));
    EXPECT_EQ(fs::toHost("c:/GAMES/Pac Man/PacMan.Exe"), host("Games/Pac Man/PACMAN.EXE"));
    // Levels that don't exist keep their spelling, so new files get the name as written.
    EXPECT_EQ(fs::toHost("C:\\Games\\New.qlp"), host("Games/New.qlp"));
    EXPECT_EQ(fs::fromHost(host("Games/Pac Man")), "C:\\Games\\Pac Man");
    EXPECT_EQ(fs::fromHost("/somewhere/else"), "");
    EXPECT_THROW(fs::toHost("Q:\\x"), Failure);
}

TEST_F(DosFs, EachDriveKeepsItsOwnCurrentDirectory) {
    const std::string d = root + "/dee";
    std::filesystem::create_directories(d + "/sub");
    std::filesystem::create_directories(host("games"));
    const auto drives = testsupport::driveMap({{'C', root}, {'D', d}});
    EXPECT_EQ(fs::curDrive(), 'C');
    EXPECT_EQ(fs::curDir(), "C:\\");

    fs::chDir("D:\\sub"); // another drive: its directory moves, the process stays
    EXPECT_EQ(fs::curDrive(), 'C');
    EXPECT_EQ(fs::curDir('D'), "D:\\sub");
    EXPECT_EQ(std::filesystem::current_path(), root);

    fs::chDir("games");
    EXPECT_EQ(fs::curDir(), "C:\\games");
    EXPECT_EQ(std::filesystem::current_path(), host("games"));

    fs::chDrive("d:");
    EXPECT_EQ(fs::curDrive(), 'D');
    EXPECT_EQ(std::filesystem::current_path(), d + "/sub");
    EXPECT_EQ(fs::fullPath("x.qlp"), "D:\\sub\\x.qlp");
    EXPECT_EQ(fs::fullPath("C:x.qlp"), "C:\\games\\x.qlp");

    EXPECT_THROW(fs::chDir("D:\\missing"), Failure);
    EXPECT_THROW(fs::chDrive("Q"), Failure);
    EXPECT_EQ(fs::curDrive(), 'D');
}

// The process's folder is made current on the drive that names it; one that no drive can name
// (a ":" in a level, or outside every drive) gets the first letter from D: the map leaves free.
TEST_F(DosFs, TheProcessFolderIsCurrentOnADriveOfItsOwnWhereNoneNamesIt) {
    const std::string share = host("smb-share:server=nas,share=games");
    std::filesystem::create_directories(share + "/sub");
    std::filesystem::create_directories(host("plain/x"));
    struct Case {
        std::string start;
        std::map<char, std::string> map;
        std::string current;
        std::vector<char> drives;
    } cases[] = {
        {share, {{'C', root}}, "D:\\", {'C', 'D'}},
        {share + "/sub", {{'C', root}}, "D:\\", {'C', 'D'}},
        {share, {{'C', root}, {'D', "/"}, {'F', "/"}}, "E:\\", {'C', 'D', 'E', 'F'}},
        {share, {{'A', root}}, "D:\\", {'A', 'D'}},
        {host("plain/x"), {{'C', host("plain")}, {'E', host("other")}}, "C:\\x", {'C', 'E'}},
        {host("plain/x"), {{'C', host("other")}}, "D:\\", {'C', 'D'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + " as " + c.current);
        ASSERT_EQ(::chdir(c.start.c_str()), 0);
        const auto map = testsupport::driveMap(c.map);
        fs::useProcessFolder();
        EXPECT_EQ(fs::curDir(), c.current);
        EXPECT_EQ(fs::drives(), c.drives);
        EXPECT_EQ(fs::toHost("x.qlp"), c.start + "/x.qlp");
        EXPECT_EQ(std::filesystem::current_path(), c.start);
    }
}

TEST_F(DosFs, ListsOrdinaryMatchingFilesSortedWithoutRegardToCase) {
    // Dot files are files like any other: Windows hides none of them.
    for (const char* name : {"b.ZIP", "a.zip", "C.7z", "readme.txt", ".dot.zip", "noext", ".qlp"})
        writeFile(host(name), "");
    std::filesystem::create_directories(host("folder.zip"));
    std::filesystem::create_directories(host(".config"));
    ::symlink((root + "/a.zip").c_str(), (root + "/link.zip").c_str());

    struct Case {
        const char* patterns;
        std::vector<std::string> names;
    } cases[] = {
        {"*.zip", {".dot.zip", "a.zip", "b.ZIP", "link.zip"}},
        {"*.zip;*.7z", {".dot.zip", "a.zip", "b.ZIP", "C.7z", "link.zip"}},
        {"*.ZIP; *.7Z", {".dot.zip", "a.zip", "b.ZIP", "C.7z", "link.zip"}},
        {"?.zip", {"a.zip", "b.ZIP"}},
        {"*abc*.abc", {}},
        {"*.qlp", {".qlp"}},
        {"*.*", {".dot.zip", ".qlp", "a.zip", "b.ZIP", "C.7z", "link.zip", "noext", "readme.txt"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fs::listFiles("C:\\", c.patterns), c.names) << c.patterns;
    EXPECT_EQ(fs::listFolders("C:\\"), (std::vector<std::string>{".config", "folder.zip"}));
    EXPECT_THROW(fs::listFiles("C:\\missing", "*.*"), Failure);
}

TEST_F(DosFs, ExistenceTestCountsOrdinaryFilesOnly) {
    writeFile(host("roms/Game.BMP"), "");
    writeFile(host("roms/.secret.bmp"), ""); // a dot file is no hidden file to Windows
    std::filesystem::create_directories(host("roms/dir.bmp"));
    EXPECT_EQ(fs::findFile("C:\\roms\\game.bmp"), "Game.BMP");
    EXPECT_EQ(fs::findFile("C:\\roms\\.secret.bmp"), ".secret.bmp");
    EXPECT_EQ(fs::findFile("C:\\roms\\dir.bmp"), "");
    EXPECT_EQ(fs::findFile("C:\\roms\\none.bmp"), "");
    EXPECT_EQ(fs::findFile("Q:\\roms\\game.bmp"), "");
}

TEST_F(DosFs, KillFailsForMissingFoldersAndReadOnlyFiles) {
    writeFile(host("a.qlp"), "x");
    writeFile(host("ro.qlp"), "x");
    ::chmod(host("ro.qlp").c_str(), 0444);
    std::filesystem::create_directories(host("dir.qlp"));
    EXPECT_NO_THROW(fs::kill("C:\\A.QLP"));
    EXPECT_FALSE(std::filesystem::exists(host("a.qlp")));
    EXPECT_THROW(fs::kill("C:\\a.qlp"), Failure);
    EXPECT_THROW(fs::kill("C:\\ro.qlp"), Failure);
    EXPECT_THROW(fs::kill("C:\\dir.qlp"), Failure);
    EXPECT_TRUE(std::filesystem::exists(host("ro.qlp")));
}

TEST_F(DosFs, NamesThatAreNotUtf8AreListedAndFoundAgainByTheirOwnBytes) {
    // Windows-1252 names that differ only in case: each listed name leads back to its own file.
    const std::pair<std::string, std::string> files[] = {{"CAF\xE9.qlp", "CAF\xC3\xA9.qlp"},
                                                         {"Caf\xE9.qlp", "Caf\xC3\xA9.qlp"},
                                                         {"caf\xE9.qlp", "caf\xC3\xA9.qlp"}};
    std::vector<std::string> shown;
    for (const auto& [bytes, name] : files) {
        writeFile(host(bytes), "");
        shown.push_back(name);
    }
    EXPECT_EQ(fs::listFiles("C:\\", "*.qlp"), shown);
    for (const auto& [bytes, name] : files)
        EXPECT_EQ(fs::toHost("C:\\" + name), host(bytes)) << name;
}

// On Windows no file holds these characters: such host names are neither listed nor found, so
// a name can't turn into several arguments, into folders or into another file.
TEST_F(DosFs, NamesWindowsCannotHoldAreNeitherListedNorFound) {
    // Windows drops a closing blank or dot: such a name would reach a program as another file.
    std::vector<std::string> bad{
        "a\\\" --exec=touch PWNED9 \\\".rom", "a\"b.rom", "sub\\victim.rom", "trail.zip ", "dot.", "..."};
    for (const char c : std::string("<>|?*:\x01\t\x1F\x7F", 10))
        bad.push_back(std::string("x") + c + "y.rom");
    for (const auto& name : bad) {
        writeFile(host(name), "x");
        std::filesystem::create_directories(host("dir" + name));
    }
    writeFile(host("ok.rom"), "x");
    writeFile(host("ab.rom"), "x");
    std::filesystem::create_directories(host("ok dir"));
    EXPECT_EQ(fs::listFiles("C:\\", "*.*"), (std::vector<std::string>{"ab.rom", "ok.rom"}));
    EXPECT_EQ(fs::listFolders("C:\\"), std::vector<std::string>{"ok dir"});

    for (const auto& name : bad) {
        EXPECT_FALSE(fs::windowsName(name)) << name;
        if (name.find('\\') != std::string::npos) continue; // as a DOS path it names sub\victim.rom
        EXPECT_EQ(fs::findFile("C:\\" + name), "") << name;
        EXPECT_FALSE(fs::folderExists("C:\\dir" + name)) << name;
        EXPECT_THROW(fs::toHost("C:\\dir" + name + "\\x"), Failure) << name;
        EXPECT_EQ(fs::fromHost(host("dir" + name)), "") << name;
    }
    // Nor does the name less its closing blank or dot lead to them.
    EXPECT_EQ(fs::findFile("C:\\trail.zip"), "");
    EXPECT_EQ(fs::findFile("C:\\DOT"), "");
    for (const char* good : {"ok.rom", ".qlp", ".hidden", " lead", "a.b c", "caf\xE9",
                             "caf\xC3\xA9 & co (1).zip", "[x]=;,'`{}~!@#$%^"})
        EXPECT_TRUE(fs::windowsName(good)) << good;
    EXPECT_FALSE(fs::windowsName(""));
}

// Only a real name may not end in a blank or a dot: "." and ".." still move through folders, and
// dot files and dot folders are found as before.
TEST_F(DosFs, DotLevelsAndDotFilesStillLeadWhereTheyDid) {
    writeFile(host("sub/.hidden"), "x");
    std::filesystem::create_directories(host(".config/deep"));
    EXPECT_EQ(fs::findFile("C:\\sub\\.\\..\\SUB\\.hidden"), ".hidden");
    EXPECT_EQ(fs::toHost("C:\\.config\\deep\\..\\."), host(".config"));
    EXPECT_EQ(fs::toHost("C:\\sub\\.."), root);
    EXPECT_EQ(fs::fullPath("C:\\sub\\.\\x\\.."), "C:\\sub");
    EXPECT_TRUE(fs::folderExists("C:\\sub\\."));
    EXPECT_TRUE(fs::folderExists("C:\\.CONFIG\\deep\\"));
    fs::chDir("C:\\.config\\deep");
    fs::chDir("..");
    EXPECT_EQ(fs::curDir(), "C:\\.config");
    EXPECT_EQ(fs::listFolders("C:\\.config"), std::vector<std::string>{"deep"});
}

// A list is read once for a whole folder; however it is written, each name matches as DOS
// wildcards would have it, without regard to case.
TEST(Wildcards, ListsMatchAsDosWildcardsDo) {
    const std::string longList = [] {
        std::string s;
        for (int i = 0; i < 1000; ++i)
            s += "x;";
        return s + "*.zip";
    }();
    struct Case {
        std::string name, patterns;
        bool matches;
    } cases[] = {
        {"a.zip", "*.zip", true},
        {"A.ZIP", "*.zip", true},
        {"a.zip", "*.ZIP", true},
        {".zip", "*.zip", true},
        {"zip", "*.zip", false},
        {"a.zip.bak", "*.zip", false},
        {"a.tar.gz", "*.gz", true},
        {"a.tar.gz", "*.TAR.GZ", true},
        {"a.tar.gz", "*.tar", false},
        {"a.b.zip", "*.b", false},
        {"a.7z", "*.zip;*.7z", true},
        {"a.7z", " *.zip ; *.7Z ", true},
        {"a.zip", "x;;x;;*.zip", true},
        {"a.zip", longList, true},
        {"x", longList, true},
        {"y", longList, false},
        {"README.TXT", "readme.txt", true},
        {"readme.txt2", "readme.txt", false},
        {"game1.zip", "GAME?.zip", true},
        {"game10.zip", "GAME?.zip", false},
        {"a.zip", "*.z?p", true},
        {"a.zap.zip", "*.z*p", true},
        {"noext", "*.*", true},
        {"noext", "*.", false},
        {"a.zip", "", false},
        {"a.zip", ";;", false},
        {"a.zip", "*", true},
        {"a.zip", "*abc*.abc", false},
        {"Cartridge.ABC", "*dge.abc", true},
        {"dge.abc", "*dge.abc", true},
        {"ge.abc", "*dge.abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fs::matchesPattern(c.name, c.patterns), c.matches)
            << c.name << " / " << c.patterns.substr(0, 40);
}

// A list looks "*" with plain text after it up by the name's ending; each name must match exactly
// when one of the list's patterns, tried on its own character by character, matches it.
TEST(Wildcards, EndingsLookedUpMatchAsEachPatternDoes) {
    const char* names[] = {
        "a.zip", "A.ZIP",     ".zip",     "zip",       "abc",        "xABC",  "aabc", "ab",
        "c",     "a.zip.bak", "a.tar.gz", "game1.zip", "readme.txt", "noext", "x.",   "caf\xC3\xA9.zip",
        "1.7z"};
    const char* lists[] = {
        "*abc",
        "*bc;*abc;*zabc", // endings that overlap
        "*ABC;*Zip",
        "*a.zip;*abc;*xabc", // an ending equal to the whole name
        "*",
        "*;x",
        "*.*;*c",
        "*.;*x.",
        "*zip;*.zip;*ip;*p",
        "*.tar.gz;*.gz;*r.gz",
        "*longer than any name here.zip;*c",
        " *abc ; *.ZIP ;;",
        "game?.zip;*abc",
        "?abc;*abc;*ab?",
        "*.z?p;*p",
        "*abc*.abc;*.abc;*bc*",
        "**abc;*c*",
        "abc;*abc;zip",
        "*\xC3\xA9.zip;*.7Z",
        "",
    };
    for (const char* list : lists) {
        std::vector<std::string> each;
        for (std::string_view rest = list;;) {
            std::string_view p = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(rest.size(), p.size() + 1));
            while (!p.empty() && p.front() == ' ')
                p.remove_prefix(1);
            while (!p.empty() && p.back() == ' ')
                p.remove_suffix(1);
            each.emplace_back(p);
            if (rest.empty()) break;
        }
        const fs::Wildcards wanted(list);
        for (const char* name : names) {
            const bool byPattern = std::any_of(
                each.begin(), each.end(), [&](const std::string& p) { return fs::matchesWildcard(name, p); });
            EXPECT_EQ(wanted.matches(name), byPattern) << name << " / " << list;
        }
    }
}
