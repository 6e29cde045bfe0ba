#pragma once
// What every test shares: a temporary drive C: of its own that is also the current folder,
// a recording spawner in place of real processes, message boxes, questions and notification
// icons recorded instead of shown, and small file helpers.
#include "platform/notifyicon.h"
#include "platform/process.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Writes bytes exactly as given (no line-end translation) to a host path, making folders.
void writeFile(const std::string& hostPath, const std::string& bytes);
std::string readFile(const std::string& hostPath);
// Orvalin's own command line, as one argument after the program's name (none when empty).
void startWith(const std::string& commandLine);

// Keeps the records Shell_NotifyIconA was given, in order, and takes every one.
struct RecordingNotifyIcons : platform::NotifyIconShell {
    bool notify(std::uint32_t message, const platform::NOTIFYICONDATA& data) override {
        calls.emplace_back(message, data);
        return true;
    }
    std::vector<std::pair<std::uint32_t, platform::NOTIFYICONDATA>> calls;
};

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

    std::string root;                               // host folder of drive C:
    std::vector<platform::process::Launch> spawned; // what the program tried to start
    std::vector<std::string> messages;              // message boxes shown, by their text
    // Questions asked, each as its text and title, and the answer each of them gets.
    std::vector<std::pair<std::string, std::string>> questions;
    bool answer = false;
    // What went to the notification area; no test puts an icon on the desktop unless it asks.
    std::shared_ptr<RecordingNotifyIcons> notifyicons = std::make_shared<RecordingNotifyIcons>();
};

} // namespace testsupport
