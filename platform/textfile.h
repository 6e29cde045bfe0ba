#pragma once
// Sequential text files over DOS paths: read by lines or by comma-separated values, written by lines.
// Lines are written with CR LF; CR LF, LF and a lone CR all end a line when reading.
// Text that is not UTF-8 is read as Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

class TextReader {
public:
    // A line longer than this is cut there and the rest of it skipped: no line of the files
    // read here needs more, and a huge file must not take memory in proportion to its lines.
    // A character the cut would split is left out whole.
    static constexpr std::size_t maxLine = 64 * 1024;

    // Fails for a file that is missing, a folder, or cannot be read.
    explicit TextReader(std::string_view dosPath);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // True when no character is left to read.
    bool eof();
    // One whole line (or what a delimited value left of it) without its line end. Fails at
    // the end of the file.
    std::string lineInput();
    // One delimited value: up to the first comma or the line end; a value in double quotes
    // is taken between them. Fails at the end of the file.
    std::string inputValue();

private:
    bool fill();
    int peek();
    void skipHole();
    // Reads the next line, cut, into line_.
    void nextLine();

    int fd_ = -1;
    std::string buffer_;
    std::size_t pos_ = 0;
    // The line that delimited values are being taken from, from linePos_ on.
    std::string line_;
    std::size_t linePos_ = 0;
    bool inLine_ = false;
    bool lineEnded_ = false; // line_ had a line end in the file
};

// Writes land whole or not at all: what the writer wrote reaches the file when close()
// succeeds; a write that fails, or a writer dropped before close(), leaves the file as it was
// when the writer opened it. Only ordinary files are written (or created).
class TextWriter {
public:
    enum class Mode { Output, Append };
    // Output writes a new file beside the name and, at close(), renames it into place: until
    // then a file of that name keeps all it holds, and a symbolic link of that name is itself
    // replaced, never the file it points to. Append writes after the last byte of a file that
    // is there and creates none: a missing file fails, so whatever a file must begin with is
    // never skipped by an append. Both fail at once for a folder, a pipe, a device or anything
    // else that is no ordinary file (Output takes a symbolic link too).
    TextWriter(std::string_view dosPath, Mode mode);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // The text, then CR LF. Fails when the text cannot be written.
    void printLine(std::string_view text);
    // Writes what is pending and closes; fails when it did not all reach the file.
    void close();

private:
    void flush();
    void rollback() noexcept;

    int fd_ = -1;
    off_t start_ = 0;
    std::string pending_;
    // Output only: the host name to replace at close(), and the new file written until then
    // (empty once a failed write has removed it).
    bool replace_ = false;
    std::string target_;
    std::string temp_;
};

} // namespace platform
