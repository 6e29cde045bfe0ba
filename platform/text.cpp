/*
 * Handles strings as UTF-8: counts and cuts them by code point, changes case and compares in ASCII
 * only, checks whether bytes are valid UTF-8, and converts between UTF-8 and Windows-1252. Left,
 * right and mid share offsetOf to turn code point positions into byte offsets; decode takes bytes
 * that are not valid UTF-8 as Windows-1252 and widens them through fromAnsi, and toAnsi narrows
 * back through the same high table.
 */
#include "platform/text.h"
#include "platform/failure.h"

#include <algorithm>

namespace platform::text {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of code point number n (0-based), or s.size() when past the end.
std::size_t offsetOf(std::string_view s, std::size_t n) {
    // Each step passes one lead byte and its continuation bytes: for "aé", with é in two bytes, n
    // = 1 gives 1 and n = 2 gives 3, the whole size.
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && continuation(static_cast<unsigned char>(s[i])))
            ++i;
        --n;
    }
    return i;
}

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// The upper half of Windows-1252; 0x80..0x9F hold the typographic extras.
const char16_t cp1252High[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                 0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Its only caller passes code points below 0x10000, so no four-byte form is written.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

// Counts each byte that is not a continuation byte, so a stray byte in text that is not valid
// UTF-8 counts as one character.
std::size_t len(std::string_view s) {
    return std::size_t(
        std::count_if(s.begin(), s.end(), [](char c) { return !continuation((unsigned char)c); }));
}

std::string left(std::string_view s, long n) {
    if (n < 0) throw Failure("invalid procedure call");
    return std::string(s.substr(0, offsetOf(s, std::size_t(n))));
}

// Cuts at code point total - n: for "abcd" and n = 1 the cut falls at offset 3, giving "d".
std::string right(std::string_view s, long n) {
    if (n < 0) throw Failure("invalid procedure call");
    const std::size_t total = len(s);
    if (std::size_t(n) >= total) return std::string(s);
    return std::string(s.substr(offsetOf(s, total - std::size_t(n))));
}

// A start past the end gives an empty string, as offsetOf stops at the size; a negative length
// takes the whole rest.
std::string mid(std::string_view s, long start1, long n) {
    if (start1 < 1) throw Failure("invalid procedure call");
    const std::size_t from = offsetOf(s, std::size_t(start1 - 1));
    if (n < 0) return std::string(s.substr(from));
    const std::string_view rest = s.substr(from);
    return std::string(rest.substr(0, offsetOf(rest, std::size_t(n))));
}

// Only ASCII letters change; each byte of a multi-byte sequence is 0x80 or above and passes
// through, so valid UTF-8 stays valid.
std::string ucase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
    return out;
}

std::string lcase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), asciiLower);
    return out;
}

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Bytes compare unsigned, so non-ASCII bytes sort after every ASCII one.
bool iless(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (unsigned char)asciiLower(x) < (unsigned char)asciiLower(y);
    });
}

// For "Ab" and "ab" only case differs and uppercase bytes are lower, so "Ab" comes first; "AB"
// still comes before "abc", since a differing length decides before the exact difference.
bool listLess(std::string_view a, std::string_view b) {
    // One pass: the first difference without regard to case decides, else the first exact one.
    int exact = 0;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const auto x = (unsigned char)asciiLower(a[i]), y = (unsigned char)asciiLower(b[i]);
        if (x != y) return x < y;
        if (!exact) exact = (unsigned char)a[i] < (unsigned char)b[i] ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return exact < 0;
}

bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = (unsigned char)s[i];
        std::size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte must lie inside the string, so a lead byte too near the end
        // fails.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char d = (unsigned char)s[i + k];
            if (!continuation(d)) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

// Pure ASCII is valid UTF-8 and comes back unchanged.
std::string decode(std::string_view bytes) {
    if (isUtf8(bytes)) return std::string(bytes);
    return fromAnsi(bytes);
}

// Bytes 0x80..0x9F go through the table; 0xA0..0xFF are the same code point and take two UTF-8
// bytes each.
std::string fromAnsi(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const unsigned char c = (unsigned char)ch;
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            appendUtf8(out, cp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string toAnsi(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        const std::size_t extra = (c & 0xE0) == 0xC0   ? 1
                                  : (c & 0xF0) == 0xE0 ? 2
                                  : (c & 0xF8) == 0xF0 ? 3
                                                       : 0;
        // The mask keeps the lead byte's payload bits: 0x1F for a two-byte form, 0x0F for three,
        // 0x07 for four.
        char32_t cp = c & (0x3F >> extra);
        std::size_t k = 1;
        for (; k <= extra && i + k < s.size() && continuation((unsigned char)s[i + k]); ++k)
            cp = (cp << 6) | ((unsigned char)s[i + k] & 0x3F);
        // Skips the lead byte and each continuation byte read, stopping at the first byte that
        // does not continue the sequence.
        i += k;
        char byte = '?';
        // A complete sequence becomes its own byte when in 0xA0..0xFF, or 0x80 plus its index when
        // the table holds it; anything else, including a cut-short sequence or a stray
        // continuation byte, becomes '?'. For "é" (C3 A9), cp is 0xE9 and so is the byte.
        if (extra != 0 && k > extra) {
            if (cp >= 0xA0 && cp <= 0xFF) byte = char(cp);
            for (int h = 0; h < 32; ++h)
                if (cp1252High[h] == cp) byte = char(0x80 + h);
        }
        out += byte;
    }
    return out;
}

} // namespace platform::text
