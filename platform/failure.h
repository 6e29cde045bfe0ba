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
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a skipped step is told of; attempt calls them, both never throw.
void skippedFailure(std::string_view what, const std::source_location& where) noexcept;
void skippedFault(std::string_view what, const std::source_location& where) noexcept;

// Called on every fault after it is logged; none by default. Returns the hook it replaces.
using FaultHook = void (*)(std::string_view what, const std::source_location& where);
FaultHook setFaultHook(FaultHook hook) noexcept;

// Runs one step; a failure of that step is dropped so the caller goes on with the next one.
template <class F>
bool attempt(F&& step, const std::source_location& where = std::source_location::current()) noexcept {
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
