#pragma once
// Failing services throw Failure; the forms decide per step whether a failure is skipped
// (attempt) or left to the caller, as the old "resume next" handlers did.
#include <stdexcept>
#include <string>

namespace platform {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs one step; a failure of that step is dropped so the caller goes on with the next one.
template <class F> bool attempt(F&& step) noexcept {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace platform
