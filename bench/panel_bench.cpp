// The option panel of a 500-entry .qlp file: a whole load (read, reset, build and fit, with the
// yields of the resize handling) against creating the same widgets with Qt directly (target:
// within 1.5x), and one composition (target: under 1 ms). Both sides run in a shown window and
// end by handling the pending events, which paints them.
#include "launcher/form1.h"
#include "platform/application.h"
#include "platform/dosfs.h"
#include "platform/screen.h"
#include "resources/resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fsys = std::filesystem;

struct Entry {
    std::string line, caption;
};

// 150 check boxes, 100 free options, a frame of 99 options and 150 labelled text boxes.
std::vector<Entry> fivehundred() {
    std::vector<Entry> e;
    for (int i = 1; i <= 150; ++i)
        e.push_back({"check -c" + std::to_string(i), "Check " + std::to_string(i)});
    for (int i = 1; i <= 100; ++i)
        e.push_back({"option -o" + std::to_string(i), "Free " + std::to_string(i)});
    e.push_back({"framebox", "Frame"});
    for (int i = 1; i <= 99; ++i)
        e.push_back({"option -f" + std::to_string(i), "Framed " + std::to_string(i)});
    for (int i = 1; i <= 150; ++i)
        e.push_back({"text -t" + std::to_string(i), "Text " + std::to_string(i)});
    return e;
}

const fsys::path& workdir() {
    static const fsys::path dir = [] {
        const fsys::path d =
            fsys::temp_directory_path() / ("orvalin-panel-bench-" + std::to_string(::getpid()));
        fsys::create_directories(d);
        std::ofstream out(d / "p.qlp", std::ios::binary);
        out << "C:\\EMU\\EMU.EXE\r\n\r\n\r\n";
        for (const Entry& e : fivehundred())
            out << e.line << "\r\n" << e.caption << "\r\n";
        return d;
    }();
    return dir;
}

Form1& loadedform() {
    Form1& f = form1();
    f.Show();
    f.configfile = "p.qlp";
    f.loadconfig();
    return f;
}

void loadloop(benchmark::State& state, Form1& f) {
    for (auto _ : state) {
        f.loadconfig();
        platform::doEvents();
    }
}

void BM_PanelLoad(benchmark::State& state) { loadloop(state, loadedform()); }

// The main window re-centring on each height change without yielding: what the load costs
// when nothing else can run during it.
class CentringForm1 : public Form1 {
public:
    void Resize() override { centre(); }
};

void BM_PanelLoadWithoutYields(benchmark::State& state) {
    CentringForm1 f;
    f.Show();
    f.configfile = "p.qlp";
    f.loadconfig();
    loadloop(state, f);
}

int px(double twips) { return int(twips / 15 + 0.5); }

// The same widgets, places and captions, made with Qt alone in a window that opens at the main
// window's design size and is then made tall enough for them.
void BM_DirectWidgets(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(px(8520), px(4710));
    window.show();
    const std::vector<Entry> entries = fivehundred();
    std::vector<std::unique_ptr<QWidget>> made;
    for (auto _ : state) {
        state.PauseTiming();
        window.setFixedSize(px(8520), px(4710));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        made.clear();
        int checks = 0, options = 0, texts = 0, inframe = 0;
        QGroupBox* frame = nullptr;
        for (const Entry& e : entries) {
            const QString caption = QString::fromStdString(e.caption);
            if (e.line == "framebox") {
                frame = new QGroupBox(caption, &window);
                frame->setGeometry(px(1740), px(3000 + 285 * (options + 1)), px(1545), px(285));
                frame->show();
                made.emplace_back(frame);
            } else if (e.line.starts_with("option")) {
                QWidget* parent = frame ? static_cast<QWidget*>(frame) : &window;
                auto* r = new QRadioButton(caption, parent);
                if (frame)
                    r->setGeometry(px(30), px(285 * ++inframe), px(1485), px(285));
                else
                    r->setGeometry(px(1770), px(3000 + 285 * ++options), px(1485), px(285));
                r->show();
                if (frame)
                    frame->resize(px(1545), px(285 * (inframe + 2)));
                else
                    made.emplace_back(r);
            } else if (e.line.starts_with("text")) {
                auto* l = new QLabel(caption + ":", &window);
                l->setGeometry(px(3330), px(3285 + 510 * texts), px(1335), px(225));
                l->show();
                auto* t = new QLineEdit(&window);
                t->setGeometry(px(3300), px(3510 + 510 * texts), px(1365), px(285));
                t->show();
                ++texts;
                made.emplace_back(l);
                made.emplace_back(t);
            } else {
                auto* c = new QCheckBox(caption, &window);
                c->setGeometry(px(60), px(2970 + 255 * ++checks), px(1635), px(255));
                c->show();
                made.emplace_back(c);
            }
        }
        window.setFixedSize(px(8520), px(3510 + 510 * texts + 200));
        QCoreApplication::processEvents();
    }
}

void BM_ComposeFiveHundred(benchmark::State& state) {
    Form1& f = loadedform();
    for (int c = 1; c <= f.checkcount; c += 2)
        f.Check1(c).setValue(1);
    f.Option1(50).setValue(true);
    f.Option1(f.optioncount).setValue(true);
    for (int t = 1; t <= f.textcount; t += 3)
        f.Text2(t).setText("value " + std::to_string(t));
    for (auto _ : state) {
        f.fillincommandline();
        benchmark::DoNotOptimize(f.Text3.Text());
    }
}

} // namespace

BENCHMARK(BM_PanelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelLoadWithoutYields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeFiveHundred)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::keepLargeBlocks();
    platform::useClassicLook();
    resources::init();
    platform::fs::setDriveMap({{'C', workdir().string()}});
    if (::chdir(workdir().c_str()) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    form1.unload();
    fsys::current_path("/");
    fsys::remove_all(workdir());
    return 0;
}
