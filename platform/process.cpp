#include "platform/process.h"

#include "platform/cmdline.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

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

// Why a host path that exists is no program to start, or nothing when it is one. A file that
// nobody may run is told apart by its first bytes: one that is a program (an executable or a
// script) lacks only the permission, as a copy off a Windows disk often does.
std::optional<NotStarted> unusable(const std::string& host) {
    struct stat st;
    // A folder on the way that may not be entered hides whether the program is there.
    if (::stat(host.c_str(), &st) != 0)
        return errno == EACCES ? NotStarted::NoPermission : NotStarted::NotFound;
    if (!S_ISREG(st.st_mode)) return NotStarted::NotAProgram;
    if (::access(host.c_str(), X_OK) == 0) return std::nullopt;
    if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return NotStarted::NoPermission;
    const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return NotStarted::NoPermission;
    char head[4] = {};
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    const std::string_view h(head, got > 0 ? std::size_t(got) : 0);
    return h.starts_with("\177ELF") || h.starts_with("#!") ? NotStarted::NoPermission
                                                           : NotStarted::NotAProgram;
}

// What the failure says, for the log: the user's message is made from its reason.
const char* told(NotStarted why) {
    switch (why) {
    case NotStarted::EmptyLine:
        return "no program";
    case NotStarted::NotFound:
        return "not found";
    case NotStarted::NotAProgram:
        return "not a program";
    case NotStarted::NoPermission:
        return "no permission";
    case NotStarted::Refused:
        break;
    }
    return "refused";
}

bool hasFolder(std::string_view name) { return name.find_first_of("\\/:") != std::string_view::npos; }

// The search itself: the first candidate that is a program wins; otherwise the first thing of
// that name that was found says why none started.
std::string resolveProgram(const std::string& name, fs::PathLookup& lookup, Search search) {
    if (name.empty()) throw StartFailure(NotStarted::EmptyLine, name, told(NotStarted::EmptyLine));
    std::vector<std::string> candidates{name};
    if (cmdline::withoutExe(name) != name) candidates.push_back(cmdline::withoutExe(name));
    // On PATH also in lower case, as Linux programs are named ("WinHelp" is "winhelp").
    std::vector<std::string> onPath;
    for (const auto& c : candidates)
        for (const auto& variant : {c, text::lcase(c)})
            if (std::find(onPath.begin(), onPath.end(), variant) == onPath.end()) onPath.push_back(variant);
    std::optional<NotStarted> why;
    auto usable = [&](const std::string& host) {
        const std::optional<NotStarted> u = unusable(host);
        if (!u) return true;
        if (!why && *u != NotStarted::NotFound) why = u;
        return false;
    };
    if (search == Search::CurrentFolderFirst || hasFolder(name)) {
        for (const auto& c : candidates) {
            const fs::PathLookup::Result r = lookup.resolve(c);
            if (r.exists && usable(r.host)) return r.host;
            if (r.denied && !why) why = NotStarted::NoPermission;
        }
    }
    if (!hasFolder(name)) {
        const char* path = std::getenv("PATH");
        std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
        while (true) {
            const std::size_t colon = rest.find(':');
            const std::string dir(rest.substr(0, colon));
            if (dir.starts_with('/')) {
                for (const auto& variant : onPath) {
                    const std::string host = dir + "/" + variant;
                    if (usable(host)) return host;
                }
            }
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    throw StartFailure(why.value_or(NotStarted::NotFound), name, told(why.value_or(NotStarted::NotFound)));
}

long realSpawn(const Launch& l) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(l.program.c_str()));
    for (const auto& a : l.args)
        argv.push_back(const_cast<char*>(a.c_str()));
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
    if (rc != 0) {
        // The file was found a moment ago: a missing file now is its interpreter or loader.
        const NotStarted why = rc == EACCES || rc == EPERM                      ? NotStarted::NoPermission
                               : rc == ENOEXEC || rc == ENOENT || rc == ENOTDIR ? NotStarted::NotAProgram
                                                                                : NotStarted::Refused;
        throw StartFailure(why, l.program, std::strerror(rc));
    }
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

StartFailure::StartFailure(NotStarted why, std::string programAsWritten, const std::string& what)
    : Failure(what), reason(why), program(std::move(programAsWritten)) {}

std::string findProgram(const std::string& name, Search search) {
    fs::PathLookup lookup;
    return resolveProgram(name, lookup, search);
}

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
    for (auto& a : l.args)
        out.args.push_back(std::move(a.written));
    return out;
}

