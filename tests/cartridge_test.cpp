// The cartridge list (File1) and the pick: the preview picture beside the cartridge and the
// cartridge part of the command line.
#include "launcher/form1.h"
#include "launcher/globals.h"
#include "platform/dosfs.h"
#include "platform/form.h"
#include "tests/support.h"

#include <QColor>
#include <QImage>
#include <QListView>
#include <QTest>
#include <cstdint>
#include <filesystem>

using namespace platform;

namespace {

void put16(std::string& b, unsigned v) {
    for (int i = 0; i < 2; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}
void put32(std::string& b, unsigned v) {
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

// A Windows bitmap of one colour, 24 bits per pixel.
std::string bmp(int width, int height, std::uint32_t rgb) {
    const unsigned rowBytes = (unsigned(width) * 3 + 3) & ~3u;
    std::string b = "BM";
    put32(b, 54 + rowBytes * unsigned(height));
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, unsigned(width));
    put32(b, unsigned(height));
    put16(b, 1);
    put16(b, 24);
    for (unsigned v : {0u, rowBytes * unsigned(height), 2835u, 2835u, 0u, 0u})
        put32(b, v);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += {char(rgb & 0xFF), char((rgb >> 8) & 0xFF), char((rgb >> 16) & 0xFF)};
        row.resize(rowBytes, '\0');
        b += row;
    }
    return b;
}

// The start of a Windows program library: DOS stub, PE signature, a 32-bit COFF header.
std::string library() {
    std::string b = "MZ";
    b.resize(0x3C, '\0');
    put32(b, 0x80);
    b.resize(0x80, '\0');
    b += std::string("PE\0\0", 4);
    put16(b, 0x14C);
    put16(b, 3);
    b.resize(1024, '\x90');
    return b;
}

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
const std::string garbage =
    std::string("\x13\x37 no picture in here \x00\xFE\xED", 25) + std::string(500, '\x7F');

QListView* viewOf(const Control& c) { return static_cast<QListView*>(c.widget()); }

int rowOf(QListView* view, const std::string& name) {
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == QString::fromStdString(name)) return r;
    return -1;
}

// Picks a name in a list the way a user does, with the mouse.
void clickItem(QListView* view, const std::string& name) {
    const int row = rowOf(view, name);
    ASSERT_GE(row, 0) << name << " is not listed";
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

std::vector<std::string> listed(const FileListBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.ListCount(); ++i)
        names.push_back(list.List(i));
    return names;
}

// The colour the preview shows, or "none" when it holds no picture.
std::string previewColour(const Image& image) {
    if (image.picture().empty()) return "none";
    return image.picture().pixmap().toImage().pixelColor(0, 0).name().toStdString();
}

} // namespace

// ---------------------------------------------------------------- the list itself

class CartridgeList : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        // A dot file is listed like any other; names Windows can't hold never are.
        for (const char* name : {"b.ZIP", "a.zip", "c.7z", "d.zip.txt", "e.abc", ".f.zip", "a\"b.zip",
                                 "a\\\" --exec=touch PWNED9 \\\".zip", "x|y.7z"})
            testsupport::writeFile(host(name), "");
        list.Move(0, 0, 2000, 2000);
        list.Click = [this] { ++clicks; };
        form.Show();
    }
    Form form{"Host", Form::Design{}};
    FileListBox list{form, "File1"};
    int clicks = 0;
};

