#pragma once
// Text helpers that count characters (code points), not bytes, over UTF-8 strings,
// and the decoding of outside bytes that may not be UTF-8.
#include <string>
#include <string_view>

namespace platform::text {

std::size_t len(std::string_view s);
// A negative count fails.
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
std::string mid(std::string_view s, long start1, long n = -1);
// Upper case of ASCII letters only; other characters stay as they are.
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);
// Case-insensitive equality and ordering (ASCII letters folded).
bool iequals(std::string_view a, std::string_view b);
bool iless(std::string_view a, std::string_view b);
// The order of sorted lists: without regard to case, then exact for names equal but for case.
bool listLess(std::string_view a, std::string_view b);

bool isUtf8(std::string_view bytes);
// Bytes that are UTF-8 stay; anything else is read as Windows-1252.
std::string decode(std::string_view bytes);
// Text in the ANSI code page of Windows (1252 here), one byte for each character; a character
// that the code page lacks becomes "?".
std::string toAnsi(std::string_view utf8);
// Bytes in the ANSI code page as text.
std::string fromAnsi(std::string_view bytes);

} // namespace platform::text
