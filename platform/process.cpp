#include "platform/process.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

bool isFile(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withoutExe(const std::string& name) {
    if (name.size() > 4 && text::iequals(std::string_view(name).substr(name.size() - 4), ".exe"))
        return name.substr(0, name.size() - 4);
    return name;
}

bool hasFolder(std::string_view name) {
    return name.find_first_of("\\/:") != std::string_view::npos;
}

// The host file a program name stands for: a path through the drive map, a bare name from
// the current folder and then from PATH, each as given and with ".exe" dropped.
std::string resolveProgram(const std::string& name) {
    if (name.empty()) return {};
    std::vector<std::string> candidates{name};
    if (withoutExe(name) != name) candidates.push_back(withoutExe(name));
    for (const auto& c : candidates) {
        const std::string here = fs::toHost(c);
        if (isExecutableFile(here)) return here;
    }
    if (hasFolder(name)) return {};
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string dir(rest.substr(0, colon));
        for (const auto& c : candidates) {
            for (const auto& variant : {c, text::lcase(c)}) {
                const std::string host = (dir.empty() ? std::string(".") : dir) + "/" + variant;
                if (isExecutableFile(host)) return host;
            }
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

// Arguments as the C runtime of Windows cuts them: blanks part them, double quotes group,
// backslashes count only before a quote. Each token keeps where it stood in the tail.
struct Token {
    std::string value;
    std::size_t begin, end;
    bool quoted;
};

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (true) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        Token t{{}, i, i, false};
        bool inQuotes = false;
        while (i < s.size() && (inQuotes || (s[i] != ' ' && s[i] != '\t'))) {
            std::size_t slashes = 0;
            while (i < s.size() && s[i] == '\\') ++slashes, ++i;
            if (i < s.size() && s[i] == '"') {
                t.value.append(slashes / 2, '\\');
                if (slashes % 2) {
                    t.value += '"';
                } else {
                    t.quoted = true;
                    if (inQuotes && i + 1 < s.size() && s[i + 1] == '"') {
                        t.value += '"';
                        ++i;
                    } else {
                        inQuotes = !inQuotes;
                    }
                }
                ++i;
            } else {
                t.value.append(slashes, '\\');
                if (i < s.size() && (inQuotes || (s[i] != ' ' && s[i] != '\t'))) t.value += s[i++];
            }
        }
        t.end = i;
        out.push_back(std::move(t));
    }
    return out;
}

bool namesFile(std::string_view dosPath) {
    try {
        return isFile(fs::toHost(dosPath));
    } catch (const Failure&) {
        return false;
    }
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
    std::thread([pid] {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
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
    Split out;
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t tailStart;
    if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        out.program = std::string(line.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
        tailStart = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        // An unquoted program path with blanks: the shortest prefix that names a file wins.
        std::size_t chosen = line.find_first_of(" \t", i);
        for (std::size_t pos = i;;) {
            const std::size_t end = line.find_first_of(" \t", pos);
            if (namesFile(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i))) {
                chosen = end;
                break;
            }
            if (end == std::string_view::npos) break;
            pos = end + 1;
        }
        out.program = std::string(line.substr(i, chosen == std::string_view::npos ? std::string_view::npos : chosen - i));
        tailStart = chosen == std::string_view::npos ? line.size() : chosen;
    }
    if (tailStart < line.size() && (line[tailStart] == ' ' || line[tailStart] == '\t')) ++tailStart;
    out.tail = std::string(line.substr(std::min(tailStart, line.size())));

    // A path argument with blanks, such as a cartridge name, is one argument when the joined
    // text names a file: the same rule as for the program path.
    const std::vector<Token> tokens = tokenize(out.tail);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (!t.quoted && fs::isAbsoluteDosPath(t.value) && !namesFile(t.value)) {
            for (std::size_t m = k + 1; m < tokens.size() && !tokens[m].quoted; ++m) {
                const std::string joined = out.tail.substr(t.begin, tokens[m].end - t.begin);
                if (namesFile(joined)) {
                    out.args.push_back(joined);
                    k = m;
                    goto next;
                }
            }
        }
        out.args.push_back(t.value);
    next:;
    }
    return out;
}

void setSpawner(Spawner spawner) { customSpawner() = std::move(spawner); }

long spawn(const Launch& launch) { return customSpawner() ? customSpawner()(launch) : realSpawn(launch); }

void setStandIn(const std::string& name, StandIn standIn) { standIns()[text::lcase(withoutExe(name))] = std::move(standIn); }

long shell(std::string_view line, int windowStyle) {
    const Split s = split(line);
    if (s.program.empty()) throw Failure("file not found");
    const std::string program = resolveProgram(s.program);
    if (program.empty()) {
        std::string name = s.program;
        if (const std::size_t cut = name.find_last_of("\\/:"); cut != std::string::npos) name = name.substr(cut + 1);
        auto it = standIns().find(text::lcase(withoutExe(name)));
        if (it != standIns().end() && it->second(s.tail)) return 0;
        throw Failure("file not found");
    }
    Launch l;
    l.program = program;
    l.windowStyle = windowStyle;
    for (const auto& a : s.args) {
        // A path on a drive the map doesn't know goes to the program as it was written.
        std::string arg = a;
        if (fs::isAbsoluteDosPath(a)) attempt([&] { arg = fs::toHost(a); });
        l.args.push_back(std::move(arg));
    }
    char buf[4096];
    l.folder = ::getcwd(buf, sizeof buf) ? buf : "";
    return spawn(l);
}

void endProcess() {
    if (endHandler()) endHandler()();
    std::_Exit(0);
}

void setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace platform::process
