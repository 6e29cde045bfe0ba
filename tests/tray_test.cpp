#include "launcher/form1.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/notifyicon.h"
#include "platform/screen.h"
#include "tests/support.h"
#include "tray/form4.h"
#include "tray/globals.h"

#include <QApplication>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

using namespace platform;
using testsupport::startWith;
using testsupport::writeFile;

namespace {
// Thrown by a test's own end handler so that ending the process unwinds back into the test.
struct Ended {};

// Takes every byte of szTip, the NUL and whatever follows it included, so a test also checks the
// padding after the text.
std::string tipBytes(const NOTIFYICONDATA& d) { return std::string(d.szTip, sizeof d.szTip); }

// Reads the captions of the program's own Menu items in order, without opening any popup.
std::vector<std::string> captions(const Menu& menu) {
    std::vector<std::string> out;
    for (const Menu* item : menu.items())
        out.push_back(item->Caption());
    return out;
}

// What a popup menu showed while it was open.
struct Popup {
    bool opened = false;
    std::vector<std::string> items;
    std::vector<std::string> programs; // the "Select &Program" submenu
};

// Gives the text of each action on a shown QMenu, with a separator written as "-". This lets a
// popup be compared with an expected list.
std::vector<std::string> texts(const QMenu& menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu.actions())
        out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

// Queued before the step that opens a popup menu (whose loop would block): reads the popup,
// then clicks the items named by path (each an item's name, a submenu first) or closes it.
void onPopup(Popup& seen, std::vector<QString> path = {}) {
    // The lambda copies path but takes seen by reference, so seen must outlive the timer. A zero
    // timeout runs it on the next pass of whichever event loop comes first, and that is the
    // popup's own loop when one opens.
    QTimer::singleShot(0, [&seen, path] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup is open, so seen.opened stays false; tests use this to check that a message
        // opened nothing.
        if (!menu) return;
        seen.opened = true;
        seen.items = texts(*menu);
        // Found by object name, so programs stays empty when the menu has no such submenu.
        if (const auto* sub = menu->findChild<QMenu*>("qlpselect")) seen.programs = texts(*sub);
        if (path.empty()) {
            menu->close();
            return;
        }
        for (const QString& name : path) {
            QAction* chosen = nullptr;
            // Matches an action by its own name or by the name of the submenu it opens; when
            // several match, the last one wins.
            for (QAction* a : menu->actions())
                if (a->objectName() == name || (a->menu() && a->menu()->objectName() == name)) chosen = a;
            EXPECT_NE(chosen, nullptr) << name.toStdString();
            if (!chosen) break;
            if (chosen->menu()) {
                // A submenu opens on a timer under the mouse; the arrow key opens it at once.
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Right);
                menu = chosen->menu();
            } else {
                // A click at the centre of the item's rectangle triggers it as a user would. The
                // program's Click handler runs inside the popup's loop.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            }
        }
        // A path that went wrong must not leave the test waiting in the popup's loop.
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
    });
}

// processEvents alone leaves DeferredDelete events waiting, so they are sent explicitly. Forms
// that unloaded through a deferred delete are gone before the test looks.
void flush() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the visible window named NotifyIconStandIn, which takes the icon's clicks when no
// notification area exists; null when none shows.
QWidget* standIn() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "NotifyIconStandIn" && w->isVisible()) return w;
    return nullptr;
}

QSystemTrayIcon* areaIcon() {
    for (QSystemTrayIcon* t : qApp->findChildren<QSystemTrayIcon*>())
        if (t->isVisible()) return t;
    return nullptr;
}

// The tooltip on the screen now and the text a person reads in it; empty when none shows.
std::string shownTip() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* label = qobject_cast<QLabel*>(w);
        if (!label || !label->inherits("QTipLabel") || !label->isVisible()) continue;
        // An AutoText label is guessed to be rich by Qt's own test, so the same rule decides here
        // whether tags get rendered and entities resolved. The result matches what a person reads.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QTextDocument shown;
        if (rich)
            shown.setHtml(label->text());
        else
            shown.setPlainText(label->text());
        // Only the first visible tip label counts; the text comes back as plain characters.
        return shown.toPlainText().toStdString();
    }
    return {};
}

// What the toolkit's own icon in a notification area is: a window of the application that
// reports a click as the button goes down; the release comes to it later.
class ToolkitIconWindow : public QWidget {
public:
    explicit ToolkitIconWindow(QSystemTrayIcon* tray) : tray_(tray) {}

protected:
    // Emits activated as soon as the button goes down, Context for the right button and Trigger
    // for any other. Tests use this to check that the program itself waits for the release.
    void mousePressEvent(QMouseEvent* e) override {
        emit tray_->activated(e->button() == Qt::RightButton ? QSystemTrayIcon::Context
                                                             : QSystemTrayIcon::Trigger);
    }

private:
    QSystemTrayIcon* tray_;
};
} // namespace

