/*
 * Tests loading a launcher config into the main window. Each test writes .qlp files onto the
 * fixture's drive, sets Form1's configfile and calls loadconfig. It then checks the caption, the
 * controls, globals such as cartridgepath, and the mouse pointer. Every load goes to the one
 * shared form1(), so loads chain, and a value a file leaves out is expected to keep the earlier
 * load's value. One test hooks Resize to run code inside the load's yield and counts paints with
 * an application-wide event filter.
 */
#include "launcher/form1.h"
#include "launcher/globals.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "tests/support.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>

using namespace platform;

class Loader : public testsupport::DriveTest {
protected:
    // Sets configfile first because loadconfig reads the file named there. Returns the shared
    // window so a test can chain a second load on it.
    Form1& load(const std::string& configfile) {
        Form1& f = form1();
        f.configfile = configfile;
        f.loadconfig();
        return f;
    }
};

// Per the cases, the first letter and any letter after a space or hyphen is raised and the rest is
// left as is, so "MY GAME" stays. A backslash doesn't start a word: "pac man" gives "pac Man"
// after "C:\games\". A name without the .qlp ending gives an empty title.
TEST(LoaderTitle, MakesTheTitleFromTheFileName) {
    struct Case {
        const char* file;
        const char* title;
    } cases[] = {
        {"my game.qlp", "My Game"},
        {"super-mario bros.qlp", "Super-Mario Bros"},
        {"a-.qlp", "A-"},
        {"MY GAME.qlp", "MY GAME"},
        {"c:\\games\\pac man.qlp", "C:\\games\\pac Man"},
        {".qlp", ""},
        {"abc", ""},
        {"\xC3\xA9t\xC3\xA9 x.qlp", "\xC3\xA9t\xC3\xA9 X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maketitle(c.file), c.title) << c.file;
}

// The lines are program location, cartridge folder, file pattern, then switch and caption pairs.
// The folder gains a trailing backslash in cartridgepath but not in File1.Path. GAME.ROM is
// counted under "*.rom", so the test expects the match to ignore case.
TEST_F(Loader, LoadsHeaderIntoTheWindow) {
    writeLines("emu.qlp", {"C:\\EMU\\EMU.EXE", "C:\\EMU\\ROMS", "*.rom", "check -sound", "Sound"});
    std::filesystem::create_directories(host("EMU/ROMS"));
    testsupport::writeFile(host("EMU/ROMS/GAME.ROM"), "");
    Form1& f = load("emu.qlp");
    EXPECT_EQ(f.Caption(), "Orvalin - Emu");
    EXPECT_EQ(f.Text1.Text(), "C:\\EMU\\EMU.EXE");
    EXPECT_EQ(cartridgepath, "C:\\EMU\\ROMS\\");
    EXPECT_EQ(f.File1.Path(), "C:\\EMU\\ROMS");
    EXPECT_EQ(f.File1.Pattern(), "*.rom");
    EXPECT_EQ(f.File1.ListCount(), 1);
    EXPECT_EQ(f.switches[1].empty(), false);
    EXPECT_FALSE(f.Command7.Visible());
    EXPECT_TRUE(f.Command1.Enabled() && f.Command5.Enabled() && f.Command6.Enabled());
    EXPECT_EQ(Screen::MousePointer(), Screen::Default);
}

// A folder line of "variable" shows Command7, empties cartridgepath and points File1 at the drive
// root.
TEST_F(Loader, VariableCartridgeFolderAndPatternCarryOver) {
    writeLines("v.qlp", {"c:\\v.exe", "variable", "*.dsk"});
    writeLines("plain.qlp", {"c:\\p.exe", "", ""});
    Form1& f = load("v.qlp");
    EXPECT_TRUE(f.Command7.Visible());
    EXPECT_EQ(cartridgepath, "");
    EXPECT_EQ(f.File1.Path(), "C:\\");
    load("plain.qlp");
    EXPECT_FALSE(f.Command7.Visible());
    EXPECT_EQ(f.File1.Pattern(), "*.dsk"); // an empty pattern keeps the one in force
}

// With the hourglass already up, loadconfig is expected to return untouched. The caption and Text1
// keep their fresh values, and the pointer stays the hourglass.
TEST_F(Loader, AnotherLoadWhileTheHourglassShowsChangesNothing) {
    writeLines("a.qlp", {"c:\\a.exe", "", ""});
    Form1& f = form1();
    f.configfile = "a.qlp";
    Screen::setMousePointer(Screen::Hourglass);
    f.loadconfig();
    EXPECT_EQ(f.Caption(), "Orvalin");
    EXPECT_EQ(f.Text1.Text(), "");
    EXPECT_EQ(Screen::MousePointer(), Screen::Hourglass);
}

// Whatever the file holds, the load ends with the window standing for the new name and no
// hourglass; what the file doesn't give keeps the previous load's values.
TEST_F(Loader, SurvivesBadFiles) {
    std::string big(10 * 1024 * 1024, 'x');
    // 5000 switch pairs, while the case table expects 500 entries, so entries past that count are
    // not loaded.
    std::string many = "c:\\m.exe\r\n\r\n\r\n";
    for (int i = 0; i < 5000; ++i)
        many += "check /" + std::to_string(i) + "\r\nC\r\n";
    // The length is passed explicitly because the literal holds NUL bytes, which would end a plain
    // C-string copy early.
    testsupport::writeFile(host("binary.qlp"),
                           std::string("c:\\b\0in.exe\r\n\0\0\xff\xfe\r\n\r\ncheck \0\r\n", 27));
    testsupport::writeFile(host("huge.qlp"), big);
    testsupport::writeFile(host("many.qlp"), many);
    testsupport::writeFile(host("short.qlp"), "c:\\short.exe\r\n");
    testsupport::writeFile(host("unreadable.qlp"), "c:\\u.exe\r\n\r\n\r\n");
    ::chmod(host("unreadable.qlp").c_str(), 0);
    // A folder with a .qlp name, so the open finds something that is not a file.
    std::filesystem::create_directories(host("folder.qlp"));
    writeLines("good.qlp", {"c:\\good.exe", "c:\\", "*.zip"});

    struct Case {
        const char* file;
        const char* caption;
        int entries;
        std::string location;
    } cases[] = {
        {"missing.qlp", "Orvalin - Missing", 0, "c:\\good.exe"},
        {"folder.qlp", "Orvalin - Folder", 0, "c:\\good.exe"},
        {"short.qlp", "Orvalin - Short", 0, "c:\\short.exe"},
        {"binary.qlp", "Orvalin - Binary", 1, std::string("c:\\b\0in.exe", 11)},
        {"huge.qlp", "Orvalin - Huge", 0, big.substr(0, 64 * 1024)}, // a line is cut at 64 KiB
        {"many.qlp", "Orvalin - Many", 500, "c:\\m.exe"},
    };
    // Each case first loads good.qlp so that what carries over is measured from one known state.
    // That is why the missing and folder cases keep "c:\good.exe".
    for (const auto& c : cases) {
        Form1& f = load("good.qlp");
        load(c.file);
        EXPECT_EQ(f.Caption(), c.caption);
        EXPECT_EQ(f.entrycount, c.entries) << c.file;
        EXPECT_EQ(f.programlocation, c.location) << c.file;
        EXPECT_TRUE(f.Command1.Enabled());
        EXPECT_EQ(Screen::MousePointer(), Screen::Default) << c.file;
    }
    if (::geteuid() != 0) { // root reads every file
        Form1& f = load("unreadable.qlp");
        EXPECT_EQ(f.programlocation, "c:\\short.exe");
    }
}

namespace {
// Counts the paints of a window and of every widget in it, those made later included, by name.
class PaintCounter : public QObject {
public:
    // The filter goes on qApp rather than the window, so widgets created after the counter are
    // counted too. The destructor removes it.
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    std::map<std::string, int> paints;

protected:
    // Returns false so every event still reaches its widget. Only paints of the window or its
    // descendants are counted, keyed by objectName, so unnamed widgets share one key.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            (o == window_ || window_->isAncestorOf(static_cast<QWidget*>(o))))
            ++paints[o->objectName().toStdString()];
        return false;
    }

private:
    QWidget* window_;
};

// The main window with a hook into its resize handling, which runs inside the load's height fit.
class HookedForm1 : public Form1 {
public:
    std::function<void()> onResize;
    // The hook runs before the base handler, so a throw from it skips Form1::Resize for that call.
    void Resize() override {
        if (onResize) onResize();
        Form1::Resize();
    }
};
} // namespace

// The resize handling yields while the height is fitted; the window must not paint its half-built
// panel there, whatever happens before or inside the yield, and must paint it once, when the load
// is done.
TEST_F(Loader, TheWindowPaintsOnceTheLoadIsDone) {
    // 20 groups of check, text and option switches, so checkcount should reach 20, then a frame
    // holding two options.
    std::vector<std::string> lines{"c:\\p.exe", "", ""};
    for (int i = 0; i < 20; ++i)
        lines.insert(lines.end(), {"check /c", "Check", "text /t", "Text", "option /o", "Option"});
    lines.insert(lines.end(), {"framebox", "Frame", "option /f", "Framed", "option /g", "Framed"});
    writeLines("p.qlp", lines);
    const auto nothing = [](HookedForm1&, int) {};
    const struct {
        const char* what;
        std::function<void(HookedForm1&, int)> beforeYield, withinYield;
    } cases[] = {
        {"a plain load", nothing, nothing},
        {"a resize that fails once",
         [](HookedForm1&, int resize) {
             if (resize == 1) throw Failure("resize fails");
         },
         nothing},
        {"a load started within the yield", nothing, [](HookedForm1& f, int) { f.loadconfig(); }},
    };
    for (const auto& c : cases) {
        HookedForm1 f;
        f.Show();
        f.configfile = "p.qlp";
        // Loads that were painted before leave the window's pending paints as a user's next
        // load finds them; the paint after the very first load takes another path.
        for (int before = 0; before < 2; ++before) {
            f.loadconfig();
            doEvents();
        }
        // observed counts queued calls that ran, which proves the load reached the event loop.
        // paintable records whether the panel had updates enabled at any of them.
        int resizes = 0, observed = 0;
        bool paintable = false;
        f.onResize = [&] {
            const int resize = ++resizes;
            // A queued call runs only when events are pumped, that is, inside the load's yield. It
            // captures resize by value because the counter moves on.
            QMetaObject::invokeMethod(
                qApp,
                [&, resize] {
                    c.withinYield(f, resize);
                    ++observed;
                    paintable = paintable || f.client()->updatesEnabled();
                },
                Qt::QueuedConnection);
            // Runs after the queueing, so in the failing case the queued call is still pending
            // when the throw leaves Resize.
            c.beforeYield(f, resize);
        };
        // Made after the earlier loads were painted, so only this load's paints are counted.
        PaintCounter counter(f.client());
        f.loadconfig();
        f.onResize = nullptr;
        EXPECT_GT(observed, 0) << c.what;
        EXPECT_FALSE(paintable) << c.what;
        EXPECT_TRUE(counter.paints.empty()) << c.what;
        EXPECT_EQ(f.checkcount, 20) << c.what;
        EXPECT_TRUE(f.client()->updatesEnabled()) << c.what;
        // Lets the pending paint happen. Each listed control must then paint exactly once.
        doEvents();
        for (const char* control : {"Form1", "Check1_1", "Label1_1", "Text2_1", "Check1_20", "Command1"})
            EXPECT_EQ(counter.paints[control], 1) << c.what << ": " << control;
        EXPECT_EQ(Screen::MousePointer(), Screen::Default) << c.what;
    }
}
