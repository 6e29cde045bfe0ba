#include "launcher/qlpfile/qlpfile.h"
#include "tests/wizardfixture.h"
#include "wizard/hovertexts.h"

#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testsupport::startWith;
using testsupport::WizardTest;
using testsupport::writeFile;

class WizardWriting : public WizardTest {};

TEST_F(WizardWriting, AWholePassWritesHeaderAndPairsInClickOrder) {
    click(form1().Command3);
    Step1& p1 = step1();
    type(p1.Text1, "Test Emu");
    type(p1.Text2, "c:\\emu\\emu.exe");
    click(p1.Check1);
    type(p1.Text4, "*.zip;*.exe");
    click(p1.Command3);
    settle();

    Step2& p2 = step2();
    type(p2.Text1, "/full");
    type(p2.Text2, "Full Screen");
    click(p2.Command5);
    click(p2.Command3);
    settle();

    Step3& p3 = step3();
    click(p3.Check1);
    type(p3.Text2, "Speed");
    click(p3.Command5);
    type(p3.Text1, "/fast");
    type(p3.Text2, "Fast");
    click(p3.Command5);
    type(p3.Text1, "/slow");
    type(p3.Text2, "Slow");
    click(p3.Command5);
    click(p3.Command3);
    settle();

    Step4& p4 = step4();
    type(p4.Text1, "-mem ");
    type(p4.Text2, "Memory");
    click(p4.Command5);
    click(p4.Command3);
    settle();

    EXPECT_FALSE(step4.loaded());
    EXPECT_EQ(qlp("Test Emu.qlp"), "c:\\emu\\emu.exe\r\nvariable\r\n*.zip;*.exe\r\n"
                                   "check /full\r\nFull Screen\r\n"
                                   "framebox\r\nSpeed\r\n"
                                   "option /fast\r\nFast\r\n"
                                   "option /slow\r\nSlow\r\n"
                                   "text -mem \r\nMemory\r\n");

    // The launcher reads back exactly what the pass wrote.
    const qlp::Contents c = qlp::read("C:\\Test Emu.qlp");
    EXPECT_EQ(c.programlocation, "c:\\emu\\emu.exe");
    EXPECT_EQ(c.cartridgelocation, "variable");
    EXPECT_EQ(c.cartridgepattern, "*.zip;*.exe");
    EXPECT_EQ(c.entries, (std::vector<std::string>{"check /full", "framebox", "option /fast", "option /slow",
                                                   "text -mem "}));
    EXPECT_EQ(c.captions, (std::vector<std::string>{"Full Screen", "Speed", "Fast", "Slow", "Memory"}));
}

TEST_F(WizardWriting, ALineBreakPutIntoABoxEndsWhatTheBoxHolds) {
    // Pasted at the cursor, set from code or typed around: each box keeps one line, and what
    // stood after the cursor stays.
    click(form1().Command3);
    Step1& p1 = step1();
    paste(p1.Text1, "Game\r\nEvil");
    p1.Text2.setText("c:\\game.exe\rcheck /x");
    type(p1.Text3, "c:\\roms");
    p1.Text3.widget()->setProperty("cursorPosition", 3);
    paste(p1.Text3, "\\\n\\");
    paste(p1.Text4, "*.zip\n*.exe");
    click(p1.Command3);
    settle();

    Step2& p2 = step2();
    paste(p2.Text1, "a\r\ncheck /evil");
    paste(p2.Text2, "Full\rScreen");
    click(p2.Command5);
    EXPECT_EQ(qlp("Game.qlp"), "c:\\game.exe\r\nc:\\\\roms\r\n*.zip\r\ncheck a\r\nFull\r\n");
    EXPECT_EQ(qlp::read("C:\\Game.qlp").entries, std::vector<std::string>{"check a"});
}

