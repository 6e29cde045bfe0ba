/*
 * Tests that loading a panel file into the main window builds its check boxes, option buttons,
 * frames, labels and text boxes, and places each kind in its own column in twips. Every test loads
 * entries through the fixture's load, which writes p.qlp and calls loadconfig; controls are read
 * only after that call. The expected values stack in fixed steps under each kind's template, and
 * frames grow as their options reach the bottom. CentringForm1 and the fitted helper predict the
 * window height after a fit rule, and the tests that show the window check real pixels and the
 * window system's geometry limits.
 */
#include "launcher/form1.h"
#include "platform/screen.h"
#include "tests/panelfixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

using namespace platform;
using testsupport::Entry;

namespace {

class Panel : public testsupport::PanelTest {};

// The main window with a resize handling that re-centres it and yields to nothing, so the fit
// rules can be held to the Top that each of them must read.
class CentringForm1 : public Form1 {
public:
    void Resize() override { centre(); }
};

// Top of a window of the given height centred on the screen, in the units Screen::Height returns.
// For example, a screen height of 9000 and a height of 5115 give 1942.5.
double centredTop(double height) { return (Screen::Height() - height) / 2; }
// Expected window height after a fit rule: a quarter of the Top the window had when centred at
// heightBefore, plus the bottom of the control that reached the inner height, plus 200. With a Top
// of 1942.5 and a bottom of 4755, this gives 485.625 + 4755 + 200 = 5440.625.
double fitted(double heightBefore, double bottom) { return centredTop(heightBefore) / 4 + bottom + 200; }

// All four values must match exactly, and what labels any failure, so one call shows which control
// was misplaced.
void expectPlace(const Control& c, double left, double top, double width, double height,
                 const std::string& what) {
    EXPECT_DOUBLE_EQ(c.Left(), left) << what;
    EXPECT_DOUBLE_EQ(c.Top(), top) << what;
    EXPECT_DOUBLE_EQ(c.Width(), width) << what;
    EXPECT_DOUBLE_EQ(c.Height(), height) << what;
}

std::vector<Entry> repeat(const std::string& line, int n) {
    // n identical entries, each with caption "x"; n = 0 gives an empty list.
    return std::vector<Entry>(std::size_t(n), Entry{line, "x"});
}

// The left list is taken by value and extended, so entry lists can be written as sums without
// changing either operand.
std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// n frames, each holding one option button: every frame is taller than the one above it, so a
// few hundred reach far beyond any pixel geometry.
std::vector<Entry> framePairs(int n) {
    std::vector<Entry> entries;
    // Each pair is a framebox entry followed by one option, so every new frame stacks under the
    // previous one and its single option stays inside it.
    const std::vector<Entry> pair{{"framebox", "F"}, {"option /o", "o"}};
    for (int i = 0; i < n; ++i)
        entries = entries + pair;
    return entries;
}

} // namespace

