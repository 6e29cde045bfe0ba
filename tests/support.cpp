#include "tests/support.h"

#include "launcher/form1.h"
#include "platform/dosfs.h"
#include "platform/formsface.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tray/form4.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

void writeFile(const std::string& hostPath, const std::string& bytes) {
    // Missing parent folders are created first; binary mode writes "\r\n" unchanged.
    std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path());
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the soft limit changes; the hard limit stays. With SIGXFSZ ignored, a write past
// maxFileSize fails with EFBIG instead of killing the test process.
DiskRoom::DiskRoom(std::size_t maxFileSize) {
    rlimit lim;
    ::getrlimit(RLIMIT_FSIZE, &lim);
    oldLimit_ = lim.rlim_cur;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    lim.rlim_cur = maxFileSize;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lim), 0);
}

// Restores the saved soft limit and SIGXFSZ handler.
DiskRoom::~DiskRoom() {
    rlimit lim;
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = oldLimit_;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, oldHandler_);
}

namespace {
// The handler is a plain function, so it reaches the active SkippedSteps through these globals;
// only one can listen at a time.
SkippedSteps* listening = nullptr;
QtMessageHandler passedOn = nullptr;
void recordSkipped(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::string_view(context.category) == "orvalin.failures")
        listening->lines.push_back(message.toStdString());
    else
        passedOn(type, context, message);
}
} // namespace

SkippedSteps::SkippedSteps() {
    listening = this;
    // Turns the category on so its messages reach the handler at all.
    QLoggingCategory::setFilterRules("orvalin.failures=true");
    passedOn = qInstallMessageHandler(recordSkipped);
}

SkippedSteps::~SkippedSteps() {
    qInstallMessageHandler(passedOn);
    // Clearing the rules puts the categories back to their default filtering.
    QLoggingCategory::setFilterRules("");
    listening = nullptr;
}

namespace {
void setArguments(const std::string& commandLine) {
    std::string arg = commandLine;
    char name[] = "orvalin";
    char* argv[] = {name, arg.data(), nullptr};
    // The whole command line goes in as one argument; an empty line gives argc 1, not an empty
    // argument.
    platform::process::setArguments(commandLine.empty() ? 1 : 2, argv);
}

// Snapshots every mapped drive so an override can restore it.
std::map<char, std::string> currentDriveMap() {
    std::map<char, std::string> map;
    for (const char drive : platform::fs::drives())
        map[drive] = platform::fs::hostRoot(drive);
    return map;
}

// The stand-ins the program registers at its start; no test has them unless it asks.
constexpr const char* programStandIns[] = {"notepad", "winhelp"};
} // namespace

ScopedSeam spawner(platform::process::Spawner spawner) {
    return scopedSeam(platform::process::setSpawner, std::move(spawner));
}

ScopedSeam standIn(const std::string& name, platform::process::StandIn standIn) {
    return scopedSeam(
        [name](platform::process::StandIn s) { return platform::process::setStandIn(name, std::move(s)); },
        std::move(standIn));
}

ScopedSeam registeredStandIn(const std::string& name, void (*registerIt)()) {
    platform::process::StandIn old = platform::process::setStandIn(name, {});
    registerIt();
    return ScopedSeam([name, old] { platform::process::setStandIn(name, old); });
}

ScopedSeam endHandler(std::function<void()> handler) {
    return scopedSeam(platform::process::setEndHandler, std::move(handler));
}

ScopedSeam arguments(const std::string& commandLine) {
    const std::string old = platform::process::commandLine();
    setArguments(commandLine);
    return ScopedSeam([old] { setArguments(old); });
}

ScopedSeam messagePresenter(platform::MessagePresenter presenter) {
    return scopedSeam(platform::setMessagePresenter, std::move(presenter));
}

ScopedSeam questionPresenter(platform::QuestionPresenter presenter) {
    return scopedSeam(platform::setQuestionPresenter, std::move(presenter));
}

ScopedSeam notifyIconShell(std::shared_ptr<platform::NotifyIconShell> shell) {
    return scopedSeam(platform::setNotifyIconShell, std::move(shell));
}

ScopedSeam driveMap(const std::map<char, std::string>& hostRoots) {
    const std::map<char, std::string> old = currentDriveMap();
    platform::fs::setDriveMap(hostRoots);
    return ScopedSeam([old] { platform::fs::setDriveMap(old); });
}

