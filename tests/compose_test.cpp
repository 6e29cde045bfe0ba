/*
 * Checks fillincommandline, which builds Text3 from the program, the switches of ticked check
 * boxes, chosen options and filled text boxes, and the cartridge part. The expected lines show
 * each switch piece arriving with a leading blank, with a text box adding a blank and its text
 * after its switch. The pieces come in check, option, text order, each control in index order.
 * With Check2 ticked the cartridge part follows the pieces after one blank, and when it is
 * unticked the cartridge part comes right after the program. PanelTest's load builds the panel
 * from entries of switch line and caption, plus program, cartridge folder and pattern.
 */
#include "launcher/form1.h"
#include "launcher/globals.h"
#include "tests/panelfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

using testsupport::Entry;

namespace {

class Compose : public testsupport::PanelTest {
protected:
    // The worked example: a check box, a frame with two options and a text box, and a cartridge.
    Form1& loadEmulator() {
        // One file in the cartridge folder, so index 0 in File1 is GAME.ROM.
        std::filesystem::create_directories(host("EMU/ROMS"));
        testsupport::writeFile(host("EMU/ROMS/GAME.ROM"), "");
        return load(form1(),
                    {{"check -sound", "Sound"},
                     {"framebox", "Video"},
                     {"option -vga", "VGA"},
                     {"option -ega", "EGA"},
                     {"text -speed", "Speed"}},
                    "C:\\EMU\\EMU.EXE", "C:\\EMU\\ROMS", "*.ROM");
    }
};

// Ticks, chooses and fills the panel's controls by index, in the order given.
void setPanel(Form1& f, const std::vector<int>& ticks, const std::vector<int>& chosen,
              const std::vector<std::pair<int, std::string>>& texts) {
    // Options are chosen in the order given, so choosing a later option in the same frame takes
    // the choice from an earlier one.
    for (int c : ticks)
        f.Check1(c).setValue(1);
    for (int o : chosen)
        f.Option1(o).setValue(true);
    for (const auto& [t, s] : texts)
        f.Text2(t).setText(s);
}

} // namespace

TEST_F(Compose, WorkedExampleInBothOrders) {
    Form1& f = loadEmulator();
    EXPECT_EQ(f.Check2.Value(), 1);
    setPanel(f, {1}, {1}, {{1, "12"}});
    f.File1.setListIndex(0);
    f.fillincommandline();
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE -sound -vga -speed 12 C:\\EMU\\ROMS\\GAME.ROM");
    // The switches follow the entries with the framebox entry cut out, so the ones behind it move
    // up and the last slot is empty. Position 1 is -sound and 5 is empty, and Check1(1),
    // Option1(1..2) and Text2(1) read positions 1 to 4.
    const std::vector<std::string> cut{"-sound", "-vga", "-ega", "-speed", ""};
    EXPECT_EQ(std::vector<std::string>(f.switches.begin() + 1, f.switches.begin() + 6), cut);

    // Unticking Check2 puts the cartridge straight after the program, and the switch pieces follow
    // it.
    f.Check2.setValue(0); // its Click composes
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE C:\\EMU\\ROMS\\GAME.ROM -sound -vga -speed 12");
    EXPECT_EQ(std::vector<std::string>(f.switches.begin() + 1, f.switches.begin() + 6), cut);
}

TEST_F(Compose, PiecesJoinWithSingleBlanksAndNothingTrimmed) {
    // Example from the empty-switches case: P, then a blank each for the check and the option,
    // then blank, empty switch, blank and x for the text box, then the blank before the empty
    // cartridge part, giving P, four blanks and "x ".
    const struct {
        const char* what;
        std::string program, cartridges;
        std::vector<Entry> entries;
        std::vector<int> ticks, chosen;
        std::vector<std::pair<int, std::string>> texts;
        std::string line;
    } cases[] = {
        {"nothing set", "C:\\P.EXE", "", {{"check /a", "a"}}, {}, {}, {}, "C:\\P.EXE "},
        {"no cartridge picked", "C:\\P.EXE", "C:\\R", {}, {}, {}, {}, "C:\\P.EXE C:\\R\\"},
        {"no program", "", "", {{"check /a", "a"}}, {1}, {}, {}, " /a "},
        {"empty switches still bring their blanks",
         "P",
         "",
         {{"check", "c"}, {"option", "o"}, {"text", "t"}},
         {1},
         {1},
         {{1, "x"}},
         "P    x "},
        {"blanks typed count as text", "P", "", {{"text /t", "t"}}, {}, {}, {{1, "  "}}, "P /t    "},
        {"typed text kept exactly",
         "P",
         "",
         {{"text -f", "t"}},
         {},
         {},
         {{1, " a \"b\" "}},
         "P -f  a \"b\"  "},
        {"frames in a row and among the checks",
         "P",
         "",
         {{"check /a", "a"},
          {"framebox", "F"},
          {"check /b", "b"},
          {"framebox", "G"},
          {"framebox", "H"},
          {"option /x", "x"},
          {"text /t", "t"}},
         {1, 2},
         {1},
         {{1, "v"}},
         "P /a /b /x /t v "},
        {"one switch per frame, in index order",
         "P",
         "",
         {{"option /f1", "f"},
          {"option /f2", "f"},
          {"framebox", "A"},
          {"option /a1", "a"},
          {"option /a2", "a"},
          {"framebox", "B"},
          {"option /b1", "b"}},
         {},
         {2, 4, 3, 5},
         {},
         "P /f2 /a1 /b1 "},
    };
    // For the frame case: Option1(3) and Option1(4) share frame A, so choosing 3 after 4 leaves
    // /a1. /f2 stands alone before any frame, and /b1 alone in B.
    for (const auto& c : cases) {
        Form1& f = load(form1(), c.entries, c.program, c.cartridges);
        setPanel(f, c.ticks, c.chosen, c.texts);
        f.fillincommandline();
        EXPECT_EQ(f.Text3.Text(), c.line) << c.what;
    }
}