TEST_F(Panel, ColumnsStackUnderTheirTemplates) {
    Form1& f = load({{"check -a", "Alpha"},
                     {"check -b", "Beta"},
                     {"option -1", "One"},
                     {"option -2", "Two"},
                     {"framebox", "Machine"},
                     {"option -3", "Three"},
                     {"text -c", "Config"},
                     {"text -d", ""}});
    // The frame is counted apart from the options; the option that follows it still counts as the
    // third option.
    EXPECT_EQ(f.checkcount, 2);
    EXPECT_EQ(f.optioncount, 3);
    EXPECT_EQ(f.framecount, 1);
    EXPECT_EQ(f.textcount, 2);

    // Check boxes stack from 3225 in steps of 255 (3225, 3480), in their own column at the left.
    expectPlace(f.Check1(1), 60, 3225, 1635, 255, "Check1(1)");
    expectPlace(f.Check1(2), 60, 3480, 1635, 255, "Check1(2)");
    // Free options stack from 3285 in steps of 285, in the middle column.
    expectPlace(f.Option1(1), 1770, 3285, 1485, 285, "Option1(1)");
    expectPlace(f.Option1(2), 1770, 3570, 1485, 285, "Option1(2)");
    // The frame stacks under the last free option, whose place Frame1(0) carries.
    expectPlace(f.Frame1(0), 1740, 3570, 1545, 285, "Frame1(0)");
    // The frame starts where Frame1(0) ends (3570 + 285 = 3855) and is 3855 / 10 + 570 = 955.5
    // high, because its one option reached its bottom.
    expectPlace(f.Frame1(1), 1740, 3855, 1545, 3855 / 10.0 + 570, "Frame1(1)");
    // An option inside a frame is placed relative to that frame: the first one sits at 30, 285.
    expectPlace(f.Option1(3), 30, 285, 1485, 285, "Option1(3)");
    // Each text box gets a label 225 above it, at 3330 against the box's 3300; each label and box
    // pair is 510 below the one before (3285 and 3510, then 3795 and 4020).
    expectPlace(f.Label1(1), 3330, 3285, 1335, 225, "Label1(1)");
    expectPlace(f.Text2(1), 3300, 3510, 1365, 285, "Text2(1)");
    expectPlace(f.Label1(2), 3330, 3795, 1335, 225, "Label1(2)");
    expectPlace(f.Text2(2), 3300, 4020, 1365, 285, "Text2(2)");

    EXPECT_EQ(f.Check1(1).Caption(), "Alpha");
    EXPECT_EQ(f.Option1(3).Caption(), "Three");
    EXPECT_EQ(f.Frame1(1).Caption(), "Machine");
    EXPECT_EQ(f.Label1(1).Caption(), "Config:");
    // An empty caption still gets its colon.
    EXPECT_EQ(f.Label1(2).Caption(), ":");
    for (const Control* c : std::vector<const Control*>{&f.Check1(1), &f.Option1(1), &f.Option1(3),
                                                        &f.Frame1(1), &f.Label1(2), &f.Text2(2)})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_FALSE(f.Frame1(0).Visible());
    EXPECT_EQ(f.Check1(1).Value(), 0);
    EXPECT_FALSE(f.Option1(1).Value());
    EXPECT_EQ(f.Text2(1).Text(), "");

    // The free options are one group, each frame's options another.
    EXPECT_EQ(&f.Option1(1).container(), static_cast<Container*>(&f));
    EXPECT_EQ(&f.Option1(3).container(), static_cast<Container*>(&f.Frame1(1)));
    // The option template Option1(0) moves into the newest frame, at that frame's first slot (30,
    // 0).
    EXPECT_EQ(&f.Option1(0).container(), static_cast<Container*>(&f.Frame1(1)));
    EXPECT_DOUBLE_EQ(f.Option1(0).Left(), 30);
    EXPECT_DOUBLE_EQ(f.Option1(0).Top(), 0);
    // Options 1 and 2 share the form as their group, so setting option 2 clears option 1. Option 3
    // is in the frame's group, so it stays set.
    f.Option1(1).setValue(true);
    f.Option1(3).setValue(true);
    f.Option1(2).setValue(true);
    EXPECT_FALSE(f.Option1(1).Value());
    EXPECT_TRUE(f.Option1(2).Value());
    EXPECT_TRUE(f.Option1(3).Value());
}

TEST_F(Panel, AFrameGrowsWhenItsNewestOptionReachesItsBottom) {
    // Frame1(0) is 375 high until a free option sets it, so the first frame starts at 3255.
    const struct {
        int options;
        double height;
    } cases[] = {{0, 375}, {1, 895.5}, {2, 895.5}, {3, 1465.5}, {4, 1465.5}, {5, 2035.5}};
    // The same form is reloaded for each case; each load removes the controls of the one before.
    Form1& f = form1();
    for (const auto& c : cases) {
        load(f, std::vector<Entry>{{"framebox", "F"}} + repeat("option /o", c.options));
        // The frame's top stays the same for every number of options. Only its height and its
        // options' tops change.
        EXPECT_DOUBLE_EQ(f.Frame1(1).Top(), 3255) << c.options;
        EXPECT_DOUBLE_EQ(f.Frame1(1).Height(), c.height) << c.options;
        for (int o = 1; o <= c.options; ++o)
            EXPECT_DOUBLE_EQ(f.Option1(o).Top(), 285.0 * o) << c.options;
    }
}

