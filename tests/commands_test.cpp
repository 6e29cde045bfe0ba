#include "launcher/form1.h"
#include "launcher/standins.h"
#include "platform/desktop.h"
#include "platform/dosfs.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "tests/support.h"

#include <QApplication>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using namespace platform;
using testsupport::writeFile;

class Commands : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        keep(testsupport::standIn("notepad", [this](const std::string& tail) {
            edited.push_back(tail);
            return true;
        }));
    }

    // Picks a program in the list by its name, as the user does.
    Form1& pick(Form1& f, const std::string& name) {
        // When several rows match, the last one is selected. When none match, ListIndex is left as
        // it was. The form is returned so a call can be chained onto form1().
        for (int i = 0; i < f.List1.ListCount(); ++i)
            if (f.List1.List(i) == name) f.List1.setListIndex(i);
        return f;
    }
    // List1's rows in order, so a kill can be compared with the list as it stood before.
    std::vector<std::string> listed(const Form1& f) const {
        std::vector<std::string> names;
        for (int i = 0; i < f.List1.ListCount(); ++i)
            names.push_back(f.List1.List(i));
        return names;
    }

    std::vector<std::string> edited; // what the editor stand-in was asked to open
};

TEST_F(Commands, ListsFollowTheWindowHeightAndNeverGoNegative) {
    Form1& f = form1();
    for (double height : {5115.0, 7000.5, 3000.0, 2500.0}) {
        f.setHeight(height);
        const double expected = std::max(0.0, height - 3000);
        EXPECT_EQ(f.List1.Height(), expected) << height;
        EXPECT_EQ(f.File1.Height(), expected) << height;
        EXPECT_EQ(f.List1.Width(), 1725) << height; // only the heights follow
        EXPECT_EQ(f.File1.Top(), 2520) << height;
    }
}

// With the window 1200 taller than the screen, centring gives a top of (Screen height minus window
// height) / 2 = -600.
TEST_F(Commands, AWindowTallerThanTheScreenIsCentredWithItsTopAbove) {
    Form1& f = form1();
    f.setHeight(Screen::Height() + 1200);
    EXPECT_EQ(f.Top(), -600);
    EXPECT_EQ(f.Left(), (Screen::Width() - f.Width()) / 2);
    EXPECT_EQ(f.List1.Height(), f.Height() - 3000);
}

// The position and the hand-set list height of 1234 survive minimising. Only the return to Normal
// centres the window again and recomputes List1 as Height minus 3000.
TEST_F(Commands, MinimisingChangesNothingAndRestoringCentresAgain) {
    Form1& f = form1();
    f.Show();
    f.Move(0, 0);
    f.List1.setHeight(1234);
    f.setWindowState(Form::Minimized);
    ASSERT_EQ(f.WindowState(), Form::Minimized);
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.List1.Height(), 1234);
    f.setWindowState(Form::Normal);
    EXPECT_EQ(f.Left(), (Screen::Width() - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (Screen::Height() - f.Height()) / 2);
    EXPECT_EQ(f.List1.Height(), f.Height() - 3000);
}