// Each test gets an executable shell script at emu/emu on drive C:, so C:\emu\emu names a program
// that can start.
class Tray : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        writeFile(host("emu/emu"), "#!/bin/sh\n");
        ::chmod(host("emu/emu").c_str(), 0755);
    }

    // Sets the index of every list entry whose text equals name, so with duplicates the last one
    // stays selected. An unknown name selects nothing and still returns the main window.
    Form1& pick(const std::string& name) {
        Form1& f = form1();
        for (int i = 0; i < f.List1.ListCount(); ++i)
            if (f.List1.List(i) == name) f.List1.setListIndex(i);
        return f;
    }
    // Only for a shrink that makes a tray form: peek returns the form without creating one, and
    // the result is dereferenced unchecked.
    Form4& shrink() {
        form1().Command8.press();
        return *form4.peek();
    }
    // The mouse message as the shell sends it to the icon's window.
    void iconMessage(std::int32_t mouseMessage) {
        // Sends the record's callback message to its window, with the icon's uID as wParam and the
        // mouse message as lParam. This replays a click on the icon using the record the shrink
        // stored.
        sendMessage(trayicon.hWnd, trayicon.uCallbackMessage, trayicon.uID, mouseMessage);
    }
    // Returns just the NIM_ codes sent to the recording shell, in order, which is what most tests
    // compare.
    std::vector<std::uint32_t> messages() const {
        std::vector<std::uint32_t> out;
        for (const auto& [message, record] : notifyicons->calls)
            out.push_back(message);
        return out;
    }
};

TEST_F(Tray, ShrinkFillsTheRecordAndAddsTheIcon) {
    writeLines("emu.qlp", {"C:\\emu\\emu", "", "", "check -x", "X"});
    Form1& f = pick("emu");
    f.Show();
    f.Command8.press();
    ASSERT_NE(form4.peek(), nullptr);
    const Form4& t = *form4.peek();
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(t.Visible());
    EXPECT_EQ(f.configfile, "emu.qlp"); // the main window keeps what it held

    // Exactly one add with no modify after it, so the record went out complete in one call.
    ASSERT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD}));
    const NOTIFYICONDATA& added = notifyicons->calls[0].second;
    // 88 is the size of the classic ANSI record, whose tip buffer is 64 bytes.
    EXPECT_EQ(added.cbSize, 88u);
    EXPECT_EQ(added.hWnd, t.hWnd());
    EXPECT_EQ(formByHandle(added.hWnd), &t);
    EXPECT_NE(added.hIcon, 0u);
    EXPECT_EQ(added.hIcon, t.hIcon());
    // The icon handle doubles as the icon's id, so the later delete names it by the same value.
    EXPECT_EQ(added.uID, added.hIcon);
    // 7 is NIF_MESSAGE, NIF_ICON and NIF_TIP together (1, 2 and 4).
    EXPECT_EQ(added.uFlags, 7u);
    // 512 is WM_MOUSEMOVE, the message the shell is asked to post mouse events under.
    EXPECT_EQ(added.uCallbackMessage, 512u);
    EXPECT_EQ(iconByHandle(added.hIcon).pixelWidth(), 32);
    // The record that was sent and the global one must match byte for byte, padding included.
    EXPECT_EQ(std::memcmp(&added, &trayicon, sizeof added), 0);

    EXPECT_EQ(t.Text1.Text(), f.Text3.Text());
    EXPECT_TRUE(t.Text1.Locked());
    EXPECT_EQ(t.launchpath.Caption(), "&Launch (" + f.Text3.Text() + ")");
    // The tip holds the main window's command line, the same text as Text1 and the Launch caption.
    EXPECT_EQ(tipText(added), f.Text3.Text());
    EXPECT_EQ(t.Caption(), "Orvalin Wex");
}

TEST_F(Tray, TheTipHoldsAtMost63AnsiCharactersAndTheNul) {
    const std::string seventy = "0123456789ABCDEFGHIJabcdefghij0123456789ABCDEFGHIJabcdefghij0123456789";
    // The tip buffer is 64 bytes, and past the NUL the rest is expected to be blanks. For example,
    // the first case gives one NUL followed by 63 blanks.
    const std::string blanks(64, ' ');
    struct Case {
        std::string line, tip, caption;
    } cases[] = {
        {"", std::string(1, '\0') + blanks.substr(1), "&Launch (No Command)"},
        {seventy.substr(0, 63), seventy.substr(0, 63) + '\0', "&Launch (" + seventy.substr(0, 63) + ")"},
        {seventy, seventy.substr(0, 63) + '\0', "&Launch (" + seventy + ")"},
        {"caf\xC3\xA9 -x", std::string("caf\xE9 -x") + '\0' + blanks.substr(8), "&Launch (caf\xC3\xA9 -x)"},
        // The euro sign has a byte of its own in the code page; omega has none.
        {"\xE2\x82\xAC \xCE\xA9", std::string("\x80 ?") + '\0' + blanks.substr(4),
         "&Launch (\xE2\x82\xAC \xCE\xA9)"},
    };
    // Each case sets the command line, shrinks, checks, then goes back, so the next shrink starts
    // from the main window again.
    for (const auto& c : cases) {
        form1().Text3.setText(c.line);
        Form4& t = shrink();
        EXPECT_EQ(tipBytes(trayicon), c.tip) << c.line;
        EXPECT_EQ(tipBytes(notifyicons->calls.back().second), c.tip) << c.line;
        EXPECT_EQ(t.launchpath.Caption(), c.caption) << c.line;
        EXPECT_EQ(t.Text1.Text(), c.line);
        // Going back removes the icon and unloads the tray form; flush then deletes the form
        // before the next case makes a new one.
        t.backtoorvalin.Click();
        flush();
    }
}