TEST_F(Panel, FrameboxesInARowStackAndOnlyTheLastGetsTheOptions) {
    const struct {
        std::vector<Entry> before;
        double firstTop, copiedHeight;
    } cases[] = {
        {{}, 3255, 375},
        {{{"option /f", "free"}}, 3570, 285},
    };
    for (const auto& c : cases) {
        // Each case starts from an unloaded form, so whatever the previous case left in Frame1(0)
        // does not carry over.
        form1.unload();
        Form1& f =
            load(c.before + std::vector<Entry>{{"framebox", "A"}, {"framebox", "B"}, {"option /x", "x"}});
        const std::string what = "first frame at " + std::to_string(c.firstTop);
        expectPlace(f.Frame1(1), 1740, c.firstTop, 1545, c.copiedHeight, what);
        // The empty first frame keeps its copied height, so the second frame starts right under
        // it. For example, 3255 + 375 = 3630, and the second frame is then 3630 / 10 + 570 = 933
        // high.
        const double secondTop = c.firstTop + c.copiedHeight;
        expectPlace(f.Frame1(2), 1740, secondTop, 1545, secondTop / 10 + 570, what);
        const int last = f.optioncount;
        EXPECT_EQ(&f.Option1(last).container(), static_cast<Container*>(&f.Frame1(2))) << what;
        EXPECT_DOUBLE_EQ(f.Option1(last).Top(), 285) << what;
    }
}

TEST_F(Panel, EntryLinesAreCutToTheirSwitches) {
    const struct {
        const char* line;
        const char* switchAfter;
        int checks, options, texts, frames;
    } cases[] = {
        {"option textmode", "textmode", 0, 1, 0, 0},
        {"text checkout", "checkout", 0, 0, 1, 0},
        {"text", "", 0, 0, 1, 0},
        {"check", "", 1, 0, 0, 0},
        {"option", "", 0, 1, 0, 0},
        {"checkbox", "ox", 1, 0, 0, 0},
        {"check  /a", " /a", 1, 0, 0, 0},
        {"option /a,\"b c\"", "/a,\"b c\"", 0, 1, 0, 0},
        {"framebox", "framebox", 0, 0, 0, 1},
        {"Option /x", "Option /x", 0, 0, 0, 0},
        {" check /x", " check /x", 0, 0, 0, 0},
        {"framebox ", "framebox ", 0, 0, 0, 0},
        {"Framebox", "Framebox", 0, 0, 0, 0},
        {"", "", 0, 0, 0, 0},
    };
    Form1& f = form1();
    for (const auto& c : cases) {
        load(f, {{c.line, "cap"}});
        // switches[1] holds the switch of the first entry.
        EXPECT_EQ(f.switches[1], c.switchAfter) << '"' << c.line << '"';
        EXPECT_EQ(f.checkcount, c.checks) << '"' << c.line << '"';
        EXPECT_EQ(f.optioncount, c.options) << '"' << c.line << '"';
        EXPECT_EQ(f.textcount, c.texts) << '"' << c.line << '"';
        EXPECT_EQ(f.framecount, c.frames) << '"' << c.line << '"';
    }
}

TEST_F(Panel, KindsOutOfOrderKeepTheirColumnsAndTheNewestFrame) {
    Form1& f = load({{"framebox", "F"},
                     {"option /a", "a"},
                     {"check /c", "c"},
                     {"junk", "no control"},
                     {"text /t", "t"},
                     {"option /b", "b"},
                     {"check /d", "d"}});
    EXPECT_EQ(f.checkcount, 2);
    EXPECT_EQ(f.optioncount, 2);
    EXPECT_EQ(f.textcount, 1);
    EXPECT_EQ(f.framecount, 1);
    // Check boxes and labels start at the top of their columns however the kinds are mixed. Both
    // options go into the frame because it is the newest one.
    expectPlace(f.Check1(1), 60, 3225, 1635, 255, "Check1(1)");
    expectPlace(f.Check1(2), 60, 3480, 1635, 255, "Check1(2)");
    expectPlace(f.Label1(1), 3330, 3285, 1335, 225, "Label1(1)");
    for (int o = 1; o <= 2; ++o) {
        EXPECT_EQ(&f.Option1(o).container(), static_cast<Container*>(&f.Frame1(1))) << o;
        EXPECT_DOUBLE_EQ(f.Option1(o).Top(), 285.0 * o) << o;
    }
    // The unknown fourth entry makes no control but keeps its whole line as its switch.
    EXPECT_EQ(f.switches[4], "junk");
}