TEST_F(Compose, ACartridgeWithoutAFolderIsTheBareName) {
    testsupport::writeFile(host("GAME.ROM"), "");
    // With no cartridge folder, File1 lists the current directory and the cartridge part is the
    // bare file name, with no backslash.
    Form1& f = load(form1(), {}, "C:\\P.EXE", "", "*.ROM");
    f.File1.setListIndex(0);
    f.fillincommandline();
    EXPECT_EQ(f.Text3.Text(), "C:\\P.EXE GAME.ROM");
}

TEST_F(Compose, BeforeAnyLoadOnlyTheCartridgePartIsLeft) {
    cartridgepath.clear();
    Form1& f = form1();
    // Nothing is loaded, so program and cartridge part are both empty and only the blank between
    // them is left.
    f.Check2.setValue(0);
    EXPECT_EQ(f.Text3.Text(), " ");
}

// A file edited by hand out of the wizard's order: each control keeps its own entry's switch.
TEST_F(Compose, ControlsOutOfTheWizardsOrderKeepTheirOwnSwitches) {
    // The junk entry adds no control. Checks still come before options and options before texts,
    // each with its own entry's switch.
    Form1& f = load({{"option /o", "o"},
                     {"check /c", "c"},
                     {"junk", "makes nothing"},
                     {"text /t", "t"},
                     {"framebox", "F"},
                     {"check /d", "d"},
                     {"option /p", "p"}});
    setPanel(f, {1, 2}, {1, 2}, {{1, "v"}});
    f.fillincommandline();
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE /c /d /o /p /t v ");
}

// In the wizard's order a switch that is the word "framebox" cannot be told from a frame entry:
// it is taken out like one and the controls behind it move up a switch.
TEST_F(Compose, ASwitchNamedFrameboxGoesAsAFrameEntryDoes) {
    // After the cut, Check1(1) reads /b, Check1(2) reads /t and Text2(1) reads an empty switch.
    // That yields /b, /t, then blank, empty switch, blank and v.
    Form1& f = load({{"check framebox", "f"}, {"check /b", "b"}, {"text /t", "t"}});
    setPanel(f, {1, 2}, {}, {{1, "v"}});
    f.fillincommandline();
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE /b /t  v ");
}

TEST_F(Compose, FiveHundredEntriesStayWithinTheirPositions) {
    std::vector<Entry> entries(200, Entry{"check /c", "c"});
    entries.push_back({"framebox", "F"});
    entries.insert(entries.end(), 199, Entry{"option /o", "o"});
    entries.insert(entries.end(), 100, Entry{"text /t", "t"});
    Form1& f = load(entries);
    // At load the switches stand at entry positions with the frame at 201, and the compose cuts it
    // out in place. /hundred at 100 lies before the frame and stays, while /last moves from 500 to
    // 499, where Text2(100) reads it. Option1(199) reads 200 + 199 = 399.
    f.switches[100] = "/hundred";
    f.switches[500] = "/last";
    setPanel(f, {100, 200}, {199}, {{100, "v"}});
    f.fillincommandline();
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE /hundred /c /o /last v ");
    EXPECT_EQ(f.switches[499], "/last");
    EXPECT_EQ(f.switches[500], "");
}

TEST_F(Compose, RealClicksAndTypingRecompose) {
    Form1& f = loadEmulator();
    f.Show();
    f.fillincommandline();
    QWidget* window = f.client();
    auto* sound = window->findChild<QCheckBox*>("Check1_1");
    auto* ega = window->findChild<QRadioButton*>("Option1_2");
    auto* speed = window->findChild<QLineEdit*>("Text2_1");
    auto* order = window->findChild<QCheckBox*>("Check2");
    ASSERT_TRUE(sound && ega && speed && order);
    // On the indicator: the middle of a wide button may lie past its caption, where a click misses.
    auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };

    // Each real click and each keystroke recomposes the line, with no explicit call to
    // fillincommandline.
    click(sound);
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE -sound C:\\EMU\\ROMS\\");
    click(ega);
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE -sound -ega C:\\EMU\\ROMS\\");
    QTest::keyClicks(speed, "9x");
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE -sound -ega -speed 9x C:\\EMU\\ROMS\\");
    QTest::keyClick(speed, Qt::Key_Backspace);
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE -sound -ega -speed 9 C:\\EMU\\ROMS\\");
    // Unticking Check2 by mouse moves the cartridge folder ahead of the switches.
    click(order);
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE C:\\EMU\\ROMS\\ -sound -ega -speed 9");
    click(sound);
    EXPECT_EQ(f.Text3.Text(), "C:\\EMU\\EMU.EXE C:\\EMU\\ROMS\\ -ega -speed 9");
}

TEST_F(Compose, ALongCommandLineShowsFromItsStart) {
    Form1& f = load(form1(), {{"check -a-switch-long-enough-to-push-the-program-out-of-view", "Long"}},
                    "C:\\EMULATORS\\A FOLDER WITH A NAME LONG ENOUGH TO RUN PAST THE BOX\\EMULATOR.EXE",
                    "C:\\ROMS\\");
    f.Show();
    f.Check1(1).setValue(1);
    // Both boxes hold text wider than they are, and the cursor at 0 keeps the start in view.
    for (platform::TextBox* box : {&f.Text3, &f.Text1}) {
        auto* edit = static_cast<QLineEdit*>(box->widget());
        ASSERT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width()) << box->Name();
        EXPECT_EQ(edit->cursorPosition(), 0) << box->Name();
    }
}