TEST_F(Tray, TheSubmenuHoldsTheProgramListOrItsPlaceholder) {
    std::filesystem::create_directories(host("empty"));
    // Written in unsorted order. The expected list puts "Tom & Jerry" after "beta" although 'T'
    // sorts before 'b' in ASCII, so the program orders the names without regard to case.
    for (const char* name : {"beta.qlp", "Tom & Jerry.qlp", "alpha.qlp"})
        writeLines(std::string("three/") + name, {"x", "", ""});
    struct Case {
        const char* folder;
        std::vector<std::string> programs;
    } cases[] = {
        {"C:\\empty", {"[qlp Files]"}},
        // An "&" stays in the caption, where it marks the access key as in every caption.
        {"C:\\three", {"alpha", "beta", "Tom & Jerry"}},
    };
    for (const auto& c : cases) {
        // The submenu is filled from the current folder's .qlp files, so changing folder changes
        // the list.
        fs::chDir(c.folder);
        Form4& t = shrink();
        EXPECT_EQ(captions(t.qlpselect), c.programs) << c.folder;
        // The menu array holds one element per caption, the placeholder counted when the folder is
        // empty.
        EXPECT_EQ(t.qlpselected.count(), int(c.programs.size())) << c.folder;
        EXPECT_EQ(t.qlpselected(0).Caption(), c.programs[0]) << c.folder;

        Popup seen;
        onPopup(seen);
        iconMessage(WM_RBUTTONUP);
        ASSERT_TRUE(seen.opened) << c.folder;
        // "No Command" shows because these cases never set a command line in the main window.
        EXPECT_EQ(seen.items, (std::vector<std::string>{"&Launch (No Command)", "-", "Select &Program",
                                                        "&Orvalin...", "&Help...", "-", "&Close Orvalin"}));
        EXPECT_EQ(seen.programs, c.programs) << c.folder;
        // Both forms are unloaded so the next case builds them afresh in its own folder.
        form4.unload();
        form1.unload();
        flush();
    }
}

TEST_F(Tray, OnlyAReleasedButtonOpensTheMenu) {
    shrink();
    // 512 to 518 are the classic mouse messages from WM_MOUSEMOVE to WM_RBUTTONDBLCLK. Only 514
    // (left button up) and 517 (right button up) may open the menu.
    for (std::int32_t message = 512; message <= 518; ++message) {
        Popup seen;
        onPopup(seen);
        // Sent as the shell would send it, under WM_MOUSEMOVE; true means a window with that
        // handle took it.
        EXPECT_TRUE(sendMessage(trayicon.hWnd, WM_MOUSEMOVE, trayicon.uID, message));
        QCoreApplication::processEvents(); // the queued look runs here when no popup opened
        EXPECT_EQ(seen.opened, message == 514 || message == 517) << message;
    }
    EXPECT_FALSE(sendMessage(trayicon.hWnd + 4, WM_MOUSEMOVE, 0, 514)); // no window has that handle
}

TEST_F(Tray, AMouseMessageReachesTheFormInTwips) {
    struct Probe : Form {
        Probe() : Form("Probe", Design{}) {}
        void MouseMove(int b, int s, double px, double py) override { button = b, shift = s, x = px, y = py; }
        int button = -1, shift = -1;
        double x = -1, y = -1;
    } probe;
    // wParam 1|4 holds the left button and the shift key, which arrive as button 1 and shift 1.
    // lParam packs x 514 in the low word and y 7 in the high word, and each is multiplied by twips
    // per pixel.
    EXPECT_TRUE(sendMessage(probe.hWnd(), WM_MOUSEMOVE, 1 | 4, (7 << 16) | 514));
    EXPECT_EQ(probe.x, 514 * Screen::TwipsPerPixelX());
    EXPECT_EQ(probe.y, 7 * Screen::TwipsPerPixelY());
    EXPECT_EQ(probe.button, 1);
    EXPECT_EQ(probe.shift, 1);
    EXPECT_FALSE(sendMessage(probe.hWnd(), WM_MOUSEMOVE + 1, 0, 514)); // only the mouse move is taken
}

