#include "platform/dosfs.h"
#include "platform/failure.h"
#include "tests/support.h"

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
    fs::setDriveMap({{'C', root}, {'D', d}});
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

TEST_F(DosFs, ListsOrdinaryMatchingFilesSortedWithoutRegardToCase) {
    for (const char* name : {"b.ZIP", "a.zip", "C.7z", "readme.txt", ".hidden.zip", "noext"}) writeFile(host(name), "");
    std::filesystem::create_directories(host("folder.zip"));
    ::symlink((root + "/a.zip").c_str(), (root + "/link.zip").c_str());

    struct Case {
        const char* patterns;
        std::vector<std::string> names;
    } cases[] = {
        {"*.zip", {"a.zip", "b.ZIP", "link.zip"}},
        {"*.zip;*.7z", {"a.zip", "b.ZIP", "C.7z", "link.zip"}},
        {"*.ZIP; *.7Z", {"a.zip", "b.ZIP", "C.7z", "link.zip"}},
        {"?.zip", {"a.zip", "b.ZIP"}},
        {"*abc*.abc", {}},
        {"*.*", {"a.zip", "b.ZIP", "C.7z", "link.zip", "noext", "readme.txt"}},
    };
    for (const auto& c : cases) EXPECT_EQ(fs::listFiles("C:\\", c.patterns), c.names) << c.patterns;
    EXPECT_EQ(fs::listFolders("C:\\"), std::vector<std::string>{"folder.zip"});
    EXPECT_THROW(fs::listFiles("C:\\missing", "*.*"), Failure);
}

TEST_F(DosFs, ExistenceTestCountsOrdinaryFilesOnly) {
    writeFile(host("roms/Game.BMP"), "");
    writeFile(host("roms/.secret.bmp"), "");
    std::filesystem::create_directories(host("roms/dir.bmp"));
    EXPECT_EQ(fs::findFile("C:\\roms\\game.bmp"), "Game.BMP");
    EXPECT_EQ(fs::findFile("C:\\roms\\.secret.bmp"), "");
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

TEST_F(DosFs, NamesThatAreNotUtf8AreListedAndFoundAgain) {
    writeFile(host("caf\xE9.qlp"), "x"); // a Windows-1252 name
    const auto names = fs::listFiles("C:\\", "*.qlp");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "caf\xC3\xA9.qlp");
    EXPECT_EQ(fs::toHost("C:\\" + names[0]), host("caf\xE9.qlp"));
}