Spawner setSpawner(Spawner spawner) { return std::exchange(customSpawner(), std::move(spawner)); }

long spawn(const Launch& launch) { return customSpawner() ? customSpawner()(launch) : realSpawn(launch); }

StandIn setStandIn(const std::string& name, StandIn standIn) {
    const std::string key = text::lcase(cmdline::withoutExe(name));
    StandIn old;
    if (const auto it = standIns().find(key); it != standIns().end()) {
        old = std::move(it->second);
        standIns().erase(it);
    }
    if (standIn) standIns()[key] = std::move(standIn);
    return old;
}

UnusableName::UnusableName(Why why, std::string nameAsRead)
    : Failure(why == NoSuchDrive ? "no such drive" : "bad file name"), reason(why),
      name(std::move(nameAsRead)) {}

namespace {
std::string openedFile(std::string_view tail, fs::PathLookup& lookup) {
    const std::string name = cmdline::wholeName(tail);
    // The current folder, which an empty path names, is no file: "notepad.exe " alone opens none.
    if (name.empty()) return {};
    const fs::PathLookup::Result r = lookup.resolve(name);
    if (!r.drive) throw UnusableName(UnusableName::NoSuchDrive, name);
    if (!r.windowsNames) throw UnusableName(UnusableName::NotAWindowsName, name);
    return r.host;
}

long run(std::string_view line, int windowStyle, Search search, Reads reads) {
    fs::PathLookup lookup;
    cmdline::Line s = cmdline::read(
        line, lookup, search == Search::PathOnly ? cmdline::Program::FirstWord : cmdline::Program::Searched);
    // A name that can't be used is told as such whether or not there is a program to give it to.
    std::optional<std::string> file;
    if (reads == Reads::OneFileName) file = openedFile(s.tail, lookup);
    std::string program;
    try {
        program = resolveProgram(s.program, lookup, search);
    } catch (const StartFailure& e) {
        if (e.reason == NotStarted::EmptyLine) throw;
        std::string name = s.program;
        if (const std::size_t cut = name.find_last_of("\\/:"); cut != std::string::npos)
            name = name.substr(cut + 1);
        auto it = standIns().find(text::lcase(cmdline::withoutExe(name)));
        if (it == standIns().end()) throw;
        // Only the stand-in's own "no" is a failure to start; what it throws goes on as it is, so
        // a fault of ours reaches the caller's attempt and is not taken for a missing program.
        if (it->second(s.tail)) return 0;
        throw StartFailure(e.reason, s.program, "its stand-in could not start");
    }
    Launch l;
    l.program = program;
    l.windowStyle = windowStyle;
    if (file) {
        if (!file->empty()) l.args.push_back(std::move(*file));
    } else {
        for (auto& a : s.args)
            l.args.push_back(std::move(a.host));
    }
    char buf[4096];
    l.folder = ::getcwd(buf, sizeof buf) ? buf : "";
    try {
        return spawn(l);
    } catch (const StartFailure& e) {
        throw StartFailure(e.reason, s.program, e.what());
    }
}
} // namespace

std::string openedFile(std::string_view tail) {
    fs::PathLookup lookup;
    return openedFile(tail, lookup);
}

long shell(std::string_view line, int windowStyle) {
    return run(line, windowStyle, Search::CurrentFolderFirst, Reads::Arguments);
}

long shellSystem(std::string_view line, int windowStyle, Reads reads) {
    return run(line, windowStyle, Search::PathOnly, reads);
}

void endProcess() {
    if (endHandler()) endHandler()();
    std::_Exit(0);
}

std::function<void()> setEndHandler(std::function<void()> handler) {
    return std::exchange(endHandler(), std::move(handler));
}

} // namespace platform::process