TEST_F(Tray, ShrinkingAgainShowsTheNewProgramWithoutDuplicates) {
    writeLines("emu.qlp", {"C:\\emu\\emu", "", "", "check -x", "X"});
    writeLines("other.qlp", {"C:\\other.exe", "", ""});
    pick("emu");
    shrink();
    // Copied so the later delete can be checked against the very record that was added.
    const NOTIFYICONDATA first = trayicon;

    Popup seen;
    // Choosing backtoorvalin from the popup must both delete the icon and bring the main window
    // back.
    onPopup(seen, {"backtoorvalin"});
    iconMessage(WM_LBUTTONUP);
    flush();
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(form4.peek(), nullptr);
    EXPECT_TRUE(form1().Visible());
    ASSERT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(std::memcmp(&notifyicons->calls[1].second, &first, sizeof first), 0); // the icon that was added

    Form1& f = pick("other");
    Form4& t = shrink();
    // A new add follows the delete, with no modify of an old icon.
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD, NIM_DELETE, NIM_ADD}));
    EXPECT_EQ(t.launchpath.Caption(), "&Launch (" + f.Text3.Text() + ")");
    EXPECT_EQ(tipText(trayicon), f.Text3.Text());
    EXPECT_NE(tipText(trayicon), tipText(first));
    // The submenu is built anew from the folder, which now holds two .qlp files, and neither
    // appears twice.
    EXPECT_EQ(captions(t.qlpselect), (std::vector<std::string>{"emu", "other"}));
}

TEST_F(Tray, LaunchingTwiceStartsTwiceAndChangesNothingElse) {
    writeLines("emu.qlp", {"C:\\emu\\emu", "", "", "check -x", "X"});
    Form1& f = pick("emu");
    f.Check1(1).setValue(1);
    Form4& t = shrink();
    const std::string caption = t.launchpath.Caption();
    const std::vector<std::string> programs = captions(t.qlpselect);
    const NOTIFYICONDATA record = trayicon;

    Popup seen;
    onPopup(seen, {"launchpath"});
    // The first launch comes through the popup.
    iconMessage(WM_LBUTTONUP);
    // The second launch calls Click directly. Both must start the program, and neither may leave
    // tray mode or touch the icon.
    t.launchpath.Click();
    flush();

    ASSERT_EQ(spawned.size(), 2u);
    for (const auto& l : spawned) {
        EXPECT_EQ(l.program, host("emu/emu"));
        EXPECT_EQ(l.args, (std::vector<std::string>{"-x"}));
        // The folder is the current one, here the root of drive C:.
        EXPECT_EQ(l.folder, root);
        EXPECT_EQ(l.windowStyle, process::NormalFocus);
    }
    ASSERT_EQ(form4.peek(), &t);
    EXPECT_EQ(t.launchpath.Caption(), caption);
    EXPECT_EQ(captions(t.qlpselect), programs);
    EXPECT_EQ(std::memcmp(&trayicon, &record, sizeof record), 0);
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD}));
    EXPECT_FALSE(f.Visible());
}

TEST_F(Tray, ALeadingBlankIsKept) {
    Form1& f = form1();
    // The leading blank stays in every text shown, yet the program still resolves to C:\emu\emu
    // with -x as its argument.
    f.Text3.setText(" C:\\emu\\emu -x");
    Form4& t = shrink();
    t.launchpath.Click();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, host("emu/emu"));
    EXPECT_EQ(spawned[0].args, (std::vector<std::string>{"-x"}));
    EXPECT_EQ(t.Text1.Text(), " C:\\emu\\emu -x");
    EXPECT_EQ(f.Text3.Text(), " C:\\emu\\emu -x");
    EXPECT_EQ(t.launchpath.Caption(), "&Launch ( C:\\emu\\emu -x)");
}

TEST_F(Tray, LaunchRunsInTheCurrentFolderThenMakesTheConfigFolderCurrent) {
    std::filesystem::create_directories(host("cfg"));
    // The tray form is made while C:\cfg is current.
    fs::chDir("C:\\cfg");
    form1().Text3.setText("C:\\emu\\emu");
    Form4& t = shrink();
    // The folder changes after the shrink. The launch must use the folder current at the click and
    // then make C:\cfg current again.
    fs::chDir("C:\\emu");
    t.launchpath.Click();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].folder, host("emu"));
    EXPECT_EQ(fs::curDir(), "C:\\cfg");
}

TEST_F(Tray, ALaunchThatCannotStartIsToldOnceTheConfigFolderIsCurrent) {
    std::filesystem::create_directories(host("cfg"));
    fs::chDir("C:\\cfg");
    form1().Text3.setText("C:\\emu\\gone.exe -x");
    Form4& t = shrink();
    fs::chDir("C:\\emu");
    std::vector<std::string> shownIn;
    // The presenter records the folder current when the message shows, which must already be
    // C:\cfg again.
    const auto presenter =
        testsupport::messagePresenter([&](const std::string& text, const std::string& title) {
            // Named in full because the fixture's messages() function hides the inherited field.
            DriveTest::messages.push_back(text);
            EXPECT_EQ(title, "Orvalin");
            shownIn.push_back(fs::curDir());
        });
    t.launchpath.Click();
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(DriveTest::messages,
              std::vector<std::string>{"The program could not be started:\nC:\\emu\\gone.exe\n\n"
                                       "No program of that name was found."});
    EXPECT_EQ(shownIn, std::vector<std::string>{"C:\\cfg"});
    EXPECT_EQ(fs::curDir(), "C:\\cfg");
    ASSERT_EQ(form4.peek(), &t);
    // A failed start leaves tray mode, the caption and the icon as they were.
    EXPECT_EQ(t.launchpath.Caption(), "&Launch (C:\\emu\\gone.exe -x)");
    EXPECT_FALSE(form1().Visible());
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD}));
}

