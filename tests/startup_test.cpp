#include "launcher/form1.h"
#include "launcher/startfolder.h"
#include "platform/desktop.h"
#include "platform/dosfs.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tests/support.h"
#include "tests/wizardfixture.h"

#include <QListView>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::readFile;
using testsupport::startWith;
using testsupport::writeFile;

namespace {
struct Ended {};
} // namespace

class Startup : public testsupport::DriveTest {};

TEST_F(Startup, ListsProgramNamesSortedAndLoadsNothing) {
    for (const char* name : {"zork.qlp", "Arkanoid.qlp", "b-side.QLP", ".qlp", "notes.txt", "caf\xE9.qlp"})
        writeLines(name, {"x"});
    Form1& f = form1();
    std::vector<std::string> names;
    for (int i = 0; i < f.List1.ListCount(); ++i)
        names.push_back(f.List1.List(i));
    // ".qlp", the file of an empty program name, is listed as an empty name.
    // A name from Windows that is not UTF-8 is shown as Windows-1252.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Arkanoid", "b-side", "caf\xC3\xA9", "zork"}));
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(f.Caption(), "Orvalin");
    EXPECT_FALSE(f.Command1.Enabled());
    EXPECT_FALSE(f.Command5.Enabled());
    EXPECT_FALSE(f.Command6.Enabled());

    f.List1.setListIndex(0);
    EXPECT_EQ(f.configfile, ".qlp");
    EXPECT_TRUE(f.Command5.Enabled());
}

TEST_F(Startup, AQlpFileNameOnTheCommandLineIsLoadedButNotComposed) {
    writeLines("my.qlp", {"c:\\games\\my.exe", "c:\\games", "*.zip", "check /x", "X"});
    startWith("my.qlp");
    Form1& f = form1();
    EXPECT_EQ(f.configfile, "my.qlp");
    EXPECT_EQ(f.Caption(), "Orvalin - My");
    EXPECT_EQ(f.Text1.Text(), "c:\\games\\my.exe");
    EXPECT_EQ(f.programlocation, "c:\\games\\my.exe");
    EXPECT_EQ(f.entrycount, 1);
    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_EQ(f.Text3.Text(), "");
}

TEST_F(Startup, SwitchesAreExactAndCaseSensitive) {
    // Without the blank, or in another case, a switch is a file name like any other.
    for (const char* line : {"-add", "-EDIT x", "\"my.qlp\""}) {
        startWith(line);
        Form1& f = form1();
        EXPECT_EQ(f.configfile, line);
        EXPECT_EQ(Screen::MousePointer(), Screen::Default);
        form1.unload();
    }
}

TEST_F(Startup, EditRunsTheEditorOnTheRestAndEnds) {
    startWith("-edit my file.qlp");
    const auto end = testsupport::endHandler([] { throw Ended{}; });
    std::string edited;
    const auto editor = testsupport::standIn("notepad", [&](const std::string& tail) {
        edited = tail;
        return true;
    });
    EXPECT_THROW(form1(), Ended);
    EXPECT_EQ(edited, "my file.qlp");
}

// Runs "-edit " with a tail while PATH holds only a folder of the test's own, with or without an
// editor in it; the real editor stand-in is in place.
class EditStartup : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        keep(testsupport::environment("PATH", host("bin")));
        std::filesystem::create_directories(host("bin"));
        keep(testsupport::registeredStandIn("notepad", registerNotepadStandIn));
        keep(testsupport::endHandler([] { throw Ended{}; }));
    }
};