TEST_F(CartridgeList, ListsTheFilesThatMatchAnyOfItsPatterns) {
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.zip;*.7z", {".f.zip", "a.zip", "b.ZIP", "c.7z"}},
        {"*.ZIP", {".f.zip", "a.zip", "b.ZIP"}},
        {"*.zip*", {".f.zip", "a.zip", "b.ZIP", "d.zip.txt"}},
        {"*abc*.abc", {}}, // the design pattern: nothing a real cartridge folder holds
    };
    list.setPath("C:\\");
    for (const Case& c : cases) {
        list.setPattern(c.pattern);
        EXPECT_EQ(listed(list), c.names) << c.pattern;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(CartridgeList, ANewFolderOrPatternSelectsNothingAndRaisesNoClick) {
    std::filesystem::create_directories(host("roms"));
    testsupport::writeFile(host("roms/z.zip"), "");
    list.setPattern("*.zip");
    list.setPath("C:\\");
    clickItem(viewOf(list), "b.ZIP");
    EXPECT_EQ(list.FileName(), "b.ZIP");
    EXPECT_EQ(clicks, 1);

    list.setPattern("*.7z");
    EXPECT_EQ(list.FileName(), "");
    clickItem(viewOf(list), "c.7z");
    list.setPath("C:\\roms\\");
    EXPECT_EQ(list.FileName(), "");
    EXPECT_EQ(listed(list), std::vector<std::string>{});
    list.setPattern("*.zip");
    EXPECT_EQ(listed(list), std::vector<std::string>{"z.zip"});
    EXPECT_EQ(list.Path(), "C:\\roms");
    EXPECT_EQ(clicks, 2);

    // A folder that can't be reached fails and leaves the list as it was.
    EXPECT_THROW(list.setPath("C:\\gone\\"), Failure);
    EXPECT_EQ(list.Path(), "C:\\roms");
    EXPECT_EQ(listed(list), std::vector<std::string>{"z.zip"});
}

TEST_F(CartridgeList, TheKeyboardSelectsAsTheMouseDoes) {
    list.setPattern("*.zip;*.7z");
    list.setPath("C:\\");
    clickItem(viewOf(list), "a.zip");
    list.widget()->setFocus();
    QTest::keyClick(list.widget(), Qt::Key_Down);
    EXPECT_EQ(list.FileName(), "b.ZIP");
    EXPECT_EQ(clicks, 2);
}

// ---------------------------------------------------------------- the pick

class CartridgePick : public testsupport::DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        cartridgepath.clear();
    }
    void TearDown() override {
        cartridgepath.clear();
        DriveTest::TearDown();
    }
    // Loads a program from the current directory, as a click on its name would.
    Form1& load(const std::string& cartridges = "C:\\roms", const std::string& name = "emu.qlp") {
        testsupport::writeFile(fs::toHost(name),
                               "C:\\emu\\emu.exe\r\n" + cartridges + "\r\n*.zip;*.gz;abc;plain\r\n");
        Form1& f = form1();
        f.Show();
        f.configfile = name;
        f.loadconfig();
        return f;
    }
    void pick(Form1& f, const std::string& name) { clickItem(viewOf(f.File1), name); }
    void put(const std::string& rel, const std::string& bytes) { testsupport::writeFile(host(rel), bytes); }
};

TEST_F(CartridgePick, ShowsThePreviewBesideTheCartridge) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files; // beside the cartridges
        std::string picked;
        std::string shows; // the preview's colour, or "default"
    } cases[] = {
        {"bmp alone", {{"game.bmp", bmp(2, 2, red)}}, "game.zip", "#ff0000"},
        {"dll alone", {{"game.dll", bmp(2, 2, green)}}, "game.zip", "#00ff00"},
        {"bmp over dll",
         {{"game.dll", bmp(2, 2, green)}, {"game.bmp", bmp(3, 1, red)}},
         "game.zip",
         "#ff0000"},
        {"name in another case", {{"GAME.BMP", bmp(2, 2, blue)}}, "game.zip", "#0000ff"},
        {"two-letter extension",
         {{"gamebmp", bmp(2, 2, red)}, {"game.bmp", bmp(2, 2, blue)}},
         "game.gz",
         "#ff0000"},
        {"three-letter name", {{"dll", bmp(2, 2, green)}}, "abc", "#00ff00"},
        {"no dot", {{"plbmp", bmp(2, 2, blue)}}, "plain", "#0000ff"},
        {"none", {}, "game.zip", "default"},
        {"a folder is no file", {{"game.bmp/x", ""}}, "game.zip", "default"},
        // Shown by its Windows-1252 reading, loaded by the host's own bytes.
        {"name that is not UTF-8",
         {{"caf\xE9.zip", ""}, {"caf\xE9.bmp", bmp(2, 2, red)}},
         "caf\xC3\xA9.zip",
         "#ff0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(host("roms"));
        for (const char* cart : {"game.zip", "game.gz", "abc", "plain"})
            put(std::string("roms/") + cart, "");
        for (const auto& [name, bytes] : c.files)
            put("roms/" + name, bytes);
        Form1& f = load();
        pick(f, c.picked);
        if (c.shows == "default") {
            EXPECT_TRUE(f.Image1.Visible());
            EXPECT_FALSE(f.Image2.Visible());
        } else {
            EXPECT_FALSE(f.Image1.Visible());
            EXPECT_TRUE(f.Image2.Visible());
            EXPECT_EQ(previewColour(f.Image2), c.shows);
            EXPECT_TRUE(f.Image2.Stretch());
        }
        form1.unload();
    }
}