TEST_F(Tray, TheFirstProgramItemBringsTheMainWindowBackWithThatProgram) {
    writeLines("alpha.qlp", {"C:\\emu\\emu", "", "", "check -a", "A"});
    writeLines("beta.qlp", {"C:\\other.exe", "", ""});
    shrink();
    Popup seen;
    // Opens the submenu, then clicks its first element; each element's object name is the array's
    // name followed by its index.
    onPopup(seen, {"qlpselect", "qlpselected_0"});
    iconMessage(WM_RBUTTONUP);
    flush();

    ASSERT_TRUE(seen.opened);
    Form1& f = form1();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.List1.ListIndex(), 0);
    EXPECT_EQ(f.configfile, "alpha.qlp");
    EXPECT_EQ(f.Caption(), "Orvalin - Alpha");
    // rfind from position 0 is a prefix test: the rebuilt command line begins with the program's
    // path.
    EXPECT_EQ(f.Text3.Text().rfind("C:\\emu\\emu", 0), 0u); // composed anew
    EXPECT_EQ(form4.peek(), nullptr);
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD, NIM_DELETE}));
    EXPECT_TRUE(spawned.empty());
}

TEST_F(Tray, ThePlaceholderOfAnEmptyListOnlyGoesBack) {
    // With no .qlp files the only element is the placeholder. Clicking it returns to the main
    // window and loads no configuration.
    Form4& t = shrink();
    t.qlpselected(0).Click();
    flush();
    Form1& f = form1();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.configfile, "");
    EXPECT_EQ(f.Caption(), "Orvalin");
    EXPECT_EQ(form4.peek(), nullptr);
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD, NIM_DELETE}));
}

TEST_F(Tray, HelpTwiceStaysInTrayMode) {
    writeFile(host("bin/WinHelp"), "#!/bin/sh\n");
    ::chmod(host("bin/WinHelp").c_str(), 0755);
    // The help program is found through PATH, so a stub folder is put first on it for as long as
    // the guard lives.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const auto path = testsupport::environment("PATH", host("bin") + ":" + oldPath);
    Form4& t = shrink();
    // Clicked twice: the second click must spawn again without leaving tray mode.
    t.help.Click();
    t.help.Click();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1].program, host("bin/WinHelp"));
    EXPECT_EQ(spawned[1].args, (std::vector<std::string>{"Orvalin.hlp"}));
    EXPECT_EQ(spawned[1].windowStyle, process::MaximizedFocus);
    EXPECT_EQ(form4.peek(), &t);
    EXPECT_FALSE(form1().Visible());
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD}));
}

TEST_F(Tray, CloseRemovesTheIconBeforeTheProcessEnds) {
    Form4& t = shrink();
    std::vector<std::uint32_t> atEnd;
    // Runs where the process would end. It records what the shell has received so far, then throws
    // to get back to the test.
    const auto end = testsupport::endHandler([&] {
        atEnd = messages();
        throw Ended{};
    });
    EXPECT_THROW(t.closer.Click(), Ended);
    EXPECT_EQ(atEnd, (std::vector<std::uint32_t>{NIM_ADD, NIM_DELETE}));
    // The delete names the same icon that was added.
    EXPECT_EQ(notifyicons->calls[1].second.uID, notifyicons->calls[0].second.uID);
}

TEST_F(Tray, WexStartsInTrayModeWithNoCommand) {
    writeLines("emu.qlp", {"C:\\emu\\emu", "", ""});
    // -wex starts straight in tray mode; what follows it on the command line is not loaded as a
    // configuration.
    startWith("-wex anything");
    Form1& f = form1();
    ASSERT_NE(form4.peek(), nullptr);
    Form4& t = *form4.peek();
    EXPECT_TRUE(f.HiddenByCode());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.configfile, "");
    EXPECT_EQ(t.launchpath.Caption(), "&Launch (No Command)");
    // An empty command line leaves the tip starting with its NUL.
    EXPECT_EQ(trayicon.szTip[0], '\0');
    EXPECT_EQ(captions(t.qlpselect), (std::vector<std::string>{"emu"}));
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD}));

    // Nothing to start: the item starts nothing, says nothing, and tray mode goes on.
    t.launchpath.Click();
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(DriveTest::messages.empty());
    EXPECT_EQ(form4.peek(), &t);
    EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD}));
}

