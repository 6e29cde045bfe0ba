// The text editor, as "-edit" and "&Edit .qlp File..." start it: "notepad.exe" on PATH, else the
// desktop's editor standing in for it; either gets the whole rest of the line as one file name.
#include "launcher/form1.h"
#include "platform/desktop.h"
#include "platform/process.h"
#include "tests/support.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace platform;
using testsupport::startWith;
using testsupport::writeFile;

namespace {

struct Ended {};

} // namespace

// PATH holds only a folder of the test's own, where each case puts the editor it asks for.
class Editor : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        keep(testsupport::environment("PATH", host("bin")));
        keep(testsupport::registeredStandIn("notepad", registerNotepadStandIn));
        keep(testsupport::endHandler([] { throw Ended{}; }));
    }
    // Only this editor in the PATH folder; none for an empty name.
    void onlyEditor(const std::string& name) {
        std::filesystem::remove_all(host("bin"));
        std::filesystem::create_directories(host("bin"));
        if (name.empty()) return;
        writeFile(host("bin/" + name), "#!/bin/sh\n");
        ::chmod(host("bin/" + name).c_str(), 0755);
    }
    void startEditing(const std::string& commandLine) {
        startWith(commandLine);
        EXPECT_THROW(form1(), Ended) << commandLine;
    }
    // Loads the file from the program list, kills it and edits it all the same.
    void killAndEdit(const std::string& program) {
        writeLines(program + ".qlp", {"C:\\emu.exe", "", ""});
        startWith("");
        Form1& f = form1();
        f.List1.setListIndex(0);
        f.Command6.press();
        ASSERT_FALSE(std::filesystem::exists(host(program + ".qlp")));
        f.Command5.press();
    }
    void closeForms() {
        form1.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Editor, GetsTheWholeRestAsOneFileName) {
    writeFile(host("My Games/Space War.qlp"), "");
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::vector<std::string> opened;
    } cases[] = {
        {"unquoted", [&] { startEditing("-edit my game.qlp"); }, {host("my game.qlp")}},
        {"quoted", [&] { startEditing("-edit \"my game.qlp\""); }, {host("my game.qlp")}},
        {"not there yet", [&] { startEditing("-edit no such file.qlp"); }, {host("no such file.qlp")}},
        {"in a folder not there yet",
         [&] { startEditing("-edit C:\\new games\\a b.qlp"); },
         {host("new games/a b.qlp")}},
        {"there, in another case, with blanks around",
         [&] { startEditing("-edit  \"c:\\my games\\space war.qlp\" "); },
         {host("My Games/Space War.qlp")}},
        {"nothing", [&] { startEditing("-edit "); }, {}},
        {"killed", [&] { killAndEdit("Picture Viewer"); }, {host("Picture Viewer.qlp")}},
    };
    for (const char* editor : {"notepad", "gedit"}) {
        onlyEditor(editor);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(editor) + ", " + c.what);
            spawned.clear();
            c.edit();
            ASSERT_EQ(spawned.size(), 1u);
            EXPECT_EQ(spawned[0].program, host("bin/" + std::string(editor)));
            EXPECT_EQ(spawned[0].args, c.opened);
            EXPECT_EQ(messages, std::vector<std::string>{});
            closeForms();
        }
    }
}

// Whichever editor there is, or none, a name that can reach no file is what the user is told of.
TEST_F(Editor, ANameThatCannotBeUsedIsToldByName) {
    const std::string badName = "A file name cannot hold \" < > | ? * : or a control character, nor end in a "
                                "blank or a dot.";
    struct Case {
        const char* commandLine;
        std::string told;
    } cases[] = {
        {"-edit a\\\"b.qlp", "This file name cannot be used:\na\\\"b.qlp\n\n" + badName},
        {"-edit \"what?.qlp\"", "This file name cannot be used:\nwhat?.qlp\n\n" + badName},
        {"-edit D:\\x.qlp", "This file name cannot be used:\nD:\\x.qlp\n\nThere is no such drive."},
    };
    for (const char* editor : {"notepad", "gedit", ""}) {
        onlyEditor(editor);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(editor) + ", " + c.commandLine);
            messages.clear();
            startEditing(c.commandLine);
            EXPECT_TRUE(spawned.empty());
            EXPECT_EQ(messages, std::vector<std::string>{c.told});
            closeForms();
        }
    }
}

// The user hears only that no editor started; why each one didn't goes to the failures log.
TEST_F(Editor, WhyEachDesktopEditorDidNotStartIsLogged) {
    onlyEditor("");
    writeFile(host("bin/gedit"), "#!/bin/sh\n"); // may not be run
    std::filesystem::create_directories(host("bin/kate"));
    const testsupport::SkippedSteps skipped;
    EXPECT_FALSE(openInDesktopEditor(host("a.qlp")));
    const std::vector<std::string>& lines = skipped.lines;
    const std::vector<std::string> editors = desktopEditors();
    ASSERT_EQ(lines.size(), editors.size());
    for (std::size_t i = 0; i < editors.size(); ++i) {
        const std::string why = editors[i] == "gedit"  ? "no permission"
                                : editors[i] == "kate" ? "not a program"
                                                       : "not found";
        EXPECT_TRUE(lines[i].ends_with(editors[i] + ": " + why)) << lines[i];
    }
    EXPECT_TRUE(spawned.empty());
}
