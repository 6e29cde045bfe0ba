// The .qlp reader takes any bytes: it keeps to 500 pairs and to lines of 64 KiB, gives UTF-8
// text, and reads back unchanged what the wizard's writers write from what it read.
#include "fuzz/fuzzsupport.h"
#include "launcher/qlpfile/qlpfile.h"
#include "platform/dosfs.h"
#include "platform/text.h"
#include "platform/textfile.h"

#include <optional>

namespace {
using fuzzsupport::check;
namespace text = platform::text;
constexpr std::size_t maxLine = platform::TextReader::maxLine;

bool fits(const std::string& v) { return text::isUtf8(v) && text::len(v) <= maxLine; }
bool fits(const std::optional<std::string>& v) { return !v || fits(*v); }

// What the writers can put down so that the reader gives it back as it was.
bool writable(const std::optional<std::string>& header) {
    return header && header->find_first_of(",\r\n") == std::string::npos && !header->starts_with('"') &&
           header->size() <= maxLine;
}
bool writable(const std::string& line) {
    return line.find_first_of("\r\n") == std::string::npos && line.size() <= maxLine;
}

void roundtrip(const qlp::Contents& c, std::string_view input) {
    if (!writable(c.programlocation) || !writable(c.cartridgelocation) || !writable(c.cartridgepattern))
        return;
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        if (!writable(c.entries[i]) || !writable(c.captions[i])) return;
    qlp::writeheader("C:\\w.qlp", *c.programlocation, *c.cartridgelocation, *c.cartridgepattern);
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        qlp::appendentry("C:\\w.qlp", c.entries[i], c.captions[i]);
    const qlp::Contents back = qlp::read("C:\\w.qlp");
    check(back.programlocation == c.programlocation && back.cartridgelocation == c.cartridgelocation &&
              back.cartridgepattern == c.cartridgepattern,
          "the header reads back as written", input);
    check(back.entries == c.entries && back.captions == c.captions, "the pairs read back as written", input);
}

void readAndCheck(std::string_view bytes, std::string_view input) {
    fuzzsupport::put("c/t.qlp", bytes);
    const qlp::Contents c = qlp::read("C:\\t.qlp");
    check(c.entries.size() == c.captions.size(), "a caption for every entry", input);
    check(c.entries.size() <= std::size_t(qlp::maxentries), "at most 500 entries", input);
    check(fits(c.programlocation) && fits(c.cartridgelocation) && fits(c.cartridgepattern),
          "header values are UTF-8 within the line limit", input);
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        check(fits(c.entries[i]) && fits(c.captions[i]), "lines are UTF-8 within the line limit", input);
    check(c.programlocation || !c.cartridgelocation, "header values stop only at the end", input);
    check(c.cartridgelocation || !c.cartridgepattern, "header values stop only at the end", input);
    check(c.cartridgepattern || c.entries.empty(), "entries only after a whole header", input);
    roundtrip(c, input);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        platform::fs::setDriveMap({{'C', fuzzsupport::scratch() + "/c"}});
        return true;
    }();
    (void)ready;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    readAndCheck(input, input);
    // The same bytes again with the first byte saying how far before the 64 KiB cut of the
    // first line they begin, so what straddles a cut is fuzzed too.
    if (!input.empty())
        readAndCheck(std::string(maxLine - std::uint8_t(input[0]), 'p') + std::string(input.substr(1)),
                     input);
    return 0;
}
