// The folder selector Form2, its two openers on the main window, and the drive and folder
// lists it is made of.
#include "launcher/form1.h"
#include "launcher/form2.h"
#include "launcher/globals.h"
#include "platform/dosfs.h"
#include "platform/folderlists.h"
#include "platform/screen.h"
#include "tests/support.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <ostream>
#include <unistd.h>

using namespace platform;

namespace {

// Reads each model row as text, top to bottom: the path's folders from the root down, then the
// open folder's subfolders.
std::vector<std::string> rowsOf(const DirListBox& dir) {
    const auto* view = static_cast<const QListView*>(dir.widget());
    std::vector<std::string> rows;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        rows.push_back(view->model()->index(r, 0).data().toString().toStdString());
    return rows;
}

// Finds the row whose text equals name and returns its centre in viewport coordinates; a missing
// name fails the test and yields (-1, -1).
QPoint rowCentre(const DirListBox& dir, const std::string& name) {
    auto* view = static_cast<QListView*>(dir.widget());
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QModelIndex index = view->model()->index(r, 0);
        if (index.data().toString().toStdString() == name) {
            // Without the scroll, a row below the visible part would give a point outside the
            // viewport and the click would miss.
            view->scrollTo(index);
            return view->visualRect(index).center();
        }
    }
    ADD_FAILURE() << name << " is not in the folder list";
    return {-1, -1};
}

// A double click opens a folder; a single click only highlights it.
void openFolder(const DirListBox& dir, const std::string& name) {
    // What the window system sends for a double click: a click, then the double click.
    QWidget* viewport = static_cast<QListView*>(dir.widget())->viewport();
    const QPoint at = rowCentre(dir, name);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}
void highlightFolder(const DirListBox& dir, const std::string& name) {
    QTest::mouseClick(static_cast<QListView*>(dir.widget())->viewport(), Qt::LeftButton, {},
                      rowCentre(dir, name));
}
// Moves the drive list down by `steps` drives with the keyboard.
void pickDrive(const DriveListBox& drives, int steps) {
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(drives.widget(), Qt::Key_Down);
}
// Clicks at the widget's centre, QTest's default position, so the button's own click handling
// runs.
void press(const CommandButton& b) { QTest::mouseClick(b.widget(), Qt::LeftButton); }

// Copies the main window's program list row by row, so it can be compared as a whole.
std::vector<std::string> programList() {
    std::vector<std::string> names;
    for (int i = 0; i < form1().List1.ListCount(); ++i)
        names.push_back(form1().List1.List(i));
    return names;
}

// The host process's working directory, or empty if getcwd fails, for example on a path longer
// than the buffer.
std::string processDir() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? buf : "";
}

} // namespace

// C: holds a config folder "games" and a cartridge folder "roms"; D: is readable, E: is not.
class FolderSelector : public testsupport::DriveTest {
protected:
    // Each case starts with no cartridge path and a fresh tree: games holds two .qlp files plus
    // nested, dot and pipe-named folders; roms holds one zip and one text file; d holds one .qlp
    // in dsub.
    void SetUp() override {
        DriveTest::SetUp();
        cartridgepath.clear();
        for (const char* f : {"root.qlp", "games/b.qlp", "games/a.qlp", "games/sub/deep/x", "games/.hidden/x",
                              "games/a|b/x", "roms/x.zip", "roms/y.txt", "d/dsub/z.qlp"})
            testsupport::writeFile(host(f), "");
        // v.qlp is the config that main() loads.
        writeLines("v.qlp", {"C:\\emu\\emu.exe", "variable", "*.zip"});
        // C maps to the test root, D to d, and E to a folder never created, so the drive list has
        // three entries and E cannot be read.
        keep(testsupport::driveMap({{'C', root}, {'D', host("d")}, {'E', host("missing")}}));
    }
    void TearDown() override {
        // Unloading form2 first stops a dialog left open by a failing case from outliving the
        // fixture.
        form2.unload();
        cartridgepath.clear();
        DriveTest::TearDown();
    }

    // The main window with the "variable" program loaded and its line composed.
    Form1& main() {
        Form1& f = form1();
        f.Show();
        // configfile must be set before loadconfig reads it, and fillincommandline composes the
        // line from what was loaded.
        f.configfile = "v.qlp";
        f.loadconfig();
        f.fillincommandline();
        return f;
    }

