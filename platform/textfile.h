#pragma once
// Sequential text files, as the classic file numbers offered them, over DOS paths.
// Lines are written with CR LF; CR LF, LF and a lone CR all end a line when reading.
// Text that is not UTF-8 is read as Windows-1252.
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class TextReader {
public:
    // Fails for a file that is missing, a folder, or cannot be read.
    explicit TextReader(std::string_view dosPath);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // True when no character is left to read.
    bool eof();
    // One whole line without its line end. Fails at the end of the file.
    std::string lineInput();
    // One delimited value: up to the first comma or the line end; a value in double quotes
    // is taken between them. Fails at the end of the file.
    std::string inputValue();

private:
    int peek();
    int get();
    bool fill();
    std::FILE* file_ = nullptr;
    std::string buffer_;
    std::size_t pos_ = 0;
};

class TextWriter {
public:
    enum class Mode { Output, Append };
    // Output creates or empties the file; Append creates it or writes after its last byte.
    TextWriter(std::string_view dosPath, Mode mode);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // The text, then CR LF. Fails when the text cannot be written.
    void printLine(std::string_view text);
    // Flushes and closes; fails when what was written did not reach the disk.
    void close();

private:
    std::FILE* file_ = nullptr;
};

} // namespace platform