TEST_F(EditStartup, OpensTheEditorOnTheRestOrWithNoFileAndEnds) {
    testsupport::writeFile(host("bin/gedit"), "#!/bin/sh\n");
    ::chmod(host("bin/gedit").c_str(), 0755);
    testsupport::writeFile(host("My Games/Space War.qlp"), "");
    struct Case {
        const char* line;
        std::vector<std::string> args;
    } cases[] = {
        {"-edit my.qlp", {host("my.qlp")}},
        {"-edit ", {}}, // the editor alone, not on the current folder
        // The editor reads its own command line: quotes group a name with blanks and go.
        {"-edit \"my game.qlp\"", {host("my game.qlp")}},
        {"-edit \"C:\\my games\\space war.qlp\"", {host("My Games/Space War.qlp")}},
        {"-edit C:\\my games\\space war.qlp", {host("My Games/Space War.qlp")}},
        {"-edit my game.qlp", {host("my game.qlp")}}, // unquoted and new: still one name
    };
    for (const auto& c : cases) {
        spawned.clear();
        startWith(c.line);
        EXPECT_THROW(form1(), Ended) << c.line;
        ASSERT_EQ(spawned.size(), 1u) << c.line;
        EXPECT_EQ(spawned[0].program, host("bin/gedit")) << c.line;
        EXPECT_EQ(spawned[0].args, c.args) << c.line;
        EXPECT_TRUE(messages.empty()) << c.line;
        form1.unload();
    }
}

TEST_F(EditStartup, WithoutAnyEditorSaysSoAndThenEnds) {
    for (const char* tail : {"my.qlp", ""}) {
        messages.clear();
        startWith(std::string("-edit ") + tail);
        EXPECT_THROW(form1(), Ended) << tail;
        ASSERT_EQ(messages.size(), 1u) << tail;
        for (const char* part : {"No text editor", "notepad.exe", "gedit", tail})
            EXPECT_NE(messages[0].find(part), std::string::npos) << part << " in " << messages[0];
        // The opener of files is tried, and named, only when there is a file.
        EXPECT_EQ(messages[0].find("xdg-open") != std::string::npos, *tail != '\0') << messages[0];
        EXPECT_TRUE(spawned.empty());
        form1.unload();
    }
}

TEST_F(Startup, AClickOnAProgramNameLoadsThatFile) {
    writeLines("Space Game.qlp", {"c:\\space\\sg.exe", "", ""});
    writeLines("other.qlp", {"c:\\other.exe", "", ""});
    Form1& f = form1();
    f.Show();
    QListView* list = f.client()->findChild<QListView*>("List1");
    ASSERT_NE(list, nullptr);
    const QModelIndex item = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    EXPECT_EQ(f.configfile, "Space Game.qlp");
    EXPECT_EQ(f.Caption(), "Orvalin - Space Game");
    EXPECT_EQ(f.Text1.Text(), "c:\\space\\sg.exe");

    // A second click on the same name reads the file again.
    writeLines("Space Game.qlp", {"c:\\space\\new.exe", "", ""});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    EXPECT_EQ(f.Text1.Text(), "c:\\space\\new.exe");

    QTest::keyClick(list, Qt::Key_Up); // the keyboard moves the selection and loads too
    EXPECT_EQ(f.Caption(), "Orvalin - Other");
}

// Desktops mount network shares under names Windows can't hold ("smb-share:server=nas,share=games"
// has a ":"). Orvalin started there, or in a folder below, has that folder as its config folder all
// the same, on a drive of its own; with "notepad" on PATH, "-edit" shows which file it names.
class StartFolder : public testsupport::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        keep(testsupport::environment("PATH", host("bin")));
        writeFile(host("bin/notepad"), "#!/bin/sh\n");
        ::chmod(host("bin/notepad").c_str(), 0755);
    }
    // Starts as Orvalin does in a folder below drive C:, the map read there.
    void startin(const std::string& folder) {
        ASSERT_EQ(::chdir(folder.c_str()), 0);
        keep(testsupport::driveMap({{'C', root}}));
        usestartfolder();
    }
    static std::string cwd() { return std::filesystem::current_path().string(); }
    const std::string share = "smb-share:server=nas,share=games";
};