ScopedSeam environmentDriveMap() {
    const std::map<char, std::string> old = currentDriveMap();
    platform::fs::useEnvironmentDriveMap();
    return ScopedSeam([old] { platform::fs::setDriveMap(old); });
}

ScopedSeam listingClock(platform::fs::ListingClock clock) {
    return scopedSeam(platform::fs::setListingClock, std::move(clock));
}

ScopedSeam faultHook(platform::FaultHook hook) { return scopedSeam(platform::setFaultHook, hook); }

ScopedSeam formsFace(const std::string& fontFile) {
    return scopedSeam([](const std::string& file) { return platform::useFormsFace(file); }, fontFile);
}

ScopedSeam environment(const std::string& name, std::optional<std::string> value) {
    // An empty optional unsets the variable; a variable that was unset before is unset again on
    // restore.
    const auto set = [name](const std::optional<std::string>& v) {
        v ? ::setenv(name.c_str(), v->c_str(), 1) : ::unsetenv(name.c_str());
    };
    const char* was = std::getenv(name.c_str());
    const std::optional<std::string> old = was ? std::optional<std::string>(was) : std::nullopt;
    set(value);
    return ScopedSeam([set, old] { set(old); });
}

void startWith(const std::string& commandLine) {
    // The arguments seam lives in the running test and is undone at its TearDown; with no test
    // running it would never be restored.
    if (!DriveTest::running_) {
        ADD_FAILURE() << "startWith outside a DriveTest: nothing would put the arguments back";
        return;
    }
    DriveTest::running_->keep(arguments(commandLine));
}

DriveTest* DriveTest::running_ = nullptr;

void DriveTest::SetUp() {
    running_ = this;
    char templ[] = "/tmp/orvalin-test-XXXXXX";
    // mkdtemp replaces XXXXXX with a unique suffix, and that folder becomes the test's root.
    root = ::mkdtemp(templ);
    ASSERT_EQ(::chdir(root.c_str()), 0);
    platform::fs::setDriveMap({{'C', root}});
    platform::process::setSpawner([this](const platform::process::Launch& l) {
        spawned.push_back(l);
        // Records the launch instead of running it and returns the count as a handle: 1 for the
        // first launch.
        return long(spawned.size());
    });
    for (const char* name : programStandIns)
        platform::process::setStandIn(name, {});
    // A test that expects the program to end installs its own handler; otherwise ending fails the
    // test and unwinds through ProcessEnded.
    platform::process::setEndHandler([] {
        ADD_FAILURE() << "the program ended the process";
        throw ProcessEnded{};
    });
    setArguments("");
    platform::setMessagePresenter(
        [this](const std::string& text, const std::string&) { messages.push_back(text); });
    platform::setQuestionPresenter([this](const std::string& text, const std::string& title) {
        questions.emplace_back(text, title);
        // Every question gets the fixture's preset answer.
        return answer;
    });
    platform::setNotifyIconShell(notifyicons);
    platform::fs::setListingClock({});
    platform::useFormsFace();
}

void DriveTest::TearDown() {
    // Forms go first, and their deferred deletes are flushed, before the seams they may use are
    // undone.
    form4.unload();
    form1.unload();
    platform::Screen::setMousePointer(platform::Screen::Default);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Popping from the back undoes the seams in reverse, so nested overrides of one hook unwind to
    // the first saved state.
    while (!kept_.empty())
        kept_.pop_back();
    platform::process::setSpawner({});
    for (const char* name : programStandIns)
        platform::process::setStandIn(name, {});
    platform::process::setEndHandler({});
    setArguments("");
    platform::setMessagePresenter({});
    platform::setQuestionPresenter({});
    platform::setNotifyIconShell({});
    platform::fs::setListingClock({});
    platform::useFormsFace();
    ::chdir("/");
    platform::fs::useEnvironmentDriveMap();
    std::filesystem::remove_all(root);
    running_ = nullptr;
}

void DriveTest::keep(ScopedSeam seam) { kept_.push_back(std::move(seam)); }

std::string DriveTest::host(const std::string& relative) const { return root + "/" + relative; }

void DriveTest::writeLines(const std::string& relative, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines)
        bytes += l + "\r\n";
    writeFile(host(relative), bytes);
}

} // namespace testsupport