TEST_F(Panel, ASecondLoadRemovesEveryEarlierControl) {
    Form1& f = load({{"check /c1", "c1"},
                     {"check /c2", "c2"},
                     {"framebox", "A"},
                     {"option /a", "a"},
                     {"framebox", "B"},
                     {"option /b", "b"},
                     {"text /t", "t"}});
    // These values are set on controls the next load removes, so the checks below show that new
    // controls start clear rather than inheriting them.
    f.Check1(2).setValue(1);
    f.Option1(2).setValue(true);
    f.Text2(1).setText("typed");

    load(f, {{"check /n", "n"}, {"option /m", "m"}});
    EXPECT_EQ(f.checkcount, 1);
    EXPECT_EQ(f.optioncount, 1);
    EXPECT_EQ(f.framecount, 0);
    EXPECT_EQ(f.textcount, 0);
    EXPECT_FALSE(f.Check1.exists(2));
    EXPECT_FALSE(f.Option1.exists(2));
    EXPECT_FALSE(f.Frame1.exists(1));
    EXPECT_FALSE(f.Text2.exists(1));
    EXPECT_FALSE(f.Label1.exists(1));
    // The widgets themselves are gone as well, not just the array entries; they are found by their
    // Name_index object names.
    for (const char* gone : {"Check1_2", "Option1_2", "Frame1_1", "Frame1_2", "Text2_1", "Label1_1"})
        EXPECT_EQ(f.client()->findChild<QWidget*>(gone), nullptr) << gone;

    EXPECT_EQ(&f.Option1(0).container(), static_cast<Container*>(&f));
    // Back on the form, the option template returns to its home place at 1770, 3000.
    EXPECT_DOUBLE_EQ(f.Option1(0).Left(), 1770);
    EXPECT_DOUBLE_EQ(f.Option1(0).Top(), 3000);
    expectPlace(f.Check1(1), 60, 3225, 1635, 255, "new Check1(1)");
    expectPlace(f.Option1(1), 1770, 3285, 1485, 285, "new Option1(1)");
    EXPECT_EQ(&f.Option1(1).container(), static_cast<Container*>(&f));
    EXPECT_EQ(f.Check1(1).Value(), 0);
    EXPECT_FALSE(f.Option1(1).Value());
    // The reset gives Frame1(0) its place back but keeps its height.
    EXPECT_DOUBLE_EQ(f.Frame1(0).Left(), 1740);
}

TEST_F(Panel, FiveHundredEntriesMakeFiveHundredControls) {
    Form1& f =
        load(repeat("check /c", 100) + repeat("option /o", 150) + std::vector<Entry>{{"framebox", "F"}} +
             repeat("option /p", 149) + repeat("text /t", 100));
    EXPECT_EQ(f.entrycount, 500);
    EXPECT_EQ(f.checkcount, 100);
    EXPECT_EQ(f.optioncount, 299);
    EXPECT_EQ(f.framecount, 1);
    EXPECT_EQ(f.textcount, 100);
    // Check k sits at 2970 + 255k, so the first is at 3225 and the hundredth at 28470.
    EXPECT_DOUBLE_EQ(f.Check1(100).Top(), 2970 + 100 * 255.0);
    EXPECT_DOUBLE_EQ(f.Option1(150).Top(), 3000 + 150 * 285.0);
    // The frame starts 285 below the last of the 150 free options. Its 149 options are placed
    // relative to it, so the last one is at 149 × 285.
    EXPECT_DOUBLE_EQ(f.Frame1(1).Top(), 3000 + 151 * 285.0);
    EXPECT_DOUBLE_EQ(f.Option1(299).Top(), 149 * 285.0);
    EXPECT_GT(f.Frame1(1).Height(), f.Option1(299).Top() + f.Option1(299).Height());
    // Text box k sits at 3510 + 510(k − 1).
    EXPECT_DOUBLE_EQ(f.Text2(100).Top(), 3510 + 99 * 510.0);
    // The 299 loaded options plus the template Option1(0) make 300 radio buttons.
    EXPECT_EQ(f.client()->findChildren<QRadioButton*>().size(), 300); // with the template
}