    // Opens the selector with its button on the main window and runs `inside` while it is
    // shown; whatever `inside` leaves open is closed afterwards, so a failing case never hangs.
    void whileOpen(const CommandButton& opener, const std::function<void(Form2&)>& inside) {
        // The timer can only fire from an event loop, so ran turning true proves press entered the
        // dialog's modal loop.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            // inside runs only if the dialog loaded, and unload follows whatever it did, so press
            // always returns.
            if (form2.loaded()) inside(form2());
            form2.unload();
        });
        press(opener);
        EXPECT_TRUE(ran) << "the selector did not open";
    }

    // What a choice may change outside the dialog.
    struct Outside {
        char drive;
        // host is the process's own directory, kept apart from dir, the emulated current
        // directory, since a choice must move both or neither.
        std::string dir, host, file2, cartridgepath, file1, text3, caption, configfile;
        std::vector<std::string> programs;
        // Defaulted equality compares every field, so one EXPECT_EQ covers all state outside the
        // dialog.
        bool operator==(const Outside&) const = default;
        // Lets gtest print a failing Outside readably; the program list prints as a count only.
        friend void PrintTo(const Outside& o, std::ostream* os) {
            *os << o.drive << " " << o.dir << " (" << o.host << ") File2 " << o.file2 << ", cartridgepath "
                << o.cartridgepath << ", File1 " << o.file1 << ", Text3 " << o.text3 << ", " << o.caption
                << ", " << o.configfile << ", " << o.programs.size() << " programs";
        }
    };
    // Snapshots the current drive and directory, the process directory, both file lists' paths,
    // the cartridge path, the composed line, the caption, the config file and the program list.
    Outside outside() {
        Form1& f = form1();
        return {fs::curDrive(), fs::curDir(),   processDir(), f.File2.Path(), cartridgepath,
                f.File1.Path(), f.Text3.Text(), f.Caption(),  f.configfile,   programList()};
    }
};

TEST_F(FolderSelector, OpensCentredOnTheCurrentDriveAndDirectory) {
    Form1& f = main();
    // Making C:\games current before opening shows that the dialog's starting path comes from the
    // current directory.
    fs::chDir("C:\\games");
    whileOpen(f.Command10, [](Form2& dlg) {
        EXPECT_EQ(dlg.Caption(), "Orvalin Config Folder Selector");
        // Centred: Left is half the width the screen leaves beside the dialog, and Top likewise
        // for height.
        EXPECT_DOUBLE_EQ(dlg.Left(), (Screen::Width() - dlg.Width()) / 2);
        EXPECT_DOUBLE_EQ(dlg.Top(), (Screen::Height() - dlg.Height()) / 2);
        EXPECT_EQ(dlg.Drive1.Drive(), "c:");
        // One entry per mapped drive, so the unreadable E is listed too.
        EXPECT_EQ(static_cast<QComboBox*>(dlg.Drive1.widget())->count(), 3);
        EXPECT_EQ(dlg.Dir1.Path(), "C:\\games");
        // The path's folders from the root down, then the open folder's subfolders: dot folders
        // too, since a leading dot hides nothing, but none whose name Windows can't hold.
        EXPECT_EQ(rowsOf(dlg.Dir1), (std::vector<std::string>{"C:\\", "games", ".hidden", "sub"}));
        press(dlg.Command2);
    });
    EXPECT_FALSE(form2.loaded());
    // Command7 opens the same dialog in cartridge mode, with its own caption.
    whileOpen(f.Command7, [](Form2& dlg) { EXPECT_EQ(dlg.Caption(), "Orvalin Cartridge Folder Selector"); });
}