TEST_F(Tray, WithoutANotificationAreaAStandInWindowTakesTheClicks) {
    const auto shell = testsupport::notifyIconShell(desktopNotifyIconShell([] { return false; }));
    writeLines("emu.qlp", {"C:\\emu\\emu", "", ""});
    pick("emu");
    shrink();
    EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, trayicon)); // the icon is there already

    QWidget* window = standIn();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Orvalin Wex");
    EXPECT_EQ(window->toolTip().toStdString(), form1().Text3.Text());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowType(), Qt::Window); // not a tool window: it has a taskbar entry

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Popup seen;
        // Clicked first, then the timer is queued, so the timer runs in the loop of the popup the
        // click opened.
        QTest::mouseClick(window, button);
        onPopup(seen); // queued after the messages the click posted
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen.opened) << button;
        EXPECT_EQ(seen.items.front(), "&Launch (" + form1().Text3.Text() + ")");
    }

    window->close(); // closing it would strand the user
    EXPECT_TRUE(window->isVisible());

    Popup seen;
    QTest::mouseClick(window, Qt::LeftButton);
    onPopup(seen, {"backtoorvalin"});
    QCoreApplication::processEvents();
    flush();
    EXPECT_EQ(standIn(), nullptr);
    EXPECT_TRUE(form1().Visible());
    EXPECT_EQ(form4.peek(), nullptr);
    EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, trayicon)); // gone already
}

TEST_F(Tray, TheIconFollowsTheNotificationAreaAsItGoesAndComes) {
    bool area = true;
    const auto shell = desktopNotifyIconShell([&area] { return area; });
    const auto desktop = testsupport::notifyIconShell(shell);
    writeLines("emu.qlp", {"C:\\emu\\emu", "", ""});
    pick("emu");
    shrink();
    const QString tip = QString::fromStdString(form1().Text3.Text());
    ASSERT_NE(areaIcon(), nullptr);
    EXPECT_EQ(standIn(), nullptr);

    // Still there: nothing moves.
    QSystemTrayIcon* first = areaIcon();
    // A watch that finds the area unchanged must keep the same icon object.
    shell->watch();
    flush();
    EXPECT_EQ(areaIcon(), first);

    area = false;
    shell->watch();
    flush();
    EXPECT_EQ(areaIcon(), nullptr);
    QWidget* window = standIn();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Orvalin Wex");
    EXPECT_EQ(window->toolTip(), tip);
    Popup seen;
    QTest::mouseClick(window, Qt::RightButton);
    onPopup(seen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.items.front(), "&Launch (" + tip.toStdString() + ")");

    area = true;
    shell->watch();
    flush();
    EXPECT_EQ(standIn(), nullptr);
    QSystemTrayIcon* back = areaIcon();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->toolTip(), tip);
    Popup again;
    // Emitting activated plays a click on the icon in the area.
    emit back->activated(QSystemTrayIcon::Trigger);
    onPopup(again, {"backtoorvalin"});
    QCoreApplication::processEvents();
    flush();
    EXPECT_TRUE(again.opened);

    // Tray mode ended with the icon wherever it was; the shell had it and nothing is left.
    EXPECT_EQ(form4.peek(), nullptr);
    EXPECT_EQ(areaIcon(), nullptr);
    EXPECT_EQ(standIn(), nullptr);
    // After tray mode ends, the shell no longer holds the icon, so deleting it again reports
    // failure.
    EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, trayicon));
    area = false;
    shell->watch();
    flush();
    EXPECT_EQ(standIn(), nullptr);
}

TEST_F(Tray, APressOnTheToolkitsIconOpensNoMenuUntilTheButtonComesUp) {
    const auto shell = testsupport::notifyIconShell(desktopNotifyIconShell([] { return true; }));
    shrink();
    ASSERT_NE(areaIcon(), nullptr);
    ToolkitIconWindow icon(areaIcon());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Popup seen;
        // A press alone emits activated, but nothing may open until the release.
        QTest::mousePress(&icon, button);
        onPopup(seen);
        QCoreApplication::processEvents();
        EXPECT_FALSE(seen.opened) << button;

        QTest::mouseRelease(&icon, button);
        onPopup(seen);
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen.opened) << button;
    }
}

