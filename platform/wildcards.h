#pragma once
// DOS wildcards as file lists match them: "*" and "?", several patterns joined by ";", blanks
// around each one ignored, without regard to case. A list is read once and then tried against
// every name of a folder, so a long list costs little more per name than a short one.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform::fs {

class Wildcards {
public:
    explicit Wildcards(std::string_view patterns);
    bool matches(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    bool everything_ = false;
    // "*" followed by plain text ("*.zip", "*abc", "*"), by that text, in lower case: a name is
    // looked up once for each length the endings come in, however many patterns there are.
    std::unordered_set<std::string, Hash, std::equal_to<>> endings_;
    std::vector<std::size_t> endingLengths_; // ascending, each once
    std::unordered_set<std::string> names_;  // patterns without a wildcard, in lower case
    std::vector<std::string> others_;        // the rest, in lower case, each once
};

// One name against a ";"-joined list.
bool matchesPattern(std::string_view name, std::string_view patterns);

// One name against one pattern as it stands, tried character by character: the rule that a
// list's lookups give the same answers as.
bool matchesWildcard(std::string_view name, std::string_view pattern);

} // namespace platform::fs
