#pragma once
// DOS wildcards as file lists match them: "*" and "?", several patterns joined by ";", blanks
// around each one ignored, without regard to case. A list is read once and then tried against
// every name of a folder, so a long list costs little more per name than a short one.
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
    bool everything_ = false;
    std::unordered_set<std::string> endings_; // "*.zip" and its kind, by their ending (".zip"), in lower case
    std::unordered_set<std::string> names_;   // patterns without a wildcard, in lower case
    std::vector<std::string> others_;         // the rest, in lower case, each once
};

// One name against a ";"-joined list.
bool matchesPattern(std::string_view name, std::string_view patterns);

} // namespace platform::fs