TEST(NotifyIcons, ADesktopClickReachesTheWindowAsAWindowsShellSendsIt) {
    struct Probe : Form {
        Probe() : Form("Probe", Design{}) {}
        // Dividing x in twips by twips per pixel gives back the raw message number the shell
        // posted.
        void MouseMove(int, int, double x, double) override { heard.push_back(x / Screen::TwipsPerPixelX()); }
        std::vector<double> heard;
    } probe;
    // A minimal record with a callback message and a tip but no icon. It points at the probe, so
    // each posted mouse message can be heard as a MouseMove x value.
    NOTIFYICONDATA record{};
    record.cbSize = sizeof record;
    record.hWnd = probe.hWnd();
    record.uID = 1;
    record.uFlags = NIF_MESSAGE | NIF_TIP;
    record.uCallbackMessage = WM_MOUSEMOVE;
    const auto shell = testsupport::notifyIconShell(desktopNotifyIconShell([] { return true; }));
    ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, record));
    QSystemTrayIcon* tray = areaIcon();
    ASSERT_NE(tray, nullptr);

    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        std::vector<double> messages;
    } cases[] = {
        {QSystemTrayIcon::Trigger, {513, 514}},
        {QSystemTrayIcon::Context, {516, 517}},
        {QSystemTrayIcon::DoubleClick, {515}},
        {QSystemTrayIcon::MiddleClick, {}},
    };
    for (const auto& c : cases) {
        probe.heard.clear();
        emit tray->activated(c.reason);
        EXPECT_TRUE(probe.heard.empty()) << c.reason; // posted, as the shell posts them
        QCoreApplication::processEvents();
        EXPECT_EQ(probe.heard, c.messages) << c.reason;
    }

    // The toolkit's own icon reports a click as the button goes down: the up message waits for
    // the release, and a press on another window in between forgets it.
    ToolkitIconWindow icon(tray);
    QWidget other;
    struct Press {
        Qt::MouseButton button;
        std::vector<double> atPress, atRelease;
    } presses[] = {
        {Qt::LeftButton, {513}, {513, 514}},
        {Qt::RightButton, {516}, {516, 517}},
    };
    for (const auto& p : presses) {
        probe.heard.clear();
        QTest::mousePress(&icon, p.button);
        QCoreApplication::processEvents();
        EXPECT_EQ(probe.heard, p.atPress) << p.button;
        // A release over another window leaves the pending up message waiting.
        QTest::mouseRelease(&other, p.button); // not the icon's release
        QCoreApplication::processEvents();
        EXPECT_EQ(probe.heard, p.atPress) << p.button;
        QTest::mouseRelease(&icon, p.button);
        QCoreApplication::processEvents();
        EXPECT_EQ(probe.heard, p.atRelease) << p.button;
        // The up message is sent at most once for each press.
        QTest::mouseRelease(&icon, p.button); // a second release sends nothing more
        QCoreApplication::processEvents();
        EXPECT_EQ(probe.heard, p.atRelease) << p.button;
    }
    // Both presses and releases are queued before any event runs.
    probe.heard.clear();
    QTest::mousePress(&icon, Qt::LeftButton);
    QTest::mousePress(&other, Qt::LeftButton);
    QTest::mouseRelease(&other, Qt::LeftButton);
    QTest::mouseRelease(&icon, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The press on another window between the icon's press and release drops the pending up, so
    // only 513 is heard.
    EXPECT_EQ(probe.heard, (std::vector<double>{513}));

    // Deleting the record hides the toolkit icon again.
    EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, record));
    EXPECT_FALSE(tray->isVisible());
}

TEST(Menus, LoadedElementsFollowTheEarlierOnes) {
    Menu top("top", "Top");
    Menu first(top, "first", "First");
    MenuArray array(top, "array", "[none]");
    Menu last(top, "last", "Last");
    // Element 0 is disabled before loading, so loaded elements copy its state as well as its
    // caption.
    array(0).setEnabled(false);
    // Loaded out of order, 3 before 1, yet the elements stand by index between the item before the
    // array and the item after it.
    array.Load(3);
    array.Load(1);
    std::vector<std::string> names;
    for (const Menu* item : top.items())
        names.push_back(item->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"first", "array_0", "array_1", "array_3", "last"}));
    EXPECT_EQ(array(1).Caption(), "[none]");
    EXPECT_FALSE(array(1).Enabled());
    // Loading an index already present fails, and so does unloading element 0.
    EXPECT_THROW(array.Load(0), Failure);
    EXPECT_THROW(array.Load(1), Failure);
    EXPECT_THROW(array.Unload(0), Failure);
    array.Unload(3);
    EXPECT_EQ(top.items().size(), 4u);
    // An unloaded element can no longer be reached by its index.
    EXPECT_THROW(array(3), Failure);

    int clicked = -1;
    // One Click handler serves the whole array and receives the index of the element clicked.
    array.Click = [&](int i) { clicked = i; };
    array(1).Click();
    EXPECT_EQ(clicked, 1);
}

TEST(Menus, AFormThatUnloadsFromItsPopupStaysUntilThePopupReturns) {
    bool destroyed = false, destroyedInPopup = true;
    struct Probe : Form {
        explicit Probe(bool& gone)
            : Form("Probe", Design{}), gone_(gone), menu("menu", "Menu"), item(menu, "item", "&Go") {
            // The item unloads its own form while the popup that fired it is still running.
            item.Click = [this] { Unload(); };
        }
        ~Probe() override { gone_ = true; }
        bool& gone_;
        Menu menu;
        Menu item;
    };
    auto* probe = new Probe(destroyed);
    Popup seen;
    // As in the program: the popup opens from an event handler inside the event loop.
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        onPopup(seen, {"item"});
        PopupMenu(probe->menu);
        // Sampled as soon as PopupMenu returns, before flush runs the deferred deletion.
        destroyedInPopup = destroyed;
        loop.quit();
    });
    // Runs the timer inside a real event loop, which quits once the popup has returned.
    loop.exec();
    flush();
    EXPECT_TRUE(seen.opened);
    EXPECT_FALSE(destroyedInPopup);
    EXPECT_TRUE(destroyed);
}