TEST_F(WizardWriting, TheFileIsNamedFromConfigFolderAndProgramNameAsTyped) {
    struct Case {
        const char* folder; // the main window's config folder
        const char* name;
        const char* written; // relative to drive C:
    };
    const Case cases[] = {
        {"C:\\", "Game", "Game.qlp"}, // a root gets no second "\"
        {"C:\\cfg", "Game", "cfg/Game.qlp"},
        {"C:\\cfg", "", "cfg/.qlp"},
        {"C:\\cfg", "old.qlp", "cfg/old.qlp.qlp"},
        {"C:\\cfg", " My Game ", "cfg/ My Game .qlp"},
    };
    std::filesystem::create_directory(host("cfg"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + [" + c.name + "]");
        form1().File2.setPath(c.folder);
        click(passpage1(c.name, "c:\\x.exe", "c:\\carts", "*.rom").Command2);
        settle();
        EXPECT_EQ(qlp(c.written), "c:\\x.exe\r\nc:\\carts\r\n*.rom\r\n");
    }
}

// A program's file is begun anew only when the user says so: "&No" keeps the file, page 1 and
// what it holds; "&Yes" goes on, and the file holds the new header even if the wizard is left.
TEST_F(WizardWriting, ReplacingAProgramsFileIsAskedFirst) {
    writeLines("Game.qlp", {"c:\\old.exe", "", "", "check /a", "A", "text /b", "B"});
    const std::string old = qlp("Game.qlp");
    click(form1().Command3);
    Step1& p1 = step1();
    p1.Text1.setText("GAME"); // the name is found whatever its letter case
    p1.Text2.setText("c:\\new.exe");
    click(p1.Command3);
    settle();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].first.find("\"Game.qlp\""), std::string::npos) << questions[0].first;
    EXPECT_EQ(questions[0].second, "Program Addition Wizard");
    EXPECT_TRUE(p1.Visible());
    EXPECT_EQ(p1.Text1.Text(), "GAME");
    EXPECT_FALSE(step2.loaded());
    EXPECT_EQ(addprogramname, "");
    EXPECT_EQ(qlp("Game.qlp"), old);

    answer = true;
    click(p1.Command3);
    settle();
    EXPECT_EQ(questions.size(), 2u);
    Step2& p2 = step2();
    EXPECT_EQ(qlp("Game.qlp"), "c:\\new.exe\r\n\r\n\r\n");
    type(p2.Text1, "/new");
    click(p2.Command5);

    // Passed again while its page 2 is open, page 1 only brings that page forward: nothing is
    // emptied, so nothing is asked. A name that names no file asks nothing either.
    EXPECT_EQ(&passpage1("Game", "c:\\new.exe"), &p2);
    click(p2.Command2);
    settle();
    click(passpage1("Other").Command2);
    settle();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(qlp("Game.qlp"), "c:\\new.exe\r\n\r\n\r\ncheck /new\r\n\r\n");
}

// The real question box: neither Escape nor a bare Enter gives the file up.
TEST_F(WizardWriting, EscapeAndEnterInTheQuestionKeepTheFile) {
    const auto realBox = testsupport::questionPresenter({});
    writeLines("Game.qlp", {"c:\\old.exe", "", "", "check /a", "A"});
    const std::string old = qlp("Game.qlp");
    click(form1().Command3);
    Step1& p1 = step1();
    p1.Text1.setText("Game");
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Enter");
        QString title;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return ADD_FAILURE() << "no question box";
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box, key);
        });
        click(p1.Command3);
        settle();
        EXPECT_EQ(title, "Program Addition Wizard");
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"&No", "&Yes"}));
        ASSERT_TRUE(step1.loaded());
        EXPECT_FALSE(step2.loaded());
        EXPECT_EQ(qlp("Game.qlp"), old);
    }
}

// On a full disk the header does not land: a file of that name keeps every byte, and page 2
// opens all the same. Its saves then say "Not Saved" and write nothing, since a pair must not
// go into a file without its header; once there is room, a save on page 2 or a later page of
// the pass writes the header first.
TEST_F(WizardWriting, AHeaderThatFailsLeavesTheFileAndHoldsBackTheSaves) {
    answer = true;
    for (int roomon : {2, 3}) {
        SCOPED_TRACE(roomon);
        writeLines("Game.qlp", {"c:\\old.exe", "", "", "check /a", "A"});
        const std::string old = qlp("Game.qlp");
        EntryPage* page;
        {
            testsupport::DiskRoom full(4);
            page = &passpage1("Game", "c:\\new.exe");
            EXPECT_TRUE(page->Visible());
            EXPECT_EQ(qlp("Game.qlp"), old);
            type(page->Text1, "/full");
            click(page->Command5);
            EXPECT_EQ(page->Label4.Caption(), hovertexts::notsaved);
            EXPECT_EQ(page->Text1.Text(), "/full");
            EXPECT_EQ(qlp("Game.qlp"), old);
            if (roomon == 3) {
                click(page->Command3);
                settle();
                page = &step3();
                type(page->Text1, "/full");
                click(page->Command5);
                EXPECT_EQ(page->Label4.Caption(), hovertexts::notsaved);
                EXPECT_EQ(qlp("Game.qlp"), old);
            }
        }
        // Nothing was left beside the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);

        click(page->Command5);
        type(page->Text1, "/b");
        click(page->Command5);
        const std::string kind = roomon == 2 ? "check" : "option";
        EXPECT_EQ(qlp("Game.qlp"),
                  "c:\\new.exe\r\n\r\n\r\n" + kind + " /full\r\n\r\n" + kind + " /b\r\n\r\n");
        click(page->Command2);
        settle();
    }
}

