// Every test runs on Qt's offscreen platform: ctest starts a process for each, the test binary run by
// hand runs them all in one.
#include "platform/application.h"
#include "platform/failure.h"
#include "resources/resources.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler passedOn = nullptr;

// The offscreen platform says this at every raise of a window, hundreds of times a run, which
// would hide the warnings that matter.
void dropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()")) return;
    passedOn(type, context, message);
}

// An exception other than a Failure in a skipped step is a fault of ours: the test that met it fails.
void failTheTest(std::string_view what, const platform::SourceLocation& where) {
    ADD_FAILURE_AT(where.file_name(), int(where.line()))
        << "a skipped step threw an unexpected exception: " << what << " (in " << where.function_name()
        << ")";
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    passedOn = qInstallMessageHandler(dropRaiseNotice);
    platform::setFaultHook(failTheTest);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::keepLargeBlocks();
    platform::useClassicLook();
    resources::init();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
