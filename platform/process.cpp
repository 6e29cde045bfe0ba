#include "platform/process.h"

#include "platform/cmdline.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform::process {
namespace {

std::string& args() {
    static std::string s;
    return s;
}

Spawner& customSpawner() {
    static Spawner s;
    return s;
}

std::map<std::string, StandIn>& standIns() {
    static std::map<std::string, StandIn> m;
    return m;
}

std::function<void()>& endHandler() {
    static std::function<void()> h;
    return h;
}

bool isExecutableFile(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(host.c_str(), X_OK) == 0;
}

bool hasFolder(std::string_view name) {
    return name.find_first_of("\\/:") != std::string_view::npos;
}

// The host file a program name stands for: a path through the drive map, a bare name from the
// current folder and then from PATH, each as given and with ".exe" dropped. A system program is
// never taken from the current folder, not even through an empty or relative PATH entry.
std::string resolveProgram(const std::string& name, fs::PathLookup& lookup, bool system) {
    if (name.empty()) return {};
    std::vector<std::string> candidates{name};
    if (cmdline::withoutExe(name) != name) candidates.push_back(cmdline::withoutExe(name));
    if (!system || hasFolder(name)) {
        for (const auto& c : candidates) {
            const fs::PathLookup::Result r = lookup.resolve(c);
            if (r.file && isExecutableFile(r.host)) return r.host;
        }
    }
    if (hasFolder(name)) return {};
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string dir(rest.substr(0, colon));
        if (!system || dir.starts_with('/')) {
            for (const auto& c : candidates) {
                for (const auto& variant : {c, text::lcase(c)}) {
                    const std::string host = (dir.empty() ? std::string(".") : dir) + "/" + variant;
                    if (isExecutableFile(host)) return host;
                }
            }
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

long realSpawn(const Launch& l) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(l.program.c_str()));
    for (const auto& a : l.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Started programs must not read Orvalin's input or hold its terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, l.program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) throw Failure("file not found");
    // Nobody waits for a started program, yet it must not stay a zombie when it ends.
    try {
        std::thread([pid] {
            int status;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // Out of threads: the program has started all the same, so this is no failure to start
        // it; it is left a zombie when it ends, until Orvalin ends.
    }
    return pid;
}

} // namespace

void setArguments(int argc, char** argv) {
    std::string s;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) s += ' ';
        s += argv[i];
    }
    args() = text::decode(s);
}

std::string commandLine() { return args(); }

Split split(std::string_view line) {
    fs::PathLookup lookup;
    cmdline::Line l = cmdline::read(line, lookup);
    Split out{std::move(l.program), std::move(l.tail), {}};
    for (auto& a : l.args) out.args.push_back(std::move(a.written));
    return out;
}

void setSpawner(Spawner spawner) { customSpawner() = std::move(spawner); }

long spawn(const Launch& launch) { return customSpawner() ? customSpawner()(launch) : realSpawn(launch); }

void setStandIn(const std::string& name, StandIn standIn) {
    standIns()[text::lcase(cmdline::withoutExe(name))] = std::move(standIn);
}

namespace {
long run(std::string_view line, int windowStyle, bool system) {
    fs::PathLookup lookup;
    cmdline::Line s = cmdline::read(line, lookup, system ? cmdline::Program::FirstWord : cmdline::Program::Searched);
    if (s.program.empty()) throw Failure("file not found");
    const std::string program = resolveProgram(s.program, lookup, system);
    if (program.empty()) {
        std::string name = s.program;
        if (const std::size_t cut = name.find_last_of("\\/:"); cut != std::string::npos) name = name.substr(cut + 1);
        auto it = standIns().find(text::lcase(cmdline::withoutExe(name)));
        if (it != standIns().end() && it->second(s.tail)) return 0;
        throw Failure("file not found");
    }
    Launch l;
    l.program = program;
    l.windowStyle = windowStyle;
    for (auto& a : s.args) l.args.push_back(std::move(a.host));
    char buf[4096];
    l.folder = ::getcwd(buf, sizeof buf) ? buf : "";
    return spawn(l);
}
} // namespace

long shell(std::string_view line, int windowStyle) { return run(line, windowStyle, false); }

long shellSystem(std::string_view line, int windowStyle) { return run(line, windowStyle, true); }

void endProcess() {
    if (endHandler()) endHandler()();
    std::_Exit(0);
}

void setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace platform::process