TEST_F(Commands, EditOpensTheLoadedFileInTheConfigFolder) {
    std::filesystem::create_directories(host("cfg dir"));
    // The same program is written both at the root and in the cfg dir folder, so each case finds
    // it in whichever folder chDir makes current.
    writeLines("Picture Viewer.qlp", {"c:\\view.exe", "", ""});
    writeLines("cfg dir/Picture Viewer.qlp", {"c:\\view.exe", "", ""});
    struct Case {
        const char* configfolder;
        const char* opened;
    } cases[] = {
        {"C:\\", "C:\\Picture Viewer.qlp"}, // a root gets no second "\"
        {"C:\\cfg dir", "C:\\cfg dir\\Picture Viewer.qlp"},
    };
    for (const auto& c : cases) {
        edited.clear();
        fs::chDir(c.configfolder);
        Form1& f = pick(form1(), "Picture Viewer");
        f.Command5.press();
        EXPECT_EQ(edited, (std::vector<std::string>{c.opened})) << c.configfolder;
        EXPECT_TRUE(messages.empty()) << c.configfolder;
        form1.unload();
        // Flushes deferred deletions so the unloaded window is gone before the next case builds
        // its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Commands, KillDeletesTheFileAndLaunchAndEditStillWork) {
    std::filesystem::create_directories(host("emu"));
    writeFile(host("emu/emu"), "#!/bin/sh\n");
    ::chmod(host("emu/emu").c_str(), 0755);
    // The lines are the program, an empty cartridge folder, empty patterns, and one check entry
    // with switch -x and caption X.
    writeLines("emu.qlp", {"C:\\emu\\emu", "", "", "check -x", "X"});
    writeLines("other.qlp", {"C:\\other.exe", "", ""});
    Form1& f = pick(form1(), "emu");
    // Ticking the check box puts -x on the command line, so the later launch shows the panel
    // outlived the deleted file.
    f.Check1(1).setValue(1);

    f.Command6.press();
    EXPECT_FALSE(std::filesystem::exists(host("emu.qlp")));
    EXPECT_EQ(listed(f), (std::vector<std::string>{"other"}));
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_FALSE(f.Command6.Enabled());
    EXPECT_EQ(f.Caption(), "Orvalin - Emu");

    // The panel still stands: launching runs it, editing opens the deleted file's path.
    f.Command1.press();
    // The launch still runs the program and passes the ticked -x, even though emu.qlp no longer
    // exists.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("emu/emu"));
    EXPECT_EQ(spawned[0].args, (std::vector<std::string>{"-x"}));
    f.Command5.press();
    EXPECT_EQ(edited, (std::vector<std::string>{"C:\\emu.qlp"}));
}

TEST_F(Commands, AKillThatFailsLeavesListAndButtonAlone) {
    writeLines("gone.qlp", {"x", "", ""});
    writeLines("locked.qlp", {"x", "", ""});
    ::chmod(host("locked.qlp").c_str(), 0444);
    std::filesystem::create_directories(host("folder.qlp"));
    writeLines("other.qlp", {"x", "", ""});
    struct Case {
        const char* configfile;
        void (*before)(const std::string& root);
    } cases[] = {
        {"gone.qlp", [](const std::string& r) { std::filesystem::remove(r + "/gone.qlp"); }},
        {"locked.qlp", [](const std::string&) {}},
        {"folder.qlp", [](const std::string&) {}},
    };
    for (const auto& c : cases) {
        Form1& f = form1();
        f.configfile = c.configfile;
        f.loadconfig();
        const std::vector<std::string> before = listed(f);
        // Runs after loadconfig, so the list is captured while gone.qlp still exists.
        c.before(root);
        f.Command6.press();
        EXPECT_EQ(listed(f), before) << c.configfile;
        EXPECT_TRUE(f.Command6.Enabled()) << c.configfile;
    }
    EXPECT_TRUE(std::filesystem::exists(host("locked.qlp")));
    EXPECT_TRUE(std::filesystem::is_directory(host("folder.qlp")));
}

TEST_F(Commands, HelpRunsWinHelpFromPathMaximisedNeverFromTheConfigFolder) {
    // Programs of these names in the config folder are no help viewer or editor of the system's.
    for (const char* name : {"WinHelp", "winhelp", "notepad", "bin/WinHelp"}) {
        // These host programs sit in the config folder and in bin. Only bin is put on PATH, ahead
        // of the old value.
        writeFile(host(name), "#!/bin/sh\n");
        ::chmod(host(name).c_str(), 0755);
    }
    writeLines("Picture Viewer.qlp", {"c:\\view.exe", "", ""});
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const auto path = testsupport::environment("PATH", host("bin") + ":" + oldPath);
    Form1& f = pick(form1(), "Picture Viewer");
    f.Command9.press();
    f.Command9.press(); // each press runs it again
    f.Command5.press();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1].program, host("bin/WinHelp"));
    EXPECT_EQ(spawned[1].args, (std::vector<std::string>{"Orvalin.hlp"}));
    EXPECT_EQ(spawned[1].windowStyle, process::MaximizedFocus);
    EXPECT_EQ(edited, (std::vector<std::string>{"C:\\Picture Viewer.qlp"}));
}

// Where nothing can start, the user is told what is missing and the window stays as it was.
TEST_F(Commands, AnEditorOrHelpThatCannotStartIsReported) {
    writeLines("emu.qlp", {"C:\\emu.exe", "", ""});
    struct Case {
        CommandButton Form1::*button;
        const char* standin;
        std::vector<std::string> told;
    } cases[] = {
        {&Form1::Command5, "notepad", {"No text editor", "C:\\emu.qlp", "notepad.exe", "gedit"}},
        {&Form1::Command9, "winhelp", {"help could not be shown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standin);
        messages.clear();
        const auto refusing = testsupport::standIn(c.standin, [](const std::string&) { return false; });
        Form1& f = pick(form1(), "emu");
        f.Show();
        (f.*c.button).press();
        // Exactly one message, no process spawned, and the window still shown and usable.
        ASSERT_EQ(messages.size(), 1u);
        for (const auto& part : c.told)
            EXPECT_NE(messages[0].find(part), std::string::npos) << part << " in " << messages[0];
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.Command5.Enabled());
        EXPECT_TRUE(spawned.empty());
    }
}

TEST_F(Commands, HelpShowsOrvalinsOwnHelpWhereNoWinHelpExists) {
    const auto ownHelp = testsupport::registeredStandIn("winhelp", registerwinhelpstandin);
    form1().Command9.press();
    QTextBrowser* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpViewer") viewer = qobject_cast<QTextBrowser*>(w);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isMaximized());
    const QString help = viewer->toPlainText();
    for (const char* topic : {"-wex", "-add", "-edit", "ORVALIN_DRIVES", "variable"})
        EXPECT_TRUE(help.contains(topic)) << topic;
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(messages.empty());
    // Closed so the viewer does not stay open for later tests.
    viewer->close();
}

TEST_F(Commands, HelpFileIsTheHtmlOfTheNamedHelpFile) {
    // The folder, the case of the extension and a trailing blank do not change the result. An
    // empty name gives an empty path.
    EXPECT_EQ(helpfilefor("Orvalin.hlp"), ":/help/Orvalin.html");
    EXPECT_EQ(helpfilefor("C:\\WINDOWS\\HELP\\Orvalin.HLP "), ":/help/Orvalin.html");
    EXPECT_EQ(helpfilefor(""), "");
}

TEST_F(Commands, ShrinkHidesTheWindowAndKeepsItsState) {
    writeLines("emu.qlp", {"C:\\emu.exe", "", ""});
    Form1& f = pick(form1(), "emu");
    f.Show();
    f.Command8.press();
    EXPECT_TRUE(form1.loaded());
    EXPECT_FALSE(f.Visible());
    // The cartridge part is empty because the folder line is empty, which leaves a trailing blank
    // after the program.
    EXPECT_EQ(f.Text3.Text(), "C:\\emu.exe ");
    EXPECT_EQ(f.configfile, "emu.qlp");
}
