#pragma once
// What every test shares: a temporary drive C: of its own that is also the current folder,
// a recording spawner in place of real processes, and small file helpers.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// Writes bytes exactly as given (no line-end translation) to a host path, making folders.
void writeFile(const std::string& hostPath, const std::string& bytes);
std::string readFile(const std::string& hostPath);

// A disk that takes files up to a given size and no larger, as a nearly full one does, for as
// long as it lives: writes past it fail (a file size limit, with its signal ignored).
class DiskRoom {
public:
    explicit DiskRoom(std::size_t maxFileSize);
    ~DiskRoom();
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    unsigned long long oldLimit_;
    void (*oldHandler_)(int);
};

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The host path of a path on the temporary drive C:, such as "games/x.qlp".
    std::string host(const std::string& relative) const;
    // Writes a .qlp-style text: lines joined with CR LF, one after the last.
    void writeLines(const std::string& relative, const std::vector<std::string>& lines);

    std::string root;                              // host folder of drive C:
    std::vector<platform::process::Launch> spawned; // what the program tried to start
};

} // namespace testsupport