TEST_F(Panel, HeightFitsTheLastControlThatReachesTheInnerHeight) {
    const double start = 5115;                              // inner height 4710
    // Six checks end at 2970 + 7 × 255 = 4755, which is past the inner height of 4710.
    const double fitChecks = fitted(start, 2970 + 7 * 255); // six check boxes
    const struct {
        const char* what;
        std::vector<Entry> entries;
        double height;
    } cases[] = {
        {"no entries", {}, start},
        {"five checks end above it", repeat("check /c", 5), start},
        {"six checks pass it", repeat("check /c", 6), fitChecks},
        {"five free options end on it", repeat("option /o", 5), fitted(start, 3000 + 6 * 285)},
        {"a frame of three options passes it", std::vector<Entry>{{"framebox", "F"}} + repeat("option /o", 3),
         fitted(start, 3255 + 1465.5)},
        // The text rule reads the Top that the check rule's re-centring left.
        {"checks then texts both pass it", repeat("check /c", 6) + repeat("text /t", 5),
         fitted(fitChecks, 3510 + 4 * 510 + 285)},
    };
    for (const auto& c : cases) {
        // A fresh form for each case, so every case starts at the designed height of 5115.
        CentringForm1 f;
        load(f, c.entries);
        EXPECT_DOUBLE_EQ(f.Height(), c.height) << c.what;
    }
}

TEST_F(Panel, TimerRefitsTheNewestFrameAndTheWindow) {
    CentringForm1 f;
    f.Timer1.fire();
    EXPECT_DOUBLE_EQ(f.Height(), 5115) << "before any load";

    // Without frames the timer measures the last free option through Frame1(0).
    load(f, repeat("option /o", 2));
    // The second free option ends at 3570 + 285 = 3855. The timer refits from the lowered height
    // of 3000.
    f.setHeight(3000);
    f.Timer1.fire();
    EXPECT_DOUBLE_EQ(f.Height(), fitted(3000, 3570 + 285));

    // The newest option of the newest frame grows it back.
    load(f, {{"framebox", "F"}, {"option /a", "a"}});
    const double top = f.Frame1(1).Top();
    f.Frame1(1).setHeight(500);
    f.Timer1.fire();
    // The timer restores 3855 / 10 + 570 = 955.5, whatever height the frame was set to.
    EXPECT_DOUBLE_EQ(f.Frame1(1).Height(), top / 10 + 570);

    // A newest frame that holds no option is left as it is.
    const std::vector<Entry> emptyLast[] = {
        {{"framebox", "A"}, {"option /a", "a"}, {"framebox", "B"}},
        {{"framebox", "A"}},
    };
    for (const auto& entries : emptyLast) {
        load(f, entries);
        // The newest frame is the one at index framecount.
        Frame& newest = f.Frame1(f.framecount);
        newest.setHeight(100);
        f.Timer1.fire();
        EXPECT_DOUBLE_EQ(newest.Height(), 100) << entries.size() << " entries";
    }
}

TEST_F(Panel, ALabelsAccessKeyIsMarkedAsOnEveryCaptionAndLeadsToItsBox) {
    Form1& f = load({{"text -r ", "&Rate"}, {"text -d ", "R&&D"}, {"text -p ", "Plain"}});
    // The window is shown and made active before the key click, because an Alt shortcut only
    // reaches widgets of the active window.
    f.Show();
    QApplication::setActiveWindow(f.client());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.client()));
    EXPECT_EQ(f.Label1(1).Caption(), "&Rate:");
    // The caption keeps its & marker, but the shown text drops it; a doubled && shows as one &.
    EXPECT_EQ(f.Label1(1).shownLines(), std::vector<std::string>{"Rate:"});
    EXPECT_EQ(f.Label1(2).shownLines(), std::vector<std::string>{"R&D:"});
    EXPECT_EQ(f.Label1(3).shownLines(), std::vector<std::string>{"Plain:"});

    f.Text2(3).SetFocus();
    // Alt+R, pressed from the third box, moves the focus to the first box, the one whose label
    // marks R.
    QTest::keyClick(f.Text2(3).widget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(f.Text2(1).widget()->hasFocus());
}

