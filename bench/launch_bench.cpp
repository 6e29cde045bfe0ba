// "&Launch" to the started program running, against starting the same program directly with
// posix_spawn. The program is a two-line script that writes one byte into a FIFO the benchmark
// reads, so "running" means the program has started and done its first piece of work. The
// script's own start is in both figures; the difference is what the launch adds (composing the
// line, changing folders, splitting, resolving the program through the drive map).
// Targets: "&Launch" within 2x of posix_spawn; with a 100,000-file cartridge folder and 40
// words behind the folder argument within 1.2x of the same launch without the words; the split
// of a line of 600 paths that name nothing under 10 ms.
#include "launcher/form1.h"
#include "platform/dosfs.h"
#include "platform/process.h"
#include "resources/resources.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
namespace fsys = std::filesystem;
using clk = std::chrono::steady_clock;

struct Setup {
    fsys::path root;
    std::string fifo;   // host path
    std::string script; // host path
    int reader = -1;
};

constexpr int cartridgecount = 100000;

const Setup& setup() {
    static const Setup s = [] {
        Setup s;
        s.root = fsys::temp_directory_path() / ("orvalin-launch-bench-" + std::to_string(::getpid()));
        fsys::create_directories(s.root / "emu");
        s.script = (s.root / "emu" / "ready.sh").string();
        std::ofstream(s.script) << "#!/bin/sh\nprintf x > \"$1\"\n";
        ::chmod(s.script.c_str(), 0755);
        s.fifo = (s.root / "ready.fifo").string();
        ::mkfifo(s.fifo.c_str(), 0600);
        // The same signal for lines whose first argument is not the FIFO.
        std::ofstream(s.root / "emu" / "fixed.sh") << "#!/bin/sh\nprintf x > '" << s.fifo << "'\n";
        ::chmod((s.root / "emu" / "fixed.sh").c_str(), 0755);
        // Held open for both ends, so a read blocks until a program writes and never sees an end.
        s.reader = ::open(s.fifo.c_str(), O_RDWR);
        return s;
    }();
    return s;
}

void waitforready() {
    char byte;
    while (::read(setup().reader, &byte, 1) < 0 && errno == EINTR) {
    }
}

void BM_LaunchButton(benchmark::State& state) {
    const Setup& s = setup();
    ::chdir(s.root.c_str());
    platform::fs::setDriveMap({{'C', s.root.string()}});
    std::ofstream(s.root / "bench.qlp") << "C:\\emu\\ready.sh\r\n\r\n\r\ncheck C:\\ready.fifo\r\nReady\r\n";
    Form1& f = form1();
    f.configfile = "bench.qlp";
    f.loadconfig();
    f.Check1(1).setValue(1);
    for (auto _ : state) {
        const auto start = clk::now();
        f.Command1.press();
        waitforready();
        state.SetIterationTime(std::chrono::duration<double>(clk::now() - start).count());
    }
    form1.unload();
}

void fillcartridges() {
    static const bool filled = [] {
        const fsys::path carts = setup().root / "carts";
        fsys::create_directories(carts);
        for (int i = 0; i < cartridgecount; ++i)
            std::ofstream(carts / ("Cartridge " + std::to_string(i) + ".zip"));
        return true;
    }();
    (void)filled;
}

// A cartridge folder of 100,000 files and a ticked switch of words behind the folder argument:
// every word is a join the split must try against that folder.
void BM_LaunchBehindAFullCartridgeFolder(benchmark::State& state) {
    const Setup& s = setup();
    fillcartridges();
    ::chdir(s.root.c_str());
    platform::fs::setDriveMap({{'C', s.root.string()}});
    std::string words;
    for (int i = 1; i <= 40; ++i)
        words += (i > 1 ? " word" : "word") + std::to_string(i);
    std::ofstream(s.root / "full.qlp")
        << "C:\\emu\\fixed.sh\r\nC:\\carts\r\n*.zip\r\ncheck " << words << "\r\nWords\r\n";
    Form1& f = form1();
    f.configfile = "full.qlp";
    f.loadconfig();
    f.Check2.setValue(0);
    f.Check1(1).setValue(state.range(0) ? 1 : 0);
    f.fillincommandline();
    for (auto _ : state) {
        const auto start = clk::now();
        f.Command1.press();
        waitforready();
        state.SetIterationTime(std::chrono::duration<double>(clk::now() - start).count());
    }
    state.SetLabel(f.Text3.Text().substr(0, 40));
    form1.unload();
}

// The split alone of the lines above, with and without the words, the folder unchanged.
void BM_SplitBehindAFullCartridgeFolder(benchmark::State& state) {
    const Setup& s = setup();
    fillcartridges();
    ::chdir(s.root.c_str());
    platform::fs::setDriveMap({{'C', s.root.string()}});
    platform::fs::chDir("C:\\emu");
    std::string line = "C:\\emu\\fixed.sh C:\\carts\\";
    for (int i = 1; i <= state.range(0); ++i)
        line += " word" + std::to_string(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::process::split(line));
    platform::fs::chDir("C:\\");
}

// The same line's split when the folder has just changed, so no listing from an earlier line
// may serve: what the first launch after a change costs.
void BM_SplitBehindAChangedCartridgeFolder(benchmark::State& state) {
    const Setup& s = setup();
    fillcartridges();
    ::chdir(s.root.c_str());
    platform::fs::setDriveMap({{'C', s.root.string()}});
    std::string line = "C:\\emu\\fixed.sh C:\\carts\\";
    for (int i = 1; i <= 40; ++i)
        line += " word" + std::to_string(i);
    const fsys::path marker = s.root / "carts" / "changed";
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream{marker};
        fsys::remove(marker);
        state.ResumeTiming();
        benchmark::DoNotOptimize(platform::process::split(line));
    }
}

// The program line of a 3 KB .qlp file: 600 paths that name nothing.
void BM_SplitOfPathsThatNameNothing(benchmark::State& state) {
    const Setup& s = setup();
    ::chdir(s.root.c_str());
    platform::fs::setDriveMap({{'C', s.root.string()}});
    std::string line;
    for (int i = 0; i < 600; ++i)
        line += i ? " C:\\n" : "C:\\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::process::split(line));
}

void BM_PosixSpawnDirectly(benchmark::State& state) {
    const Setup& s = setup();
    std::string program = s.script, arg = s.fifo;
    char* argv[] = {program.data(), arg.data(), nullptr};
    for (auto _ : state) {
        const auto start = clk::now();
        pid_t pid;
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("posix_spawn failed");
            break;
        }
        waitforready();
        state.SetIterationTime(std::chrono::duration<double>(clk::now() - start).count());
        ::waitpid(pid, nullptr, 0);
    }
}

BENCHMARK(BM_LaunchButton)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PosixSpawnDirectly)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchBehindAFullCartridgeFolder)
    ->Arg(0)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitBehindAFullCartridgeFolder)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitBehindAChangedCartridgeFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitOfPathsThatNameNothing)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    resources::init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::close(setup().reader);
    fsys::remove_all(setup().root);
    return 0;
}
