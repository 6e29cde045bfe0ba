#pragma once
// What every test shares: a temporary drive C: of its own that is also the current folder,
// a recording spawner in place of real processes, message boxes, questions and notification
// icons recorded instead of shown, guards that put a seam in place for a while, and small file
// helpers.
#include "platform/failure.h"
#include "platform/messagebox.h"
#include "platform/notifyicon.h"
#include "platform/pathlookup.h"
#include "platform/process.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Writes bytes exactly as given (no line-end translation) to a host path, making folders.
void writeFile(const std::string& hostPath, const std::string& bytes);
std::string readFile(const std::string& hostPath);
// Orvalin's own command line for the rest of the test, as one argument after the program's name
// (none when empty). Only in a DriveTest, which puts the arguments back when the test ends.
void startWith(const std::string& commandLine);

// Holds a seam in place for as long as it lives: when it goes, at the end of its scope however
// that is left (a failed ASSERT returns from the test), it puts back what the seam held before.
// Guards made one after another undo in the opposite order, so each puts back its predecessor's.
class [[nodiscard]] ScopedSeam {
public:
    explicit ScopedSeam(std::function<void()> restore) : restore_(std::move(restore)) {}
    ScopedSeam(ScopedSeam&& other) noexcept : restore_(std::exchange(other.restore_, nullptr)) {}
    ScopedSeam& operator=(ScopedSeam&&) = delete;
    ~ScopedSeam() {
        if (restore_) restore_();
    }

private:
    std::function<void()> restore_;
};

// Puts the value in place through a setter that returns what it replaces.
template <class Setter, class Value> ScopedSeam scopedSeam(Setter set, Value value) {
    return ScopedSeam([set, old = set(std::move(value))]() mutable { set(std::move(old)); });
}

// One guard for each seam of the platform (see HACKING.md). A function handed to a seam must not
// hold on to a local by reference that dies before the guard does: declare the local first.
ScopedSeam spawner(platform::process::Spawner spawner);
ScopedSeam standIn(const std::string& name, platform::process::StandIn standIn);
// The stand-in that one of the program's own functions registers ("notepad" by
// platform::registerNotepadStandIn, "winhelp" by registerwinhelpstandin).
ScopedSeam registeredStandIn(const std::string& name, void (*registerIt)());
ScopedSeam endHandler(std::function<void()> handler);
ScopedSeam arguments(const std::string& commandLine); // as startWith gives it
ScopedSeam messagePresenter(platform::MessagePresenter presenter);
ScopedSeam questionPresenter(platform::QuestionPresenter presenter);
ScopedSeam notifyIconShell(std::shared_ptr<platform::NotifyIconShell> shell);
ScopedSeam driveMap(const std::map<char, std::string>& hostRoots);
ScopedSeam environmentDriveMap(); // the map ORVALIN_DRIVES gives, as the program reads it
ScopedSeam listingClock(platform::fs::ListingClock clock);
ScopedSeam faultHook(platform::FaultHook hook);
ScopedSeam formsFace(const std::string& fontFile);
// Not a seam, but as much the whole process's: an environment variable, unset when nullopt.
ScopedSeam environment(const std::string& name, std::optional<std::string> value);

// The steps attempt skipped, each as its orvalin.failures log line, while it lives; other log
// lines go on to where they went before.
class SkippedSteps {
public:
    SkippedSteps();
    ~SkippedSteps();
    SkippedSteps(const SkippedSteps&) = delete;
    SkippedSteps& operator=(const SkippedSteps&) = delete;
    std::vector<std::string> lines;
};

// Keeps the records Shell_NotifyIconA was given, in order, and takes every one unless told to
// refuse them all, as a shell does that can put an icon nowhere.
struct RecordingNotifyIcons : platform::NotifyIconShell {
    bool notify(std::uint32_t message, const platform::NOTIFYICONDATA& data) override {
        calls.emplace_back(message, data);
        return takes;
    }
    std::vector<std::pair<std::uint32_t, platform::NOTIFYICONDATA>> calls;
    bool takes = true;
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

// Thrown by the end handler DriveTest puts in place, after it has failed the test.
struct ProcessEnded {};

// Puts every seam but the fault hook (which tests/main.cpp sets for the whole run) in place for
// the test, and in TearDown puts the real one back:
//   drive map            C: is a new temporary folder, also the current folder; then ORVALIN_DRIVES
//   spawner              records into spawned; then the real one
//   stand-ins            none for "notepad" and "winhelp"; then none
//   end handler          fails the test and throws ProcessEnded; then none
//   arguments            none; then none
//   message, question    record into messages and questions (answered by answer); then the boxes
//   notification shell   records into notifyicons; then the desktop's
//   listing clock        the real one; then the real one
//   forms' face          the classic one; then the classic one
class DriveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The host path of a path on the temporary drive C:, such as "games/x.qlp".
    std::string host(const std::string& relative) const;
    // Writes a .qlp-style text: lines joined with CR LF, one after the last.
    void writeLines(const std::string& relative, const std::vector<std::string>& lines);
    // Holds a guard until the test ends, for a fixture's own SetUp: TearDown undoes it once the
    // forms are unloaded, before it puts the real seams back.
    void keep(ScopedSeam seam);

    std::string root;                               // host folder of drive C:
    std::vector<platform::process::Launch> spawned; // what the program tried to start
    std::vector<std::string> messages;              // message boxes shown, by their text
    // Questions asked, each as its text and title, and the answer each of them gets.
    std::vector<std::pair<std::string, std::string>> questions;
    bool answer = false;
    // What went to the notification area; no test puts an icon on the desktop unless it asks.
    std::shared_ptr<RecordingNotifyIcons> notifyicons = std::make_shared<RecordingNotifyIcons>();

private:
    friend void startWith(const std::string& commandLine);
    static DriveTest* running_; // the test between SetUp and TearDown, for startWith
    std::vector<ScopedSeam> kept_;
};

} // namespace testsupport