TEST_F(StartFolder, AFolderNoDriveCanNameIsTheConfigFolderOnADriveOfItsOwn) {
    for (const std::string& start : {share, share + "/sub"}) {
        SCOPED_TRACE(start);
        const std::string folder = host(start);
        writeLines(start + "/Rec.qlp", {"D:\\bin\\emu", "", "", "check -x", "X"});
        writeLines(start + "/Other.qlp", {"D:\\other", "", ""});
        writeFile(folder + "/bin/emu", "#!/bin/sh\n");
        ::chmod((folder + "/bin/emu").c_str(), 0755);
        startin(folder);
        EXPECT_EQ(fs::hostRoot('D'), folder);

        startWith("Rec.qlp");
        Form1& f = form1();
        EXPECT_EQ(f.File2.Path(), "D:\\");
        EXPECT_EQ(f.programlocation, "D:\\bin\\emu");
        EXPECT_EQ(f.entrycount, 1);
        ASSERT_EQ(f.List1.ListCount(), 2);
        EXPECT_EQ(f.List1.List(0), "Other");
        EXPECT_EQ(f.List1.List(1), "Rec");

        f.Command1.press();
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0].program, folder + "/bin/emu");
        EXPECT_EQ(spawned[0].folder, folder + "/bin");
        EXPECT_EQ(cwd(), folder);
        EXPECT_EQ(fs::curDir(), "D:\\");

        Step2& p2 = passpage1("New", "D:\\bin\\emu");
        p2.Text1.setText("-y");
        click(p2.Command5);
        click(p2.Command2);
        settle();
        EXPECT_EQ(readFile(folder + "/New.qlp"), "D:\\bin\\emu\r\n\r\n\r\ncheck -y\r\n\r\n");
        form1.unload();

        spawned.clear();
        startWith("-edit Rec.qlp");
        {
            const auto end = testsupport::endHandler([] { throw Ended{}; });
            EXPECT_THROW(form1(), Ended);
        }
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0].args, std::vector<std::string>{folder + "/Rec.qlp"});
        form1.unload();
        EXPECT_TRUE(messages.empty());

        // Nothing was written anywhere but the start folder.
        std::vector<std::string> outside;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            if (!e.is_directory() && !e.path().string().starts_with(folder + "/"))
                outside.push_back(e.path());
        EXPECT_EQ(outside, std::vector<std::string>{host("bin/notepad")});
        ASSERT_EQ(::chdir(root.c_str()), 0);
        std::filesystem::remove_all(host(share));
        spawned.clear();
    }
}

// Where every letter the folder could have is taken, Orvalin says so and ends: any other folder
// would be the wrong config folder.
TEST_F(StartFolder, WithNoLetterLeftItSaysSoAndEnds) {
    std::filesystem::create_directories(host(share));
    std::vector<std::pair<std::string, std::string>> shown;
    const auto presenter = testsupport::messagePresenter(
        [&](const std::string& text, const std::string& title) { shown.emplace_back(text, title); });
    const auto end = testsupport::endHandler([] { throw Ended{}; });
    ASSERT_EQ(::chdir(host(share).c_str()), 0);
    std::map<char, std::string> taken;
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        taken[letter] = root;
    const auto map = testsupport::driveMap(taken);
    EXPECT_THROW(usestartfolder(), Ended);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, "Orvalin");
    EXPECT_NE(shown[0].first.find("ORVALIN_DRIVES"), std::string::npos) << shown[0].first;
    EXPECT_FALSE(form1.loaded());
}

TEST(StartupBinary, EditOpensTheEditorAndEnds) {
    const auto dir = std::filesystem::temp_directory_path() / ("orvalin-edit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "bin");
    const std::string editor = (dir / "bin" / "notepad").string();
    // The editor renames its record into place once written, so the record is whole once it is there.
    const std::string args = (dir / "args").string();
    testsupport::writeFile(editor, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + args + ".tmp\" && mv \"" + args +
                                       ".tmp\" \"" + args + "\"\n");
    ::chmod(editor.c_str(), 0755);
    const std::string cmd =
        "cd '" + dir.string() + "' && PATH='" + (dir / "bin").string() +
        ":/usr/bin:/bin' ORVALIN_DRIVES='C=/' QT_QPA_PLATFORM=offscreen timeout 20 " ORVALIN_BINARY
        " '-edit a.qlp'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i)
        ::usleep(10000);
    EXPECT_EQ(testsupport::readFile(args), (dir / "a.qlp").string() + "|");
    std::filesystem::remove_all(dir);
}