TEST_F(CartridgePick, APreviewThatIsNoPictureKeepsThePreviousOne) {
    struct Case {
        const char* what;
        std::string dll, bmp; // empty: no such file
        std::string shows;
    } cases[] = {
        {"a real program library", library(), "", "#ff0000"},
        {"garbage", garbage, "", "#ff0000"},
        {"a damaged bitmap", "", bmp(2, 2, blue).substr(0, 30), "#ff0000"},
        {"library, then a good bitmap", library(), bmp(2, 2, blue), "#0000ff"},
        {"good dll, damaged bitmap", bmp(2, 2, green), garbage, "#00ff00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(host("roms"));
        put("roms/first.zip", "");
        put("roms/first.bmp", bmp(2, 2, red));
        put("roms/plain", "");
        put("roms/game.zip", "");
        if (!c.dll.empty()) put("roms/game.dll", c.dll);
        if (!c.bmp.empty()) put("roms/game.bmp", c.bmp);
        Form1& f = load();
        pick(f, "first.zip");
        pick(f, "plain"); // no preview: the default shows, Image2 keeps its picture hidden
        EXPECT_TRUE(f.Image1.Visible());
        pick(f, "game.zip");
        EXPECT_FALSE(f.Image1.Visible());
        EXPECT_TRUE(f.Image2.Visible());
        EXPECT_EQ(previewColour(f.Image2), c.shows);
        form1.unload();
    }
}

TEST_F(CartridgePick, ComposesTheCartridgePartAtEveryPick) {
    put("roms/abc", "");
    put("roms/game.zip", "");
    put("roms/game.bmp", bmp(2, 2, red));
    Form1& f = load();
    EXPECT_EQ(f.File1.Path(), "C:\\roms");
    pick(f, "abc");
    EXPECT_EQ(f.Text3.Text(), "C:\\emu\\emu.exe C:\\roms\\abc");
    QTest::keyClick(f.File1.widget(), Qt::Key_Down);
    EXPECT_EQ(f.Text3.Text(), "C:\\emu\\emu.exe C:\\roms\\game.zip");
    EXPECT_EQ(previewColour(f.Image2), "#ff0000");

    // With nothing selected the cartridge part is the folder alone and the default picture shows.
    f.File1.setPattern("*.zip");
    f.File1_Click();
    EXPECT_EQ(f.Text3.Text(), "C:\\emu\\emu.exe C:\\roms\\");
    EXPECT_TRUE(f.Image1.Visible());
    EXPECT_FALSE(f.Image2.Visible());

    // Loading another program leaves the preview as the last pick left it.
    pick(f, "game.zip");
    load("C:\\roms", "other.qlp");
    EXPECT_EQ(f.File1.FileName(), "");
    EXPECT_TRUE(f.Image2.Visible());
    EXPECT_EQ(previewColour(f.Image2), "#ff0000");
}

TEST_F(CartridgePick, WithoutACartridgeFolderPreviewsComeFromTheCurrentDirectory) {
    // A "variable" program before a folder is chosen: the list shows C:\, the previews are
    // looked up relative to the current directory.
    put("game.zip", "");
    put("work/game.bmp", bmp(2, 2, green));
    fs::chDir("C:\\work");
    ASSERT_EQ(fs::curDir(), "C:\\work");
    Form1& f = load("variable");
    EXPECT_EQ(cartridgepath, "");
    EXPECT_EQ(f.File1.Path(), "C:\\");
    pick(f, "game.zip");
    EXPECT_EQ(previewColour(f.Image2), "#00ff00");
    EXPECT_EQ(f.Text3.Text(), "C:\\emu\\emu.exe game.zip");
}