TEST_F(FolderSelector, OkAppliesTheOpenFolderByItsMode) {
    struct Case {
        const char* what;
        bool config;
        int driveSteps;
        std::vector<std::string> opens;
        std::string folder; // what the mode's state should name afterwards
        std::vector<std::string> programs;
    } cases[] = {
        {"config folder", true, 0, {"games"}, "C:\\games\\", {"a", "b"}},
        {"config root", true, 0, {"games", "C:\\"}, "C:\\", {"root", "v"}},
        {"config on another drive", true, 1, {"dsub"}, "D:\\dsub\\", {"z"}},
        {"cartridge folder", false, 0, {"roms"}, "C:\\roms\\", {"root", "v"}},
        {"cartridge root", false, 0, {"games", "C:\\"}, "C:\\", {"root", "v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // main() loads v.qlp afresh on each pass, because the previous pass unloaded form1.
        Form1& f = main();
        // With *.zip as the pattern, the cartridge list after OK shows x.zip in roms and nothing
        // elsewhere.
        f.File1.setPattern("*.zip");
        const Outside before = outside();
        whileOpen(c.config ? f.Command10 : f.Command7, [&](Form2& dlg) {
            // One step moves the drive list from C to D, the next mapped drive.
            pickDrive(dlg.Drive1, c.driveSteps);
            for (const auto& name : c.opens)
                openFolder(dlg.Dir1, name);
            press(dlg.Command1);
            EXPECT_FALSE(form2.loaded());
        });
        Outside expected = before;
        const std::string bare = c.folder.size() > 3 ? c.folder.substr(0, c.folder.size() - 1) : c.folder;
        if (c.config) {
            // Config mode makes the folder current, so the drive, directory, process directory,
            // config file list and program list all follow it.
            expected.drive = c.folder[0];
            expected.dir = bare;
            expected.host = fs::toHost(c.folder);
            // The host path loses a trailing slash unless the path is a single character.
            if (expected.host.size() > 1 && expected.host.back() == '/') expected.host.pop_back();
            expected.file2 = bare;
            expected.programs = c.programs;
        } else {
            // Cartridge mode sets only cartridgepath, keeping its backslash, and the cartridge
            // list's path; the current directory stays.
            expected.cartridgepath = c.folder;
            expected.file1 = bare;
        }
        EXPECT_EQ(outside(), expected);
        if (!c.config) {
            // Only roms holds a .zip (x.zip, with y.txt filtered out), and moving the list leaves
            // nothing selected.
            EXPECT_EQ(f.File1.ListCount(), c.folder == "C:\\roms\\" ? 1 : 0);
            EXPECT_EQ(f.File1.FileName(), "");
        }
        // The next opening starts from the current directory again, whichever the mode.
        whileOpen(f.Command10, [&](Form2& dlg) { EXPECT_EQ(dlg.Dir1.Path(), fs::curDir()); });
        fs::chDrive("C");
        fs::chDir("C:\\");
        form1.unload();
    }
}

TEST_F(FolderSelector, CancelAndTheCloseBoxChangeNothing) {
    // Cancel is tried through Command10 and the close box through Command7, so each way out is
    // covered from a different opener.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Form1& f = main();
        const Outside before = outside();
        whileOpen(closeBox ? f.Command7 : f.Command10, [&](Form2& dlg) {
            pickDrive(dlg.Drive1, 1);
            openFolder(dlg.Dir1, "dsub");
            EXPECT_EQ(dlg.Dir1.Path(), "D:\\dsub");
            // Moving the lists never moves the current drive or directory.
            EXPECT_EQ(fs::curDrive(), 'C');
            // D's current directory stays at its root, although the list has opened D:\dsub.
            EXPECT_EQ(fs::curDir('D'), "D:\\");
            if (closeBox)
                dlg.client()->close();
            else
                press(dlg.Command2);
            EXPECT_FALSE(form2.loaded());
        });
        // Neither way out changes anything outside the dialog, though a different drive and folder
        // were open.
        EXPECT_EQ(outside(), before);
        form1.unload();
    }
}

TEST_F(FolderSelector, ADriveThatCannotBeReadLeavesTheFolderListWhereItWas) {
    Form1& f = main();
    whileOpen(f.Command10, [](Form2& dlg) {
        openFolder(dlg.Dir1, "games");
        // End jumps to the last drive, E, which cannot be read.
        QTest::keyClick(dlg.Drive1.widget(), Qt::Key_End);
        EXPECT_EQ(dlg.Drive1.Drive(), "e:");
        EXPECT_EQ(dlg.Dir1.Path(), "C:\\games");
        EXPECT_EQ(rowsOf(dlg.Dir1), (std::vector<std::string>{"C:\\", "games", ".hidden", "sub"}));
        press(dlg.Command1);
    });
    // OK applies the folder still open in the list, so C:\games becomes current and its two
    // programs are listed.
    EXPECT_EQ(fs::curDir(), "C:\\games");
    EXPECT_EQ(programList(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FolderSelector, EnterTakesTheOpenFolderNotTheHighlightedOneAndEscPressesNothing) {
    Form1& f = main();
    whileOpen(f.Command7, [](Form2& dlg) {
        openFolder(dlg.Dir1, "games");
        // A single click on sub only highlights it, so Path stays at the games folder that was
        // opened.
        highlightFolder(dlg.Dir1, "sub");
        EXPECT_EQ(dlg.Dir1.Path(), "C:\\games");
        // Esc does not trigger Cancel here; the dialog stays loaded.
        QTest::keyClick(dlg.Dir1.widget(), Qt::Key_Escape);
        EXPECT_TRUE(form2.loaded());
        QTest::keyClick(dlg.Dir1.widget(), Qt::Key_Return);
        EXPECT_FALSE(form2.loaded());
    });
    EXPECT_EQ(cartridgepath, "C:\\games\\");
    EXPECT_EQ(f.File1.Path(), "C:\\games");
}

TEST_F(FolderSelector, AFolderGoneBeforeOkIsNotTakenAndTheDialogStaysOpen) {
    for (bool config : {true, false}) {
        SCOPED_TRACE(config ? "config" : "cartridge");
        Form1& f = main();
        const Outside before = outside();
        whileOpen(config ? f.Command10 : f.Command7, [&](Form2& dlg) {
            openFolder(dlg.Dir1, "games");
            openFolder(dlg.Dir1, "sub");
            // The folder is removed after it was opened, so OK meets a missing path; the dialog
            // must stay up, and Cancel then closes it.
            std::filesystem::remove_all(host("games/sub"));
            press(dlg.Command1);
            EXPECT_TRUE(form2.loaded());
            press(dlg.Command2);
        });
        EXPECT_EQ(outside(), before);
        form1.unload();
        // Recreates games/sub, since SetUp does not run again between the two modes.
        testsupport::writeFile(host("games/sub/deep/x"), "");
    }
}

// ---------------------------------------------------------------- the lists themselves

class FolderLists : public FolderSelector {
protected:
    // A host form built from a default Design; the lists need a form to live on, and it is never
    // shown.
    Form form{"Host", Form::Design{}};
};

TEST_F(FolderLists, TheFolderListMovesWithoutMovingTheCurrentDirectory) {
    // Sets D's current directory to dsub while C stays the current drive, so a bare d: later opens
    // D:\dsub.
    fs::chDir("D:\\dsub");
    DirListBox dir(form, "Dir1");
    // A new list starts at the current directory, C's root, not at D's.
    EXPECT_EQ(dir.Path(), "C:\\");
    EXPECT_EQ(rowsOf(dir), (std::vector<std::string>{"C:\\", "d", "games", "roms"}));

    dir.setPath("C:\\games\\sub");
    EXPECT_EQ(rowsOf(dir), (std::vector<std::string>{"C:\\", "games", "sub", "deep"}));
    // A bare drive opens that drive's current folder.
    dir.setPath("d:");
    EXPECT_EQ(dir.Path(), "D:\\dsub");
    // Moves to an unreadable drive or a missing folder throw Failure and leave the list at D:\dsub
    // with its rows.
    EXPECT_THROW(dir.setPath("e:"), Failure);
    EXPECT_THROW(dir.setPath("C:\\nowhere"), Failure);
    EXPECT_EQ(dir.Path(), "D:\\dsub");
    EXPECT_EQ(rowsOf(dir), (std::vector<std::string>{"D:\\", "dsub"}));
    EXPECT_EQ(fs::curDrive(), 'C');
    EXPECT_EQ(fs::curDir(), "C:\\");
    // None of the moves touched the emulated current drive or directory, or the process's working
    // directory.
    EXPECT_EQ(processDir(), root);
}

TEST_F(FolderLists, TheDriveListRaisesChangeOnlyWhenTheUserPicksAnotherDrive) {
    // Makes D current, so the list starts at d:.
    fs::chDrive("D");
    DriveListBox drives(form, "Drive1");
    int changes = 0;
    drives.Change = [&] { ++changes; };
    EXPECT_EQ(drives.Drive(), "d:");
    QTest::keyClick(drives.widget(), Qt::Key_Up);
    EXPECT_EQ(drives.Drive(), "c:");
    QTest::keyClick(drives.widget(), Qt::Key_Up); // already the first: no change
    EXPECT_EQ(changes, 1);
    // Picking C in the list changes only the list; the current drive stays D.
    EXPECT_EQ(fs::curDrive(), 'D');
}
