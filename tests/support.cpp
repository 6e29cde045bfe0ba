#include "tests/support.h"

#include "launcher/form1.h"
#include "platform/dosfs.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tray/form4.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

void writeFile(const std::string& hostPath, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path());
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void startWith(const std::string& commandLine) {
    std::string arg = commandLine;
    char name[] = "orvalin";
    char* argv[] = {name, arg.data(), nullptr};
    platform::process::setArguments(commandLine.empty() ? 1 : 2, argv);
}

std::string readFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

DiskRoom::DiskRoom(std::size_t maxFileSize) {
    rlimit lim;
    ::getrlimit(RLIMIT_FSIZE, &lim);
    oldLimit_ = lim.rlim_cur;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    lim.rlim_cur = maxFileSize;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lim), 0);
}

DiskRoom::~DiskRoom() {
    rlimit lim;
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = oldLimit_;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, oldHandler_);
}

void DriveTest::SetUp() {
    char templ[] = "/tmp/orvalin-test-XXXXXX";
    root = ::mkdtemp(templ);
    ASSERT_EQ(::chdir(root.c_str()), 0);
    platform::fs::setDriveMap({{'C', root}});
    platform::process::setSpawner([this](const platform::process::Launch& l) {
        spawned.push_back(l);
        return long(spawned.size());
    });
    platform::process::setArguments(0, nullptr);
    platform::setMessagePresenter(
        [this](const std::string& text, const std::string&) { messages.push_back(text); });
    platform::setQuestionPresenter([this](const std::string& text, const std::string& title) {
        questions.emplace_back(text, title);
        return answer;
    });
    platform::setNotifyIconShell(notifyicons);
}

void DriveTest::TearDown() {
    form4.unload();
    form1.unload();
    platform::Screen::setMousePointer(platform::Screen::Default);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    platform::process::setSpawner({});
    platform::setMessagePresenter({});
    platform::setQuestionPresenter({});
    platform::setNotifyIconShell({});
    ::chdir("/");
    std::filesystem::remove_all(root);
}

std::string DriveTest::host(const std::string& relative) const { return root + "/" + relative; }

void DriveTest::writeLines(const std::string& relative, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines)
        bytes += l + "\r\n";
    writeFile(host(relative), bytes);
}

} // namespace testsupport
