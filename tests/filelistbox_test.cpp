#include "platform/controls.h"
#include "platform/form.h"
#include "tests/support.h"

using namespace platform;

class FileLists : public testsupport::DriveTest {};

// A new pattern lists afresh with nothing selected, whether the list is on screen or not.
TEST_F(FileLists, ANewPatternClearsTheSelectionBeforeAnythingIsRead) {
    for (const char* name : {"a.zip", "b.zip", "c.7z"}) testsupport::writeFile(host(name), "");
    for (bool shown : {false, true}) {
        Form form("Test", {});
        FileListBox list(form, "File1");
        if (shown) form.Show();
        list.setPattern("*.zip");
        ASSERT_EQ(list.ListCount(), 2);
        list.setListIndex(0);
        EXPECT_EQ(list.FileName(), "a.zip");
        list.setPattern("*.7z");
        EXPECT_EQ(list.FileName(), "") << shown;
        EXPECT_EQ(list.ListIndex(), -1) << shown;
        EXPECT_EQ(list.List(0), "c.7z") << shown;
    }
}
