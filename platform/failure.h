#pragma once
// Failing services throw Failure; the forms decide per step whether a failure is skipped
// (attempt) so that the handler goes on with its next step, or left to the caller.
//
// A skipped step is never shown to the user, but the two kinds are told apart for whoever
// maintains the program: a Failure (a file that can't be opened, a folder that can't be reached,
// a program that won't start) is what the design expects and is logged under the category
// "orvalin.failures", which is off unless asked for (QT_LOGGING_RULES="orvalin.failures=true");
// any other exception is a fault of ours and is logged as a warning on standard error, and the
// fault hook (the tests' way to fail the test that met it) is told of it.
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a step was attempted, as std::source_location would say it, made from the builtins gcc
// and clang share: Debian 12's clang 14 has no std::source_location with Debian's libstdc++.
// As default arguments, the builtins give the place of the call that leaves them out.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        return SourceLocation(file, line, function);
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    constexpr SourceLocation(const char* file, unsigned line, const char* function) noexcept
        : file_(file), line_(line), function_(function) {}
    const char* file_;
    unsigned line_;
    const char* function_;
};

// Where a skipped step is told of; attempt calls them, both never throw.
void skippedFailure(std::string_view what, const SourceLocation& where) noexcept;
void skippedFault(std::string_view what, const SourceLocation& where) noexcept;

// Called on every fault after it is logged; none by default. Returns the hook it replaces.
using FaultHook = void (*)(std::string_view what, const SourceLocation& where);
FaultHook setFaultHook(FaultHook hook) noexcept;

// Runs one step; a failure of that step is dropped so the caller goes on with the next one.
template <class F> bool attempt(F&& step, const SourceLocation& where = SourceLocation::current()) noexcept {
    try {
        step();
        return true;
    } catch (const Failure& f) {
        skippedFailure(f.what(), where);
    } catch (const std::exception& e) {
        skippedFault(e.what(), where);
    } catch (...) {
        skippedFault("an exception of no standard type", where);
    }
    return false;
}

} // namespace platform
