/*
 * Sorts a ";"-joined pattern list once into exact names, plain endings after a single leading "*",
 * and general patterns. matches() can then try a lowered name with hash lookups before it falls
 * back to the character matcher, and a "*.*" alternative makes every name match.
 */
#include "platform/wildcards.h"

#include <algorithm>

namespace platform::fs {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// One pattern, both in lower case; an iterative matcher with one backtrack point for "*".
bool wildcard(std::string_view name, std::string_view pat) {
    // starP remembers the last "*" and starN how much of the name it has taken, and a mismatch
    // retries with the star taking one more character. For name "ab.c" and pattern "a*c", the "*"
    // is recorded at n=1, then "b" and "." each fail against "c" and push starN up, until n=3
    // matches.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
            ++n, ++p;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name, so "abc" meets "abc*".
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}

} // namespace

Wildcards::Wildcards(std::string_view patterns) {
    std::unordered_set<std::string> seen;
    while (true) {
        const std::size_t semi = patterns.find(';');
        std::string_view pat = patterns.substr(0, semi);
        while (!pat.empty() && pat.front() == ' ')
            pat.remove_prefix(1);
        while (!pat.empty() && pat.back() == ' ')
            pat.remove_suffix(1);
        const std::string p = lowered(pat);
        const std::size_t wild = p.find_first_of("*?");
        if (p.empty()) {
            // An empty alternative matches nothing.
        } else if (p == "*.*") {
            everything_ = true; // every file, dotted or not, as DOS always had it
        } else if (wild == std::string::npos) {
            names_.insert(p);
        } else if (p[0] == '*' && p.find_first_of("*?", 1) == std::string::npos) {
            // "*" takes any text, so the pattern asks no more than that the name ends so.
            if (endings_.insert(p.substr(1)).second) endingLengths_.push_back(p.size() - 1);
        } else if (seen.insert(p).second) {
            others_.push_back(p);
        }
        if (semi == std::string_view::npos) break;
        patterns.remove_prefix(semi + 1);
    }
    // Ascending lengths let matches() stop at the first length longer than the name.
    std::sort(endingLengths_.begin(), endingLengths_.end());
    endingLengths_.erase(std::unique(endingLengths_.begin(), endingLengths_.end()), endingLengths_.end());
}

bool Wildcards::matches(std::string_view name) const {
    if (everything_) return true;
    // A list that is empty, all blanks or only ";" matches nothing, and the name is never lowered.
    if (names_.empty() && endings_.empty() && others_.empty()) return false;
    const std::string n = lowered(name);
    if (names_.count(n)) return true;
    for (const std::size_t length : endingLengths_) {
        if (length > n.size()) break;
        // Each length looks up the name's last that many characters. A lone "*" stores length
        // zero, whose empty ending matches any name.
        if (endings_.find(std::string_view(n).substr(n.size() - length)) != endings_.end()) return true;
    }
    for (const auto& p : others_)
        if (wildcard(n, p)) return true;
    return false;
}

bool matchesPattern(std::string_view name, std::string_view patterns) {
    return Wildcards(patterns).matches(name);
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return false;
    const std::string p = lowered(pattern);
    // Unlike a list, the pattern keeps its blanks, and a ";" is an ordinary character here.
    return p == "*.*" || wildcard(lowered(name), p);
}

} // namespace platform::fs