TEST_F(Panel, AFrameDrawsItsCaptionInItsTopLine) {
    Form1& f = load({{"framebox", "&Video"}, {"option /vga", "VGA"}});
    f.Show();
    QWidget* frame = f.Frame1(1).widget();
    const QImage drawn = frame->grab().toImage();
    const QRgb line = frame->palette().color(QPalette::Dark).rgb();
    const QFontMetrics fm = frame->fontMetrics();
    // The line is expected halfway down the caption's font height.
    const int y = fm.height() / 2;
    // The top line runs through the caption's middle, broken where the caption stands.
    EXPECT_EQ(drawn.pixel(2, y), line);
    EXPECT_EQ(drawn.pixel(frame->width() - 3, y), line);
    const int captionEnd = 8 + fm.horizontalAdvance("Video");
    bool lineUnderCaption = true;
    // At least one pixel along the caption's width must differ from the line colour, so the
    // caption breaks the line there.
    for (int x = 9; x < captionEnd; ++x)
        if (drawn.pixel(x, y) != line) lineUnderCaption = false;
    EXPECT_FALSE(lineUnderCaption);
    // Nothing of the line above the caption.
    for (int x = 0; x < frame->width(); ++x)
        ASSERT_NE(drawn.pixel(x, 0), line) << x;
}

// Each frame of a frame-and-option pair is about a tenth taller than the one above, so 250 pairs
// reach twips far beyond any pixel geometry: the twips stay as computed, the window stays mapped
// and every widget's pixel geometry stays within what the window system holds.
TEST_F(Panel, FramesBeyondThePixelRangeKeepTheWindowShown) {
    Form1& f = form1();
    f.Show();
    load(f, framePairs(250));
    doEvents();
    // Each frame starts exactly where the frame above it ends, so each new top is the old top plus
    // the old top / 10 + 570.
    ASSERT_EQ(f.framecount, 250);
    for (int k = 2; k <= f.framecount; ++k)
        ASSERT_DOUBLE_EQ(f.Frame1(k).Top(), f.Frame1(k - 1).Top() + f.Frame1(k - 1).Height()) << k;
    const Frame& last = f.Frame1(250);
    // The twips stay as computed even past 1e12.
    EXPECT_GT(last.Top(), 1e12);
    EXPECT_DOUBLE_EQ(last.Height(), last.Top() / 10 + 570);
    EXPECT_GT(f.Height(), last.Top());

    QWidget* window = f.client();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->testAttribute(Qt::WA_OutsideWSRange));
    EXPECT_GE(window->height(), 1);
    const auto within = [](const QRect& r) {
        // Both the window and every child widget are checked against the same limit.
        const int limit = 32767; // the window system's 16-bit places and sizes
        return r.x() >= -limit && r.x() <= limit && r.y() >= -limit && r.y() <= limit && r.width() >= 0 &&
               r.width() <= limit && r.height() >= 0 && r.height() <= limit;
    };
    EXPECT_TRUE(within(window->geometry())) << window->y() << " " << window->height();
    for (const QWidget* w : window->findChildren<QWidget*>())
        EXPECT_TRUE(within(w->geometry())) << w->objectName().toStdString() << " at " << w->y();
}

// The window's pixel height stops at what the window system holds; centred by the height it was
// asked for, its bottom edge would lie above the screen and nothing of it could be reached.
TEST_F(Panel, AWindowBeyondThePixelRangeKeepsPartOfItselfOnScreen) {
    Form1& f = form1();
    f.Show();
    load(f, framePairs(250));
    doEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect window = f.client()->geometry();
    // The window must still overlap the screen. The next two checks show it is clamped taller than
    // the screen and kept straddling it, not pushed off.
    EXPECT_TRUE(window.intersects(screen)) << window.y() << " " << window.height();
    EXPECT_LT(window.top(), screen.top());       // taller than the screen: its top lies above it
    EXPECT_GT(window.bottom(), screen.bottom()); // and its bottom below
    // In twips, the window's Top is still negative, because it is centred by its huge requested
    // height.
    EXPECT_LT(f.Top(), 0);
}
