/*
 * Sets up a scratch folder under /tmp that fuzz targets share: it is made once and removed at
 * exit. put writes files into it, InFolder switches the current folder for one scope and restores
 * it, and check aborts on a broken promise so the fuzzer keeps the input.
 */
#include "fuzz/fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzzsupport {

const std::string& scratch() {
    // Never destroyed, so the removal at exit still has its name.
    static const std::string* dir = [] {
        char templ[] = "/tmp/orvalin-fuzz-XXXXXX";
        auto* d = new std::string(::mkdtemp(templ));
        // The exit handler asks scratch() again, which works because the name is never destroyed.
        std::atexit([] { std::filesystem::remove_all(scratch()); });
        return d;
    }();
    return *dir;
}

void put(const std::string& relative, std::string_view bytes, bool executable) {
    const std::filesystem::path p = scratch() + "/" + relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    // Replace leaves only the owner's read, write and execute bits.
    if (executable)
        std::filesystem::permissions(p, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
}

// The folder current at construction is held open, so the destructor returns to it even if that
// folder is renamed meanwhile.
InFolder::InFolder(const std::string& folder) : before_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (::chdir(folder.c_str()) != 0) std::abort();
}

InFolder::~InFolder() {
    if (before_ < 0) return;
    if (::fchdir(before_) != 0) std::abort();
    ::close(before_);
}

void check(bool holds, const char* promise, std::string_view input) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\ninput (%zu bytes): ", promise, input.size());
    // At most 400 bytes are echoed, printable ASCII as is and others escaped, so a line feed
    // prints as \x0a.
    for (unsigned char c : input.substr(0, 400))
        std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace fuzzsupport