// A symbolic link named like the new file is itself replaced: the file it points to, here
// outside the config folder, keeps what it holds, and the saves go to the new file.
TEST_F(WizardWriting, ALinkNamedLikeTheNewFileIsReplacedAndItsTargetKept) {
    std::filesystem::create_directory(host("cfg"));
    writeFile(host("elsewhere/notes.txt"), "keep me\r\n");
    std::filesystem::create_symlink(host("elsewhere/notes.txt"), host("cfg/Game.qlp"));
    form1().File2.setPath("C:\\cfg");
    answer = true;
    Step2& p2 = passpage1("Game");
    type(p2.Text1, "/a");
    click(p2.Command5);
    EXPECT_FALSE(std::filesystem::is_symlink(host("cfg/Game.qlp")));
    EXPECT_EQ(qlp("cfg/Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\ncheck /a\r\n\r\n");
    EXPECT_EQ(qlp("elsewhere/notes.txt"), "keep me\r\n");
}

TEST_F(WizardWriting, OnlyTheExactWordFrameboxMakesAFrame) {
    struct Case {
        const char* typed;
        const char* entry;
    };
    const Case cases[] = {
        {"framebox", "framebox"},
        {"Framebox", "option Framebox"},
        {" framebox", "option  framebox"},
        {"framebox ", "option framebox "},
        {"", "option "},
    };
    Step2& p2 = passpage1("Game");
    click(p2.Command3);
    settle();
    Step3& p3 = step3();
    std::string expected = "c:\\emu\\emu.exe\r\n\r\n\r\n";
    for (const Case& c : cases) {
        type(p3.Text1, c.typed);
        type(p3.Text2, "Cap");
        click(p3.Command5);
        expected += std::string(c.entry) + "\r\nCap\r\n";
    }
    EXPECT_EQ(qlp("Game.qlp"), expected);
}

TEST_F(WizardWriting, MakeAFrameboxIsUndoneBySaving) {
    click(passpage1("Game").Command3);
    settle();
    Step3& p3 = step3();
    type(p3.Text1, "/lost");
    click(p3.Check1);
    EXPECT_EQ(p3.Text1.Text(), "framebox");
    EXPECT_FALSE(p3.Text1.Enabled());
    click(p3.Check1);
    EXPECT_EQ(p3.Text1.Text(), "");
    EXPECT_TRUE(p3.Text1.Enabled());

    click(p3.Check1);
    type(p3.Text2, "Group");
    click(p3.Command5);
    EXPECT_EQ(p3.Check1.Value(), 0);
    EXPECT_TRUE(p3.Text1.Enabled());
    EXPECT_EQ(p3.Text1.Text(), "");
    EXPECT_EQ(p3.Text2.Text(), "");
    EXPECT_EQ(qlp("Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\nframebox\r\nGroup\r\n");
}

TEST_F(WizardWriting, TwoSavesInARowWriteAnEmptySecondPair) {
    struct Case {
        int page;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{2, "check /a", "check "}, {3, "option /a", "option "}, {4, "text /a", "text "}};
    answer = true; // each pass begins "Game" anew, as the user agrees
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Step2& p2 = passpage1("Game");
        EntryPage* page = &p2;
        if (c.page >= 3) {
            click(page->Command3);
            settle();
            page = &step3();
        }
        if (c.page == 4) {
            click(page->Command3);
            settle();
            page = &step4();
        }
        type(page->Text1, "/a");
        type(page->Text2, "A");
        click(page->Command5);
        click(page->Command5);
        EXPECT_EQ(qlp("Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\n" + std::string(c.first) + "\r\nA\r\n" +
                                       c.second + "\r\n\r\n");
        click(page->Command2);
        settle();
    }
}

TEST_F(WizardWriting, EnterInEitherBoxSaves) {
    Step2& p2 = passpage1("Game");
    type(p2.Text1, "/a");
    type(p2.Text2, "A");
    QTest::keyClick(p2.Text2.widget(), Qt::Key_Return);
    EXPECT_EQ(p2.Text1.Text(), "");
    type(p2.Text1, "/b");
    QTest::keyClick(p2.Text1.widget(), Qt::Key_Enter);
    EXPECT_EQ(qlp("Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\ncheck /a\r\nA\r\ncheck /b\r\n\r\n");
}

TEST_F(WizardWriting, NextWithoutSaveWritesNothing) {
    Step2& p2 = passpage1("Game");
    type(p2.Text1, "/typed");
    click(p2.Command3);
    settle();
    EXPECT_EQ(step3().Text1.Text(), "");
    EXPECT_EQ(qlp("Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\n");
}

TEST_F(WizardWriting, AFailedSaveKeepsThePairAndSaysSo) {
    std::filesystem::create_directory(host("cfg"));
    form1().File2.setPath("C:\\cfg");
    Step2& p2 = passpage1("Game");
    std::filesystem::remove_all(host("cfg"));
    type(p2.Text1, "/a");
    type(p2.Text2, "A");
    click(p2.Command5);
    EXPECT_TRUE(step2.loaded());
    EXPECT_EQ(p2.Text1.Text(), "/a");
    EXPECT_EQ(p2.Text2.Text(), "A");
    EXPECT_EQ(p2.Label4.Caption(), hovertexts::notsaved);

    // The next click tries again; the file went with its folder, so it is begun with its header.
    std::filesystem::create_directory(host("cfg"));
    click(p2.Command5);
    EXPECT_EQ(p2.Text1.Text(), "");
    EXPECT_EQ(qlp("cfg/Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\ncheck /a\r\nA\r\n");
}

// "&Kill .qlp File" on the file a pass is writing: the next save begins it again with its header,
// on whichever page, so it loads as a program's file. While the header can't be written the save
// says so and makes no file.
TEST_F(WizardWriting, AFileKilledDuringThePassIsBegunAgainWithItsHeader) {
    writeLines("Foo.qlp", {"c:\\old.exe", "", "", "check /old", "Old"});
    startWith("Foo.qlp");
    Form1& f = form1();
    answer = true;
    Step2& p2 = passpage1("Foo", "c:\\foo.exe");
    type(p2.Text1, "-a");
    click(p2.Command5);
    click(f.Command6);
    ASSERT_FALSE(std::filesystem::exists(host("Foo.qlp")));

    type(p2.Text1, "-b");
    type(p2.Text2, "B");
    {
        testsupport::DiskRoom full(4);
        click(p2.Command5);
    }
    EXPECT_EQ(p2.Label4.Caption(), hovertexts::notsaved);
    EXPECT_EQ(p2.Text1.Text(), "-b");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 0);
    click(p2.Command5);
    EXPECT_EQ(qlp("Foo.qlp"), "c:\\foo.exe\r\n\r\n\r\ncheck -b\r\nB\r\n");

    f.refreshlistbox();
    f.List1.setListIndex(0);
    EXPECT_EQ(f.programlocation, "c:\\foo.exe");
    ASSERT_EQ(f.entrycount, 1);
    EXPECT_EQ(f.switches[1], "-b");

    click(p2.Command3);
    settle();
    Step3& p3 = step3();
    click(f.Command6);
    type(p3.Text1, "-c");
    click(p3.Command5);
    EXPECT_EQ(qlp("Foo.qlp"), "c:\\foo.exe\r\n\r\n\r\noption -c\r\n\r\n");
}

// A save that fails on a full disk leaves the file as it was, so the retry, once there is room,
// writes a whole pair on lines of its own.
TEST_F(WizardWriting, ASaveOnAFullDiskLeavesTheFileAsItWas) {
    Step2& p2 = passpage1("Game");
    std::string expected = qlp("Game.qlp");
    const std::string sw = "/sw" + std::string(1100, 'a');
    const std::string entry = "check " + sw + "\r\n";
    // The disk fills inside the entry line, then right after its line end.
    for (std::size_t room : {std::size_t(1049), entry.size()}) {
        SCOPED_TRACE(room);
        p2.Text1.setText(sw);
        p2.Text2.setText("Cap");
        {
            testsupport::DiskRoom full(expected.size() + room);
            click(p2.Command5);
        }
        EXPECT_EQ(p2.Label4.Caption(), hovertexts::notsaved);
        EXPECT_EQ(p2.Text1.Text(), sw);
        EXPECT_EQ(qlp("Game.qlp"), expected);

        click(p2.Command5);
        expected += entry + "Cap\r\n";
        type(p2.Text1, "/after");
        click(p2.Command5);
        expected += "check /after\r\n\r\n";
        EXPECT_EQ(qlp("Game.qlp"), expected);
    }
}

// A pipe in the config folder named like the program's file is never written: page 2 opens at
// once and nothing goes into the pipe, read or not; a save there fails and says so.
TEST_F(WizardWriting, APipeInPlaceOfTheFileIsNotWritten) {
    for (bool withReader : {true, false}) {
        SCOPED_TRACE(withReader ? "a pipe with a reader" : "a pipe nobody reads");
        ASSERT_EQ(::mkfifo(host("Pipe.qlp").c_str(), 0600), 0);
        const int reader = withReader ? ::open(host("Pipe.qlp").c_str(), O_RDONLY | O_NONBLOCK) : -1;
        Step2& p2 = passpage1("Pipe");
        EXPECT_TRUE(p2.Visible());
        type(p2.Text1, "/a");
        click(p2.Command5);
        EXPECT_EQ(p2.Label4.Caption(), hovertexts::notsaved);
        if (reader >= 0) {
            char got[8];
            EXPECT_LE(::read(reader, got, sizeof got), 0);
            ::close(reader);
        }
        EXPECT_TRUE(std::filesystem::is_fifo(host("Pipe.qlp")));
        click(p2.Command2);
        settle();
        std::filesystem::remove(host("Pipe.qlp"));
    }
}

TEST_F(WizardWriting, AFailedHeaderStillOpensAndPlacesPageTwo) {
    // No file can be made under a folder that isn't there.
    click(form1().Command3);
    const double left = step1().Left(), top = step1().Top();
    Step2& p2 = passpage1("missing\\Game");
    EXPECT_TRUE(p2.Visible());
    EXPECT_EQ(p2.Left(), left);
    EXPECT_EQ(p2.Top(), top);
    EXPECT_FALSE(std::filesystem::exists(host("missing")));
}

TEST_F(WizardWriting, EntriesStayWithTheFilePageTwoBegan) {
    std::filesystem::create_directory(host("other"));
    Step2& p2 = passpage1("First");
    type(p2.Text1, "/a");
    click(p2.Command5);

    // Another config folder and another pass through page 1 while page 2 is open: page 2 only
    // comes to the front, so no header is written for the new name.
    form1().File2.setPath("C:\\other");
    EXPECT_EQ(&passpage1("Second"), &p2);
    type(p2.Text1, "/b");
    click(p2.Command5);
    click(p2.Command3);
    settle();
    Step3& p3 = step3();
    type(p3.Text1, "/c");
    click(p3.Command5);
    click(p3.Command3);
    settle();
    type(step4().Text1, "/d");
    click(step4().Command5);

    EXPECT_EQ(qlp("First.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\ncheck /a\r\n\r\ncheck /b\r\n\r\n"
                                "option /c\r\n\r\ntext /d\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(host("other/Second.qlp")));
    EXPECT_FALSE(std::filesystem::exists(host("Second.qlp")));
}

TEST_F(WizardWriting, APageReachedByANewerPassWritesToThatPassesFile) {
    click(passpage1("First").Command3);
    settle();
    Step3& p3 = step3();
    type(p3.Text1, "/a");
    click(p3.Command5);

    // Page 1 again while page 3 is open: a new page 2 begins "Second", and its "Next>>" brings
    // the open page 3 forward as the next page of this pass.
    Step2& p2 = passpage1("Second");
    type(p2.Text1, "/b");
    click(p2.Command5);
    click(p2.Command3);
    settle();
    EXPECT_EQ(&step3(), &p3);
    type(p3.Text1, "/c");
    click(p3.Command5);

    EXPECT_EQ(qlp("First.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\noption /a\r\n\r\n");
    EXPECT_EQ(qlp("Second.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\ncheck /b\r\n\r\noption /c\r\n\r\n");
}
