// Command lines of any bytes are split and resolved without a fault: the split never makes
// text up, and whatever would be started is an executable ordinary file.
#include "fuzz/fuzzsupport.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/process.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using fuzzsupport::check;
namespace process = platform::process;

// Holds every Launch the spawner is handed; it is cleared before each shell call and read right
// after it, so it only ever shows what one input started.
std::vector<process::Launch>& started() {
    static std::vector<process::Launch> l;
    return l;
}

// True only when host is an existing ordinary file (stat follows links) that this process may
// execute, so a folder or the plain text file both fail.
bool executableFile(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(host.c_str(), X_OK) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        const std::string& s = fuzzsupport::scratch();
        fuzzsupport::put("c/Program Files/Emu/emu.exe", "#!/bin/sh\n", true);
        fuzzsupport::put("c/EMU/EMU", "#!/bin/sh\n", true);
        fuzzsupport::put("c/tool", "#!/bin/sh\n", true);
        fuzzsupport::put("c/Roms/my game.zip", "x");
        fuzzsupport::put("c/Roms/a b c/d e.rom", "x");
        fuzzsupport::put("c/plain.txt", "x");
        fuzzsupport::put("bin/onpath", "#!/bin/sh\n", true);
        ::setenv("PATH", (s + "/bin").c_str(), 1);
        // The spawner records the launch and returns 1 without starting anything, so shell can be
        // driven by any bytes without running a program.
        process::setSpawner([](const process::Launch& l) {
            started().push_back(l);
            return 1L;
        });
        // Stand-ins would open windows; here they only take the line.
        for (const char* name : {"notepad", "WinHelp"})
            process::setStandIn(name, [](const std::string&) { return true; });
        return true;
    }();
    (void)ready;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const fuzzsupport::InFolder here(fuzzsupport::scratch() + "/c");
    platform::fs::setDriveMap({{'C', fuzzsupport::scratch() + "/c"}});

    const process::Split s = process::split(line);
    // The program and argument lengths are summed. The split may drop quotes or spaces but never
    // add bytes, so a 7-byte line whose parts come to 8 bytes fails here.
    std::size_t taken = s.program.size();
    for (const auto& a : s.args)
        taken += a.size();
    check(taken <= line.size(), "a split adds no text", line);
    check(s.tail.size() <= line.size(), "the tail is part of the line", line);

    started().clear();
    // A refused line throws platform::Failure, which is an accepted outcome; only launches that
    // reached the spawner are checked.
    try {
        process::shell(line, process::NormalFocus);
    } catch (const platform::Failure&) {
    }
    for (const auto& l : started())
        check(executableFile(l.program), "only an executable ordinary file is started", line);
    return 0;
}
