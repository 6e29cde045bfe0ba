// Pointing the cartridge list at a folder of 100,000 files with the pattern "*.zip;*.7z" (half
// of them match), against `ls -f` of the same folder. Target: within 3x of `ls -f`. Painting
// the filled list is measured too: a model view paints the rows on screen, not 50,000 widgets.
// A .qlp file may carry a pattern line of 32,700 empty-ish alternatives ("x;") before "*.zip",
// inside the 64 KiB line cut: over a folder of 200,000 files that list must load within 2x of
// "*.zip" alone (BM_LongPatternList against BM_PlainPattern). So must one of 10,900 distinct
// endings ("*abcd;*abce;..."), the most such a line holds before "*.zip" (BM_ManyEndings).
#include "launcher/form1.h"
#include "platform/application.h"
#include "platform/dosfs.h"
#include "resources/resources.h"

#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
namespace fsys = std::filesystem;

fsys::path workdir() {
    static const fsys::path dir = [] {
        const fsys::path d =
            fsys::temp_directory_path() / ("orvalin-filelist-bench-" + std::to_string(::getpid()));
        fsys::create_directories(d);
        const char* endings[] = {".zip", ".7z", ".txt", ".bmp"};
        for (int i = 0; i < 100000; ++i) {
            // Scattered numbers, so the list really has to sort.
            const int n = int((long(i) * 7919) % 100000);
            std::ofstream(d / ("Cartridge " + std::to_string(n) + endings[i % 4]));
        }
        return d;
    }();
    return dir;
}

// 200,000 files under C:\big, a quarter of them "*.zip".
void fillBigFolder() {
    static const bool filled = [] {
        const fsys::path d = workdir() / "big";
        fsys::create_directories(d);
        const char* endings[] = {".zip", ".7z", ".txt", ".bmp"};
        for (int i = 0; i < 200000; ++i)
            std::ofstream(d /
                          ("Cartridge " + std::to_string(int((long(i) * 7919) % 200000)) + endings[i % 4]));
        return true;
    }();
    (void)filled;
}

void pointBigFolder(benchmark::State& state, const std::string& pattern) {
    fillBigFolder();
    Form1& f = form1();
    f.File1.setPattern(pattern);
    for (auto _ : state)
        f.File1.setPath("C:\\big");
    state.counters["listed"] = f.File1.ListCount();
}

void BM_PlainPattern(benchmark::State& state) { pointBigFolder(state, "*.zip"); }

void BM_LongPatternList(benchmark::State& state) {
    std::string pattern;
    for (int i = 0; i < 32700; ++i)
        pattern += "x;";
    pointBigFolder(state, pattern + "*.zip");
}

void BM_ManyEndings(benchmark::State& state) {
    std::string pattern;
    std::string ending = "abcd";
    for (int i = 0; i < 10900; ++i) {
        pattern += "*" + ending + ";";
        for (std::size_t at = ending.size(); at-- > 0 && ++ending[at] > 'z';)
            ending[at] = 'a';
    }
    pointBigFolder(state, pattern + "*.zip");
}

Form1& pointed() {
    Form1& f = form1();
    f.File1.setPattern("*.zip;*.7z");
    f.File1.setPath("C:\\");
    return f;
}

void BM_PointFile1(benchmark::State& state) {
    Form1& f = form1();
    f.File1.setPattern("*.zip;*.7z");
    for (auto _ : state)
        f.File1.setPath("C:\\");
    state.counters["listed"] = f.File1.ListCount();
}

void BM_LsF(benchmark::State& state) {
    std::string ls = "ls", f = "-f", folder = workdir().string();
    char* argv[] = {ls.data(), f.data(), folder.data(), nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid;
        if (posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ) == 0) waitpid(pid, nullptr, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
}

void BM_PaintFilledFile1(benchmark::State& state) {
    Form1& f = pointed();
    f.Show();
    auto* view = static_cast<QListView*>(f.File1.widget());
    for (auto _ : state) {
        view->scrollToBottom();
        benchmark::DoNotOptimize(view->grab());
        view->scrollToTop();
        benchmark::DoNotOptimize(view->grab());
    }
    state.counters["widgets"] = double(view->findChildren<QWidget*>().size());
}

} // namespace

// ls runs in a child process, whose time shows only as wall time: both are measured that way.
BENCHMARK(BM_PointFile1)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_LsF)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_PaintFilledFile1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPattern)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LongPatternList)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ManyEndings)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    resources::init();
    const fsys::path folder = workdir();
    if (::chdir(folder.c_str()) != 0) return 1;
    platform::fs::setDriveMap({{'C', folder.string()}});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    form1.unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::remove_all(folder);
    return 0;
}
