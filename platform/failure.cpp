#include "platform/failure.h"

#include <QLoggingCategory>
#include <QMessageLogger>
#include <QUtf8StringView>
#include <atomic>

namespace platform {
namespace {

// Debug and info messages stay off by default; warnings show.
const QLoggingCategory& failures() {
    static const QLoggingCategory category("orvalin.failures", QtWarningMsg);
    return category;
}

std::atomic<FaultHook> faultHook{nullptr};

QMessageLogger loggerAt(const SourceLocation& where) {
    return QMessageLogger(where.file_name(), int(where.line()), where.function_name(),
                          failures().categoryName());
}

QString place(const SourceLocation& where) {
    return QStringLiteral("%1:%2 (%3)")
        .arg(QString::fromUtf8(where.file_name()))
        .arg(where.line())
        .arg(QString::fromUtf8(where.function_name()));
}

} // namespace

void skippedFailure(std::string_view what, const SourceLocation& where) noexcept {
    try {
        if (!failures().isInfoEnabled()) return;
        loggerAt(where).info(failures).noquote()
            << "skipped a step at" << place(where) << "-" << QUtf8StringView(what).toString();
    } catch (...) {
        // Logging is a help to the maintainer; it never stops the program going on.
    }
}

void skippedFault(std::string_view what, const SourceLocation& where) noexcept {
    try {
        if (failures().isWarningEnabled())
            loggerAt(where).warning(failures).noquote()
                << "skipped a step at" << place(where)
                << "on an unexpected exception:" << QUtf8StringView(what).toString();
    } catch (...) {
    }
    if (const FaultHook hook = faultHook.load()) hook(what, where);
}

FaultHook setFaultHook(FaultHook hook) noexcept { return faultHook.exchange(hook); }

} // namespace platform
