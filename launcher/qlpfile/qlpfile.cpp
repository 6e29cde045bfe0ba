/*
 * Turns .qlp file names into program names and back, reads a file into Contents, splits entry
 * lines into a kind and a switch and builds them again, and writes files a header and a pair at a
 * time. read runs under attempt so that a failure partway keeps what was already read; writeheader
 * has to run before appendentry, which needs the file to exist.
 */
#include "launcher/qlpfile/qlpfile.h"

#include "platform/dospath.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace qlp {
namespace text = platform::text;

std::string programname(std::string_view filename) {
    // For example "game.qlp" has 8 characters, so n is 4 and the name is "game"; ".qlp" alone
    // gives n 0 and an empty name.
    const long n = long(text::len(filename)) - 4;
    return n > 0 ? text::left(filename, n) : std::string();
}

std::string filename(std::string_view programname) {
    return std::string(programname) + std::string(extension);
}

Contents read(std::string_view path) {
    Contents c;
    // A file that can't be opened gives nothing; one whose reading breaks off gives what it had.
    platform::attempt([&] {
        platform::TextReader in(path);
        if (in.eof()) return;
        c.programlocation = in.inputValue();
        if (in.eof()) return;
        c.cartridgelocation = in.inputValue();
        if (in.eof()) return;
        c.cartridgepattern = in.inputValue();
        // A caption is pushed empty before it is read, so entries and captions stay the same
        // length even when the file ends after an entry line.
        while (!in.eof() && int(c.entries.size()) < maxentries) {
            c.entries.push_back(in.lineInput());
            c.captions.emplace_back();
            if (in.eof()) break;
            c.captions.back() = in.lineInput();
        }
    });
    return c;
}

std::string normalisecartridgepath(std::string_view location) {
    return platform::fs::withClosingBackslash(location == variablekeyword ? std::string()
                                                                          : std::string(location));
}

Kind kindof(std::string_view line) {
    if (line == frameboxline) return Kind::Frame;
    if (line.starts_with("option")) return Kind::Option;
    if (line.starts_with("text")) return Kind::Text;
    if (line.starts_with("check")) return Kind::Check;
    return Kind::None;
}

std::string switchof(std::string_view line, Kind kind) {
    // n is the keyword's length plus one and mid counts from 1, so "option -fast" gives "-fast"
    // and a bare "option " gives an empty switch; Frame and None give the line back whole.
    const long n = kind == Kind::Option ? 7 : kind == Kind::Text ? 5 : kind == Kind::Check ? 6 : 0;
    if (n == 0) return std::string(line);
    return text::len(line) > std::size_t(n) ? text::mid(line, n + 1) : std::string();
}

std::string checkentry(std::string_view sw) { return "check " + std::string(sw); }
std::string optionentry(std::string_view sw) {
    // This undoes switchof for a frame line, whose switch is the whole word "framebox".
    return sw == frameboxline ? std::string(frameboxline) : "option " + std::string(sw);
}
std::string textentry(std::string_view sw) { return "text " + std::string(sw); }

void writeheader(std::string_view path, std::string_view programlocation, std::string_view cartridgelocation,
                 std::string_view cartridgepattern) {
    platform::TextWriter out(path, platform::TextWriter::Mode::Output);
    out.printLine(programlocation);
    out.printLine(cartridgelocation);
    out.printLine(cartridgepattern);
    out.close();
}

void appendentry(std::string_view path, std::string_view entryline, std::string_view captionline) {
    platform::TextWriter out(path, platform::TextWriter::Mode::Append);
    out.printLine(entryline);
    out.printLine(captionline);
    out.close();
}

} // namespace qlp
