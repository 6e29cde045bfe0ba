#include "platform/cmdline.h"

#include "platform/dosfs.h"
#include "platform/text.h"

namespace platform::cmdline {
namespace {

using fs::isBlank;

// Arguments as the C runtime of Windows cuts them: blanks part them, double quotes group,
// backslashes count only before a quote. Each token keeps where it stood in the tail.
struct Token {
    std::string value;
    std::size_t begin, end;
    bool joinable; // no quote in it, so its text is its value and it may be part of a path with blanks
};

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (true) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        if (i >= s.size()) break;
        Token t{{}, i, i, true};
        bool inQuotes = false;
        while (i < s.size() && (inQuotes || !isBlank(s[i]))) {
            std::size_t slashes = 0;
            while (i < s.size() && s[i] == '\\')
                ++slashes, ++i;
            if (i < s.size() && s[i] == '"') {
                t.joinable = false;
                t.value.append(slashes / 2, '\\');
                if (slashes % 2) {
                    t.value += '"';
                } else if (inQuotes && i + 1 < s.size() && s[i + 1] == '"') {
                    t.value += '"';
                    ++i;
                } else {
                    inQuotes = !inQuotes;
                }
                ++i;
            } else {
                t.value.append(slashes, '\\');
                if (i < s.size() && (inQuotes || !isBlank(s[i]))) t.value += s[i++];
            }
        }
        t.end = i;
        out.push_back(std::move(t));
    }
    return out;
}

// What the program gets for an argument: the host path of an existing file or folder; an
// absolute path on a mapped drive through the drive map even where it names nothing yet (a file
// the program is to write), unless it holds a name no Windows file can have, which must not
// reach a host file of that name; anything else as written.
std::string hostForm(const std::string& written, const fs::PathLookup::Result& r) {
    if (r.exists || (r.drive && r.windowsNames && fs::isAbsoluteDosPath(written))) return r.host;
    return written;
}

// The end of the program as written in an unquoted line: the shortest prefix up to a blank that
// names a file, as given or with ".exe" dropped; the first blank when none does.
std::size_t programEnd(std::string_view line, std::size_t start, fs::PathLookup& lookup) {
    const std::size_t first = line.find_first_of(" \t", start);
    for (std::size_t end = first;; end = line.find_first_of(" \t", end + 1)) {
        const std::string prefix(line.substr(start, end == std::string_view::npos ? end : end - start));
        const fs::PathLookup::Result r = lookup.resolve(prefix);
        if (r.file) return end;
        if (const std::string bare = withoutExe(prefix); bare != prefix && lookup.resolve(bare).file)
            return end;
        // A longer prefix only adds to the last level, or makes it a folder: either needs a name
        // in this folder that begins with what the last level holds so far.
        if (end == std::string_view::npos || !r.folderFound ||
            !lookup.anyEntryBegins(r.folderHost, r.name + line[end]))
            return first;
    }
}

} // namespace

std::string withoutExe(const std::string& name) {
    if (name.size() > 4 && text::iequals(std::string_view(name).substr(name.size() - 4), ".exe"))
        return name.substr(0, name.size() - 4);
    return name;
}

std::string wholeName(std::string_view tail) {
    while (!tail.empty() && isBlank(tail.front()))
        tail.remove_prefix(1);
    while (!tail.empty() && isBlank(tail.back()))
        tail.remove_suffix(1);
    if (tail.size() >= 2 && tail.front() == '"' && tail.back() == '"') tail = tail.substr(1, tail.size() - 2);
    return std::string(tail);
}

std::vector<Argument> arguments(std::string_view tail, fs::PathLookup& lookup) {
    std::vector<Argument> out;
    // A path with blanks, such as a cartridge name, is one argument when the joined text names a
    // file or folder; the longest such join wins, since "game" and "game 2.zip" may both exist.
    const std::vector<Token> tokens = tokenize(tail);
    for (std::size_t k = 0; k < tokens.size();) {
        const Token& t = tokens[k];
        fs::PathLookup::Result r = t.value.empty() ? fs::PathLookup::Result{} : lookup.resolve(t.value);
        std::size_t best = k;
        fs::PathLookup::Result bestResult = r;
        for (std::size_t m = k; t.joinable && m + 1 < tokens.size() && tokens[m + 1].joinable;) {
            const std::string_view gap = tail.substr(tokens[m].end, tokens[m + 1].begin - tokens[m].end);
            if (!r.folderFound || !lookup.anyEntryBegins(r.folderHost, r.name + std::string(gap))) break;
            ++m;
            r = lookup.resolve(tail.substr(t.begin, tokens[m].end - t.begin));
            if (r.exists) best = m, bestResult = r;
        }
        if (best > k) {
            const std::string joined(tail.substr(t.begin, tokens[best].end - t.begin));
            out.push_back({joined, bestResult.host});
        } else {
            out.push_back({t.value, hostForm(t.value, bestResult)});
        }
        k = best + 1;
    }
    return out;
}

Line read(std::string_view line, fs::PathLookup& lookup, Program program) {
    Line out;
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    std::size_t tailStart;
    if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        out.program =
            std::string(line.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
        tailStart = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        const std::size_t end = i >= line.size()                ? std::string_view::npos
                                : program == Program::FirstWord ? line.find_first_of(" \t", i)
                                                                : programEnd(line, i, lookup);
        out.program = std::string(line.substr(i, end == std::string_view::npos ? end : end - i));
        tailStart = end == std::string_view::npos ? line.size() : end;
    }
    if (tailStart < line.size() && isBlank(line[tailStart])) ++tailStart;
    out.tail = std::string(line.substr(std::min(tailStart, line.size())));

    out.args = arguments(out.tail, lookup);
    return out;
}

} // namespace platform::cmdline
