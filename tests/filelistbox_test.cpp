/*
 * Checks list controls and one form behaviour on a DriveTest fixture, where host() gives the host
 * path of a name on the emulated drive. The cases cover a file list whose folder disappears, a new
 * pattern dropping the selection, Click firing on every index set from code, clicks that must keep
 * a selection, and a hidden form reporting the state it last had on screen. Each test builds its
 * own Form and controls, so nothing is shared between cases but the fixture.
 */
#include "platform/controls.h"
#include "platform/form.h"
#include "tests/support.h"

#include <QListView>
#include <QTest>
#include <filesystem>
#include <string_view>
#include <vector>

using namespace platform;

// Adds nothing to DriveTest; it only groups these cases under one fixture name.
class FileLists : public testsupport::DriveTest {};

// A folder gone since it was listed shows as an empty list; why is logged for whoever asks.
TEST_F(FileLists, AFolderThatCantBeListedShowsEmptyAndIsLogged) {
    testsupport::writeFile(host("gone/a.zip"), "");
    Form form("Test", {});
    FileListBox list(form, "File1");
    list.setPath("C:\\gone");
    ASSERT_EQ(list.ListCount(), 1);
    // The folder is removed after the first listing, so the re-read that setPattern triggers meets
    // a missing path.
    std::filesystem::remove_all(host("gone"));
    // Created between the listing and the re-read, so the single line expected below can only come
    // from setPattern.
    const testsupport::SkippedSteps skipped;
    list.setPattern("*.zip");
    EXPECT_EQ(list.ListCount(), 0);
    const std::vector<std::string>& logged = skipped.lines;
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("path not found"), std::string::npos) << logged[0];
    // The logged line carries the source file that skipped the step as well as the reason.
    EXPECT_NE(logged[0].find("controls.cpp"), std::string::npos) << logged[0];
}

// A new pattern lists afresh with nothing selected, whether the list is on screen or not.
TEST_F(FileLists, ANewPatternClearsTheSelectionBeforeAnythingIsRead) {
    for (const char* name : {"a.zip", "b.zip", "c.7z"})
        testsupport::writeFile(host(name), "");
    // Each pass builds a fresh form and list, first never shown and then shown, so both cases meet
    // the same expectations.
    for (bool shown : {false, true}) {
        Form form("Test", {});
        FileListBox list(form, "File1");
        if (shown) form.Show();
        list.setPattern("*.zip");
        // Two of the three files match *.zip; c.7z does not.
        ASSERT_EQ(list.ListCount(), 2);
        list.setListIndex(0);
        EXPECT_EQ(list.FileName(), "a.zip");
        // After the switch, c.7z is row 0, as a.zip was; index -1 and an empty FileName show the
        // old row-0 selection did not carry over.
        list.setPattern("*.7z");
        EXPECT_EQ(list.FileName(), "") << shown;
        EXPECT_EQ(list.ListIndex(), -1) << shown;
        EXPECT_EQ(list.List(0), "c.7z") << shown;
    }
}

// Setting the same index twice counts two clicks, so Click fires on every setListIndex, not only
// when the index changes.
TEST_F(FileLists, SelectingFromCodeIsAClickEvenForTheSelectedItem) {
    Form form("Test", {});
    ListBox list(form, "List1", true);
    // Given true as its third argument, the list reads a, b, so index 1 is "b", as the Text check
    // below confirms.
    list.AddItems({"b", "a"});
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.setListIndex(1);
    list.setListIndex(1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.Text(), "b");
}

TEST_F(FileLists, ControlClickKeepsTheSelection) {
    Form form("Test", {});
    ListBox list(form, "List1", true);
    // The size leaves room under the two rows for the plain click near the viewport's foot, which
    // lands on no item.
    list.Move(0, 0, 2000, 2000);
    list.AddItems({"a", "b"});
    form.Show();
    list.setListIndex(0);
    auto* view = static_cast<QListView*>(list.widget());
    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
    EXPECT_EQ(list.ListIndex(), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 3));
    EXPECT_EQ(list.ListIndex(), 0);
}

// showNormal on the client widget restores the window outside Form's own calls; Hide must then
// report Normal, and setHeight must still work.
TEST_F(FileLists, AHiddenFormKeepsTheStateItHadOnScreen) {
    Form form("Test", {});
    form.setWindowState(Form::Minimized);
    form.Show();
    form.client()->showNormal(); // the user restores it
    form.Hide();
    EXPECT_EQ(form.WindowState(), Form::Normal);
    EXPECT_NO_THROW(form.setHeight(3000));
}
