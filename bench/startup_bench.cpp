// Start-up to a filled program list: `orvalin "-edit x"` fills the list from the config
// folder, runs the editor (a do-nothing one on PATH) and ends. 10,000 .qlp files against an
// empty folder; the list must be filled in one sorted pass.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
namespace fsys = std::filesystem;

fsys::path workdir() {
    static const fsys::path dir = [] {
        const fsys::path d =
            fsys::temp_directory_path() / ("orvalin-startup-bench-" + std::to_string(::getpid()));
        fsys::create_directories(d / "bin");
        fsys::create_directories(d / "empty");
        fsys::create_directories(d / "full");
        std::ofstream(d / "bin" / "notepad") << "#!/bin/sh\nexit 0\n";
        ::chmod((d / "bin" / "notepad").c_str(), 0755);
        for (int i = 0; i < 10000; ++i) {
            // Unsorted names, so the list really has to sort.
            const int n = (i * 7919) % 10000;
            std::ofstream(d / "full" / ("Program " + std::to_string(n) + ".qlp")) << "c:\\p.exe\r\n\r\n\r\n";
        }
        return d;
    }();
    return dir;
}

void startOnce(const fsys::path& folder) {
    const std::string path = "PATH=" + (workdir() / "bin").string() + ":/usr/bin:/bin";
    std::vector<std::string> env{path, "QT_QPA_PLATFORM=offscreen", "ORVALIN_DRIVES=C=/", "HOME=/tmp"};
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string bin = ORVALIN_BINARY, arg = "-edit x";
    char* argv[] = {bin.data(), arg.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid;
    if (posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv, envp.data()) == 0) waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

void BM_StartupEmptyFolder(benchmark::State& state) {
    const auto folder = workdir() / "empty";
    for (auto _ : state)
        startOnce(folder);
}

void BM_StartupTenThousandPrograms(benchmark::State& state) {
    const auto folder = workdir() / "full";
    for (auto _ : state)
        startOnce(folder);
}

} // namespace

BENCHMARK(BM_StartupEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupTenThousandPrograms)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(workdir());
    return 0;
}