TEST_F(Tray, AMenuItemThatThrowsLeavesTheMenuOpeningAgain) {
    Form4& t = shrink();
    struct Thrown {};
    // Replaces the help item's handler so that choosing it throws out of the popup.
    t.help.Click = [] { throw Thrown{}; };
    Popup first;
    onPopup(first, {"help"});
    // The exception leaves through the icon message that opened the popup.
    EXPECT_THROW(iconMessage(WM_LBUTTONUP), Thrown);
    EXPECT_TRUE(first.opened);

    Popup again;
    onPopup(again);
    // A menu that threw must not block the next one from opening.
    iconMessage(WM_RBUTTONUP);
    EXPECT_TRUE(again.opened);
}

TEST_F(Tray, WhereTheIconCanGoNowhereTheMainWindowComesBack) {
    writeLines("emu.qlp", {"C:\\emu\\emu", "", ""});
    for (const bool wex : {false, true}) {
        notifyicons->calls.clear();
        // The shell refuses every add, as one that can put the icon nowhere.
        notifyicons->takes = false;
        if (wex) {
            // startWith runs start-up with -wex; form1() then fetches the main window it made.
            startWith("-wex");
            form1();
        } else {
            pick("emu").Show();
            // The button is pressed directly so its return is awaited without shrink's peek.
            form1().Command8.press();
        }
        Form1& f = form1();
        EXPECT_TRUE(f.Visible()) << wex;
        EXPECT_FALSE(f.HiddenByCode()) << wex; // what lets a start-up with -wex show it
        EXPECT_EQ(form4.peek(), nullptr) << wex;
        EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD})) << wex; // nothing to delete
        flush();

        // Tray mode ended cleanly: the next shrink goes as any other.
        notifyicons->takes = true;
        Form4& t = shrink();
        EXPECT_EQ(form4.peek(), &t) << wex;
        EXPECT_FALSE(f.Visible()) << wex;
        EXPECT_EQ(captions(t.qlpselect), std::vector<std::string>{"emu"}) << wex;
        EXPECT_EQ(messages(), (std::vector<std::uint32_t>{NIM_ADD, NIM_ADD})) << wex;
        form4.unload();
        form1.unload();
        flush();
    }
}

TEST_F(Tray, ShrinkingWithProgramsSkipsNoStep) {
    writeLines("alpha.qlp", {"C:\\emu\\emu", "", ""});
    writeLines("beta.qlp", {"C:\\emu\\emu", "", ""});
    pick("alpha");
    // Collects the steps skipped while it lives; a shrink with programs present must skip none.
    const testsupport::SkippedSteps skipped;
    Form4& t = shrink();
    EXPECT_EQ(captions(t.qlpselect), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(skipped.lines, std::vector<std::string>{});
}

TEST_F(Tray, APressOnTheIconReleasedElsewhereOpensNoMenu) {
    bool area = true;
    const auto shell = desktopNotifyIconShell([&area] { return area; });
    const auto desktop = testsupport::notifyIconShell(shell);
    shrink();
    ASSERT_NE(areaIcon(), nullptr);
    ToolkitIconWindow toolkits(areaIcon());
    // Plays a drag and then a click on one icon window, first with the left button and then with
    // the right.
    const auto tryOn = [](QWidget* icon, const char* where) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            // A point well outside the icon, where the release ends a drag away from it.
            const QPoint far = icon->rect().bottomRight() + QPoint(300, 200);
            Popup dragged, clicked;
            QTest::mousePress(icon, button);
            QTest::mouseRelease(icon, button, {}, far); // it holds the mouse, so the release comes to it
            onPopup(dragged);
            QCoreApplication::processEvents();
            EXPECT_FALSE(dragged.opened) << where << button;

            QTest::mousePress(icon, button);
            QTest::mouseRelease(icon, button);
            onPopup(clicked);
            QCoreApplication::processEvents();
            EXPECT_TRUE(clicked.opened) << where << button;
        }
    };
    // First tried on a window that reports presses like the toolkit's area icon.
    tryOn(&toolkits, "notification area");

    area = false;
    shell->watch();
    flush();
    ASSERT_NE(standIn(), nullptr);
    tryOn(standIn(), "stand-in");
}

TEST_F(Tray, TheTipShowsMarkupAsWritten) {
    // Carries tags, an entity and a doubled space that must all reach the reader exactly as
    // written.
    const std::string line = "C:\\emu\\emu <b>BOLD</b>  &amp; x";
    form1().Text3.setText(line);
    {
        const auto area = testsupport::notifyIconShell(desktopNotifyIconShell([] { return true; }));
        shrink();
        // Another program that draws the notification area gets the tip as the text it is.
        ASSERT_NE(areaIcon(), nullptr);
        // The area icon's tooltip must hold the raw text, not the markup rendered.
        EXPECT_EQ(areaIcon()->toolTip().toStdString(), line);
        // Unloading the tray form within the block removes the icon before the area shell's guard
        // goes.
        form4.unload();
        flush();
    }

    const auto noArea = testsupport::notifyIconShell(desktopNotifyIconShell([] { return false; }));
    shrink();
    QWidget* window = standIn();
    ASSERT_NE(window, nullptr);
    const QPoint at = window->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &hover);
    EXPECT_EQ(shownTip(), line);
    // Hides the tip so it does not outlast the test on the screen.
    QToolTip::hideText();
}
