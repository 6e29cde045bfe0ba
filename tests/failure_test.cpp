#include "platform/failure.h"
#include "tests/support.h"

#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

struct Logged {
    QtMsgType type;
    QString category, message;
};
std::vector<Logged>* logged = nullptr;
void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    logged->push_back({type, QString::fromUtf8(context.category), message});
}

std::vector<unsigned>* faults = nullptr; // the lines of the attempts the hook was told of
void recordFault(std::string_view, const platform::SourceLocation& where) { faults->push_back(where.line()); }

// Catches what attempt logs and tells the fault hook for as long as it lives.
class Listening {
public:
    explicit Listening(bool failuresShown) {
        logged = &messages;
        faults = &hooked;
        QLoggingCategory::setFilterRules(failuresShown ? "orvalin.failures=true" : "");
        oldHandler_ = qInstallMessageHandler(record);
    }
    ~Listening() {
        qInstallMessageHandler(oldHandler_);
        QLoggingCategory::setFilterRules("");
        logged = nullptr;
        faults = nullptr;
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    std::vector<Logged> messages;
    std::vector<unsigned> hooked;

private:
    QtMessageHandler oldHandler_;
    testsupport::ScopedSeam hook_ = testsupport::faultHook(recordFault);
};

} // namespace

// Both kinds of failure are skipped; an expected one is logged only when asked for, a fault of
// ours always, and only a fault reaches the hook that fails a test. Each log names the attempt.
TEST(Attempt, SkipsEveryFailureButLogsOnlyFaultsUnlessAsked) {
    struct Case {
        const char* name;
        std::function<void()> step;
        bool shown;     // orvalin.failures=true
        int expectType; // -1: nothing logged
        const char* what;
        bool hooked;
    } cases[] = {
        {"failure, default", [] { throw Failure("path not found"); }, false, -1, "path not found", false},
        {"failure, shown", [] { throw Failure("path not found"); }, true, QtInfoMsg, "path not found", false},
        {"fault, default", [] { (void)std::vector<int>{}.at(3); }, false, QtWarningMsg, "vector", true},
        {"fault, shown", [] { throw std::logic_error("bad index"); }, true, QtWarningMsg, "bad index", true},
        {"not std", [] { throw 42; }, false, QtWarningMsg, "no standard type", true},
    };
    for (const Case& c : cases) {
        Listening l(c.shown);
        const int line = __LINE__ + 1;
        const bool went = attempt(c.step);
        EXPECT_FALSE(went) << c.name;
        if (c.expectType < 0) {
            EXPECT_TRUE(l.messages.empty()) << c.name;
        } else {
            ASSERT_EQ(l.messages.size(), 1u) << c.name;
            const Logged& m = l.messages[0];
            EXPECT_EQ(m.type, c.expectType) << c.name;
            EXPECT_EQ(m.category, "orvalin.failures") << c.name;
            EXPECT_TRUE(m.message.contains(c.what)) << c.name << ": " << m.message.toStdString();
            EXPECT_TRUE(m.message.contains("failure_test.cpp:" + QString::number(line)))
                << m.message.toStdString();
        }
        EXPECT_EQ(l.hooked, c.hooked ? std::vector<unsigned>{unsigned(line)} : std::vector<unsigned>{})
            << c.name;
    }
}

TEST(Attempt, AStepThatGoesThroughLogsNothing) {
    Listening l(true);
    int ran = 0;
    EXPECT_TRUE(attempt([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(l.messages.empty());
    EXPECT_TRUE(l.hooked.empty());
}
